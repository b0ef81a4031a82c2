#include "platform/sdl_host.h"

// The SDL2 window. This is the only file that includes SDL.

#include <SDL.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/debug_notes.h"
#include "platform/graphics_state.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/picture_fit.h"
#include "platform/scene.h"
#include "platform/typed_text.h"
#include "platform/window_icon.h"

namespace {

constexpr int MAX_PENDING_WARPS = 4;
// The smallest window: the screen at its own size in the 4:3 shape.
constexpr int SMALLEST_WINDOW_WIDTH = SCREEN_WIDTH;
constexpr int SMALLEST_WINDOW_HEIGHT = SCREEN_WIDTH * 3 / 4;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;  // the screen, one texel a pixel
    // The picture scaled by the fit's whole factors, from which the last, smooth step is
    // taken; null when the fit needs none.
    SDL_Texture* sharp = nullptr;
    PictureFit fit;
    bool closed = false;
    // Where the program last moved the pointer, in window coordinates: the motion events
    // those moves cause rebase the pointer rather than counting as motion.
    int pendingWarps[MAX_PENDING_WARPS][2] = {};
    int pendingWarpCount = 0;
    uint32_t sceneShown = 0;
};

Window sdl;
uint32_t argb[PAGE_PIXELS];
std::string problem;

// SDL's own messages are notes of the host, shown only under VOXTELA_DEBUG=host.
void noteLogMessage(void* /*data*/, int /*category*/, SDL_LogPriority /*priority*/,
                    const char* message) {
    debugNote("host", "SDL: %s", message);
}

// Libraries that SDL loads as it starts (Wayland's among them) print their complaints
// straight to standard error. While SDL starts, standard error goes to a scratch file,
// whose lines then become notes of the host.
struct HeldErrors {
    int terminal = -1;  // standard error as it was
    FILE* scratch = nullptr;
};

HeldErrors holdErrors() {
    HeldErrors held;
    fflush(stderr);
    held.scratch = tmpfile();
    if (held.scratch == nullptr) {
        return held;
    }
    held.terminal = dup(STDERR_FILENO);
    if (held.terminal < 0 || dup2(fileno(held.scratch), STDERR_FILENO) < 0) {
        if (held.terminal >= 0) {
            close(held.terminal);
        }
        fclose(held.scratch);
        return HeldErrors{};
    }
    return held;
}

void releaseErrors(const HeldErrors& held) {
    if (held.scratch == nullptr) {
        return;
    }
    fflush(stderr);
    dup2(held.terminal, STDERR_FILENO);
    close(held.terminal);
    rewind(held.scratch);
    char line[512];
    while (fgets(line, sizeof line, held.scratch) != nullptr) {
        line[strcspn(line, "\n")] = '\0';
        debugNote("host", "%s", line);
    }
    fclose(held.scratch);
}

// SDL probes every video driver it has, and some print to the terminal while they fail;
// only those with a display to talk to are tried. False, with the reason, when there is none.
bool chooseVideoDriver() {
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) {
        return true;
    }
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!x11 && !wayland) {
        problem = "there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    return true;
}

bool isNoDisplay(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

void dropSharpTexture() {
    if (sdl.sharp != nullptr) {
        SDL_DestroyTexture(sdl.sharp);
        sdl.sharp = nullptr;
    }
}

void shutDown() {
    dropSharpTexture();
    if (sdl.picture != nullptr) {
        SDL_DestroyTexture(sdl.picture);
    }
    if (sdl.renderer != nullptr) {
        SDL_DestroyRenderer(sdl.renderer);
    }
    if (sdl.window != nullptr) {
        SDL_DestroyWindow(sdl.window);
    }
    sdl = Window{};
    SDL_Quit();
}

void resizeCentred(int display, int width, int height) {
    SDL_SetWindowSize(sdl.window, width, height);
    // SDL_WINDOWPOS_CENTERED_DISPLAY, without its mix of signed and unsigned.
    const int centred =
        static_cast<int>(SDL_WINDOWPOS_CENTERED_MASK | static_cast<unsigned>(display));
    SDL_SetWindowPosition(sdl.window, centred, centred);
}

// The window opens at the largest multiple of 640 x 480 that fits the desktop's usable
// area with its frame, which the window manager tells only once the window is shown.
void sizeToDesktop() {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(sdl.window));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        SDL_ShowWindow(sdl.window);
        return;
    }
    int width = 0;
    int height = 0;
    openingSize(usable.w, usable.h, 0, 0, &width, &height);
    resizeCentred(display, width, height);
    SDL_ShowWindow(sdl.window);
    SDL_PumpEvents();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(sdl.window, &top, &left, &bottom, &right) == 0) {
        int framedWidth = 0;
        int framedHeight = 0;
        openingSize(usable.w, usable.h, left + right, top + bottom, &framedWidth, &framedHeight);
        if (framedWidth != width) {
            resizeCentred(display, framedWidth, framedHeight);
        }
    }
}

