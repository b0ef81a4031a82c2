#include "platform/sdl_host.h"

// The SDL2 window. This is the only file that includes SDL.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"
#include "platform/graphics_state.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/utf8.h"

namespace {

// The 640 x 350 picture fills a 4:3 area, as on a monitor of the time; the window keeps
// that shape inside any size it is given, with bars at the sides or top and bottom.
constexpr int AREA_WIDTH = 640;
constexpr int AREA_HEIGHT = 480;
constexpr Uint64 FRESH_STATE_MS = 1;
constexpr int FRESH_STATE_QUERIES = 2;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool closed = false;
    // After the program moves the pointer, the event the move causes rebases the pointer
    // rather than counting as motion.
    bool warpPending = false;
    int warpX = 0;
    int warpY = 0;
    Uint64 lastPumpEnd = 0;
    int queriesSincePump = 0;
};

Window sdl;
uint32_t argb[PAGE_PIXELS];

bool isNoDisplay(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

void shutDown() {
    if (sdl.texture != nullptr) {
        SDL_DestroyTexture(sdl.texture);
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

bool sdlOpen() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    if (isNoDisplay(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    sdl.window = SDL_CreateWindow("VOXTELA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  AREA_WIDTH, AREA_HEIGHT, SDL_WINDOW_RESIZABLE);
    if (sdl.window != nullptr) {
        sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
    }
    if (sdl.renderer != nullptr) {
        SDL_RenderSetLogicalSize(sdl.renderer, AREA_WIDTH, AREA_HEIGHT);
        sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH, SCREEN_HEIGHT);
    }
    if (sdl.texture == nullptr) {
        shutDown();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
}

void redraw() {
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(sdl.renderer);
}

void sdlPresent(const uint8_t* frame) {
    for (int i = 0; i < PAGE_PIXELS; ++i) {
        argb[i] = 0xFF000000u | egaPalette[frame[i] & 15];
    }
    SDL_UpdateTexture(sdl.texture, nullptr, argb, SCREEN_WIDTH * sizeof(uint32_t));
    redraw();
}

// Event positions are in the 4:3 area; the picture's rows are stretched over its height.
void areaToScreen(int areaX, int areaY, int* x, int* y) {
    *x = std::clamp(areaX, 0, SCREEN_WIDTH - 1);
    *y = std::clamp(areaY * SCREEN_HEIGHT / AREA_HEIGHT, 0, SCREEN_HEIGHT - 1);
}

void sdlMovePointer(int x, int y) {
    // Only a window the user is working in takes the pointer; it is not pulled in from
    // another window.
    if (SDL_GetKeyboardFocus() != sdl.window) {
        return;
    }
    // The area row that maps back onto screen row y (a row spans more than one area row).
    const int areaY = (y * AREA_HEIGHT + SCREEN_HEIGHT - 1) / SCREEN_HEIGHT;
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(sdl.renderer, x + 0.5f, areaY + 0.5f, &windowX, &windowY);
    sdl.warpPending = true;
    sdl.warpX = x;
    sdl.warpY = y;
    SDL_WarpMouseInWindow(sdl.window, windowX, windowY);
}

void pointerEvent(int areaX, int areaY) {
    int x = 0;
    int y = 0;
    areaToScreen(areaX, areaY, &x, &y);
    if (sdl.warpPending && std::abs(x - sdl.warpX) <= 1 && std::abs(y - sdl.warpY) <= 1) {
        mouseState.pointerX = x;
        mouseState.pointerY = y;
    } else {
        pointerMovedTo(x, y);
    }
    sdl.warpPending = false;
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

// Text the screen's character set cannot show is dropped.
bool textEvent(const std::string& text) {
    bool queued = false;
    for (size_t i = 0; i < text.size();) {
        const long codePoint = decodeUtf8(text, &i);
        if (codePoint < 0) {
            return queued;
        }
        const int code = codePoint < 0x80 ? static_cast<int>(codePoint)
                                          : cp437FromUnicode(static_cast<char32_t>(codePoint));
        if (code > 0) {
            queued = queueKey(code) || queued;
        }
    }
    return queued;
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
            return textEvent(event.text.text);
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

int sdlWait(HostRequest request, int timeoutMs) {
    if (sdl.closed) {
        return HOST_CLOSED;
    }
    // The mouse queries of a polling loop follow its keyboard poll at once; the state that
    // poll left is current, and pumping the X connection again would only cost time. A
    // loop of mouse queries alone still waits on every third.
    const bool mouseQuery = request == REQUEST_MOUSE_STATE || request == REQUEST_MOUSE_MOTION;
    if (mouseQuery && sdl.queriesSincePump < FRESH_STATE_QUERIES &&
        SDL_GetTicks64() - sdl.lastPumpEnd < FRESH_STATE_MS) {
        ++sdl.queriesSincePump;
        return HOST_IDLE;
    }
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
    sdl.lastPumpEnd = SDL_GetTicks64();
    sdl.queriesSincePump = 0;
    return sdl.closed ? HOST_CLOSED : result;
}

const Host sdlHost = {"sdl", sdlOpen, sdlPresent, sdlWait, sdlMovePointer, shutDown};

}  // namespace

void installSdlHost() {
    installHost(&sdlHost);
}