// The fit for the window's present size, with the whole-factor texture it needs. Without
// render targets the picture is scaled in one step.
void followWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl.renderer, &width, &height);
    const PictureFit fit = fitPicture(width, height);
    const bool sameSteps = fit.smooth == sdl.fit.smooth && fit.scaleX == sdl.fit.scaleX &&
                           fit.scaleY == sdl.fit.scaleY;
    sdl.fit = fit;
    if (sameSteps) {
        return;
    }
    dropSharpTexture();
    if (fit.smooth && SDL_RenderTargetSupported(sdl.renderer)) {
        sdl.sharp =
            SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              SCREEN_WIDTH * fit.scaleX, SCREEN_HEIGHT * fit.scaleY);
        if (sdl.sharp != nullptr) {
            SDL_SetTextureScaleMode(sdl.sharp, SDL_ScaleModeLinear);
        }
    }
}

void redraw() {
    followWindowSize();
    const SDL_Rect place = {sdl.fit.x, sdl.fit.y, sdl.fit.width, sdl.fit.height};
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    if (sdl.sharp != nullptr) {
        SDL_SetRenderTarget(sdl.renderer, sdl.sharp);
        SDL_RenderCopy(sdl.renderer, sdl.picture, nullptr, nullptr);
        SDL_SetRenderTarget(sdl.renderer, nullptr);
        SDL_RenderCopy(sdl.renderer, sdl.sharp, nullptr, &place);
    } else {
        SDL_RenderCopy(sdl.renderer, sdl.picture, nullptr, &place);
    }
    SDL_RenderPresent(sdl.renderer);
}

void sdlPresent(const uint8_t* frame) {
    for (int i = 0; i < PAGE_PIXELS; ++i) {
        argb[i] = 0xFF000000u | egaPalette[frame[i] & 15];
    }
    SDL_UpdateTexture(sdl.picture, nullptr, argb, SCREEN_WIDTH * sizeof(uint32_t));
    redraw();
}

// The icon drawn at build time, in the palette's colours.
void setWindowIcon() {
    static uint32_t pixels[WINDOW_ICON_SIZE * WINDOW_ICON_SIZE];
    for (int i = 0; i < WINDOW_ICON_SIZE * WINDOW_ICON_SIZE; ++i) {
        const int index = windowIconPixels[i] & 15;
        pixels[i] = (index == ICON_CLEAR_COLOUR ? 0u : 0xFF000000u) | egaPalette[index];
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, WINDOW_ICON_SIZE, WINDOW_ICON_SIZE, 32, WINDOW_ICON_SIZE * sizeof(uint32_t),
        SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        SDL_SetWindowIcon(sdl.window, icon);
        SDL_FreeSurface(icon);
    }
}

bool createWindow() {
    sdl.window = SDL_CreateWindow(sceneTitle().c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, SMALLEST_WINDOW_WIDTH,
                                  SMALLEST_WINDOW_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (sdl.window == nullptr) {
        return false;
    }
    setWindowIcon();
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
    if (sdl.renderer == nullptr) {
        return false;
    }
    sdl.picture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (sdl.picture == nullptr) {
        return false;
    }
    SDL_SetTextureScaleMode(sdl.picture, SDL_ScaleModeNearest);
    sizeToDesktop();
    // Smaller, the screen's 8-pixel letters would lose rows of their pixels. Set after the
    // window is placed: placing it writes the window manager's size hints anew.
    SDL_SetWindowMinimumSize(sdl.window, SMALLEST_WINDOW_WIDTH, SMALLEST_WINDOW_HEIGHT);
    followWindowSize();
    return true;
}

// Xlib writes the title into the window's properties by the character type of the locale,
// and a program starts in the C locale, where the title's dashes would be lost.
void useUtf8Characters() {
    setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        setlocale(LC_CTYPE, "C.UTF-8");
    }
}

// SDL with a video driver that shows a window, and the window; false with the problem.
bool startSdl() {
    debugNote("host", "trying the video drivers %s",
              SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr ? SDL_GetHint(SDL_HINT_VIDEODRIVER)
                                                           : "SDL_VIDEODRIVER names");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        problem = std::string("no window could be opened: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isNoDisplay(driver)) {
        problem = std::string("SDL's ") + (driver != nullptr ? driver : "") +
                  " video driver shows no window";
        SDL_Quit();
        return false;
    }
    if (!createWindow()) {
        problem = std::string("no window could be opened: ") + SDL_GetError();
        shutDown();
        return false;
    }
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(sdl.renderer, &renderer);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl.window, &width, &height);
    debugNote("host", "window of %d x %d opened with the %s video driver and the %s renderer",
              width, height, driver, renderer.name != nullptr ? renderer.name : "unnamed");
    return true;
}

bool sdlOpen() {
    problem.clear();
    if (!chooseVideoDriver()) {
        return false;
    }
    SDL_LogSetOutputFunction(noteLogMessage, nullptr);
    if (debugShown("host")) {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
    }
    useUtf8Characters();
    const HeldErrors held = holdErrors();
    const bool opened = startSdl();
    releaseErrors(held);
    if (opened) {
        SDL_StartTextInput();
    }
    return opened;
}

// Event positions are in window coordinates, the picture's place in the renderer's pixels;
// the two differ where the desktop scales windows.
struct WindowScale {
    int width = 1;
    int height = 1;
    int outputWidth = 1;
    int outputHeight = 1;
};

WindowScale windowScale() {
    WindowScale scale;
    SDL_GetWindowSize(sdl.window, &scale.width, &scale.height);
    SDL_GetRendererOutputSize(sdl.renderer, &scale.outputWidth, &scale.outputHeight);
    scale.width = std::max(1, scale.width);
    scale.height = std::max(1, scale.height);
    scale.outputWidth = std::max(1, scale.outputWidth);
    scale.outputHeight = std::max(1, scale.outputHeight);
    return scale;
}

void windowPointToScreen(int windowX, int windowY, int* x, int* y) {
    const WindowScale scale = windowScale();
    windowToScreen(sdl.fit, windowX * scale.outputWidth / scale.width,
                   windowY * scale.outputHeight / scale.height, x, y);
}

void screenToWindowPoint(int x, int y, int* windowX, int* windowY) {
    const WindowScale scale = windowScale();
    int outputX = 0;
    int outputY = 0;
    screenToWindow(sdl.fit, x, y, &outputX, &outputY);
    *windowX = outputX * scale.width / scale.outputWidth;
    *windowY = outputY * scale.height / scale.outputHeight;
}

// The person's pointer is theirs while it is outside the window or another window has the
// keyboard: the program moves it only inside a window the person is working in.
bool pointerInWorkingWindow() {
    return SDL_GetKeyboardFocus() == sdl.window && SDL_GetMouseFocus() == sdl.window;
}

void sdlMovePointer(int x, int y) {
    if (!pointerInWorkingWindow()) {
        return;
    }
    int windowX = 0;
    int windowY = 0;
    screenToWindowPoint(x, y, &windowX, &windowY);
    if (sdl.pendingWarpCount < MAX_PENDING_WARPS) {
        sdl.pendingWarps[sdl.pendingWarpCount][0] = windowX;
        sdl.pendingWarps[sdl.pendingWarpCount][1] = windowY;
        ++sdl.pendingWarpCount;
    }
    SDL_WarpMouseInWindow(sdl.window, windowX, windowY);
}

// True, and forgotten, when the pointer arrived where the program moved it.
bool takePendingWarp(int windowX, int windowY) {
    for (int i = 0; i < sdl.pendingWarpCount; ++i) {
        if (sdl.pendingWarps[i][0] == windowX && sdl.pendingWarps[i][1] == windowY) {
            std::copy(&sdl.pendingWarps[i + 1][0], &sdl.pendingWarps[sdl.pendingWarpCount][0],
                      &sdl.pendingWarps[i][0]);
            --sdl.pendingWarpCount;
            return true;
        }
    }
    return false;
}

void pointerEvent(int windowX, int windowY) {
    int x = 0;
    int y = 0;
    windowPointToScreen(windowX, windowY, &x, &y);
    if (takePendingWarp(windowX, windowY)) {
        mouseState.pointerX = x;
        mouseState.pointerY = y;
    } else {
        pointerMovedTo(x, y);
    }
}

void toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Alt+Enter and F11 belong to the window, not the program.
bool isFullscreenKey(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

// The title says what the window shows; the host's pointer shows except where the program
// draws a cursor of its own.
void followScene() {
    if (sdl.sceneShown == sceneVersion()) {
        return;
    }
    sdl.sceneShown = sceneVersion();
    SDL_SetWindowTitle(sdl.window, sceneTitle().c_str());
    SDL_ShowCursor(sceneHasOwnCursor() ? SDL_DISABLE : SDL_ENABLE);
}

int extendedScanCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_HOME:
            return SCAN_HOME;
        case SDLK_UP:
            return SCAN_UP;
        case SDLK_PAGEUP:
            return SCAN_PGUP;
        case SDLK_LEFT:
            return SCAN_LEFT;
        case SDLK_RIGHT:
            return SCAN_RIGHT;
        case SDLK_END:
            return SCAN_END;
        case SDLK_DOWN:
            return SCAN_DOWN;
        case SDLK_PAGEDOWN:
            return SCAN_PGDN;
        case SDLK_INSERT:
            return SCAN_INS;
        case SDLK_DELETE:
            return SCAN_DEL;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        return SCAN_F1 + (key - SDLK_F1);
    }
    return 0;
}

// With Num Lock off the keypad is the cursor block around its 5.
int keypadScanCode(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_KP_7:
            return SCAN_HOME;
        case SDL_SCANCODE_KP_8:
            return SCAN_UP;
        case SDL_SCANCODE_KP_9:
            return SCAN_PGUP;
        case SDL_SCANCODE_KP_4:
            return SCAN_LEFT;
        case SDL_SCANCODE_KP_6:
            return SCAN_RIGHT;
        case SDL_SCANCODE_KP_1:
            return SCAN_END;
        case SDL_SCANCODE_KP_2:
            return SCAN_DOWN;
        case SDL_SCANCODE_KP_3:
            return SCAN_PGDN;
        case SDL_SCANCODE_KP_0:
            return SCAN_INS;
        case SDL_SCANCODE_KP_PERIOD:
            return SCAN_DEL;
        default:
            return 0;
    }
}

int ordinaryCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KEY_CODE_ENTER;
        case SDLK_ESCAPE:
            return KEY_CODE_ESC;
        case SDLK_BACKSPACE:
            return KEY_CODE_BACKSPACE;
        case SDLK_TAB:
            return KEY_CODE_TAB;
        default:
            return 0;
    }
}

// Printable characters come as text (so the keyboard layout applies, and the keypad gives
// digits with Num Lock on and + and - always); the other keys by their key codes.
bool keyEvent(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (isFullscreenKey(key)) {
        if (event.repeat == 0) {
            toggleFullscreen();
        }
        return false;
    }
    if ((key.mod & KMOD_NUM) == 0) {
        if (const int scan = keypadScanCode(key.scancode); scan != 0) {
            return queueExtendedKey(scan);
        }
    }
    if (const int scan = extendedScanCode(key.sym); scan != 0) {
        return queueExtendedKey(scan);
    }
    if (const int code = ordinaryCode(key.sym); code != 0) {
        return queueKey(code);
    }
    // Ctrl and a letter: the control codes 1..26, among them Ctrl+D and Ctrl+Z, which end
    // the input of the line reader.
    if ((key.mod & KMOD_CTRL) != 0 && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return queueKey(key.sym - SDLK_a + 1);
    }
    return false;
}

// True for an event that is input to the program.
bool handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Keys typed before the window was closed are not worked through first.
            sdl.closed = true;
            clearKeyQueue();
            return false;
        case SDL_KEYDOWN:
            return keyEvent(event.key);
        case SDL_TEXTINPUT:
            return queueTypedText(event.text.text);
        case SDL_MOUSEMOTION:
            pointerEvent(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
                pointerEvent(event.button.x, event.button.y);
                setMouseButton(
                    event.button.button == SDL_BUTTON_LEFT ? BUTTON_LEFT_BIT : BUTTON_RIGHT_BIT,
                    event.type == SDL_MOUSEBUTTONDOWN);
                return true;
            }
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                redraw();
            }
            return false;
        default:
            return false;
    }
}

int sdlWait(HostRequest /*request*/, int timeoutMs) {
    if (sdl.closed) {
        return HOST_CLOSED;
    }
    followScene();
    SDL_Event event;
    bool got = timeoutMs < 0    ? SDL_WaitEvent(&event) != 0
               : timeoutMs == 0 ? SDL_PollEvent(&event) != 0
                                : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
    int result = HOST_IDLE;
    while (got) {
        if (handleEvent(event)) {
            result = HOST_INPUT;
        }
        got = SDL_PollEvent(&event) != 0;
    }
    // The events a move of the pointer causes are queued by the time it returns, so they
    // have all been seen now.
    sdl.pendingWarpCount = 0;
    return sdl.closed ? HOST_CLOSED : result;
}

const Host sdlHost = {"sdl", sdlOpen, sdlPresent, sdlWait, sdlMovePointer, shutDown};

}  // namespace

void installSdlHost() {
    installHost(&sdlHost);
}

const char* sdlHostProblem() {
    return problem.c_str();
}
