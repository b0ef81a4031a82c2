// The page back-end. The page's events reach the program through html5.h callbacks and the
// page's own calls (on-screen keys, touch), which the browser runs while the program is
// suspended in a wait: they fill the key queue and the mouse state and end the wait.

#include "platform/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "platform/graphics_state.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/palette.h"
#include "platform/picture_fit.h"
#include "platform/scene.h"
#include "platform/typed_text.h"

namespace {

constexpr int BUTTON_MAIN = 0;  // DOM MouseEvent.button
constexpr int BUTTON_SECONDARY = 2;

struct Page {
    std::string canvas;
    bool inputArrived = false;
    uint32_t sceneShown = 0;
    unsigned keysTyped = 0;  // key codes the page has queued
};

Page page;
uint32_t rgba[PAGE_PIXELS];

// clang-format off
EM_JS(int, attachCanvas, (const char* selector), {
    const canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return 0;
    const picture = document.createElement("canvas");
    picture.width = 640;
    picture.height = 350;
    Module.voxtelaCanvas = canvas;
    Module.voxtelaPicture = picture;
    Module.voxtelaContext = picture.getContext("2d", {alpha: false});
    Module.voxtelaStatus = {waits: 0, lastInputWait: 0, settled: false, keysTyped: 0, keysHandled: 0};
    Module.voxtelaDetach = () => JSEvents.removeAllEventListeners();
    return Module.voxtelaContext ? 1 : 0;
});

EM_JS(void, paintPicture, (const uint32_t* pixels, int width, int height), {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.voxtelaContext.putImageData(new ImageData(bytes, width, height), 0, 0);
    if (Module.onPicture) Module.onPicture(Module.voxtelaPicture);
});

// The window's title on the tab; the pointer hidden only where the program draws its own.
EM_JS(void, showScene, (const char* title, int ownCursor), {
    document.title = UTF8ToString(title);
    Module.voxtelaCanvas.style.cursor = ownCursor ? "none" : "";
});

// Suspends the program until an event wakes it or timeoutMs pass (negative: no limit).
EM_ASYNC_JS(void, suspendUntilEvent, (int timeoutMs, int settled, unsigned keysHandled), {
    const status = Module.voxtelaStatus;
    status.waits++;
    status.settled = settled != 0;
    status.keysHandled = keysHandled;
    await new Promise((resolve) => {
        const timer = timeoutMs >= 0 ? setTimeout(resolve, timeoutMs) : undefined;
        Module.voxtelaWake = () => {
            clearTimeout(timer);
            resolve();
        };
        if (Module.onProgramWaiting) Module.onProgramWaiting(status);
    });
    Module.voxtelaWake = undefined;
    status.settled = false;
});

EM_JS(void, wakeProgram, (unsigned keysTyped), {
    const status = Module.voxtelaStatus;
    status.lastInputWait = status.waits;
    status.settled = false;
    status.keysTyped = keysTyped;
    if (Module.voxtelaWake) Module.voxtelaWake();
});
// clang-format on

void noteInput() {
    page.inputArrived = true;
    wakeProgram(page.keysTyped);
}

unsigned keysWaiting() {
    return static_cast<unsigned>(KEY_QUEUE_SIZE - keyQueueRoom());
}

struct KeyName {
    const char* name;  // DOM KeyboardEvent.key
    int code;
};

// The extended keys by their scan codes; with Num Lock off the keypad sends these names too.
// The function keys stay the browser's (F5 reloads, F11 is full screen): the program has no
// use for them.
constexpr KeyName extendedKeys[] = {
    {"Home", SCAN_HOME},      {"ArrowUp", SCAN_UP},       {"PageUp", SCAN_PGUP},
    {"ArrowLeft", SCAN_LEFT}, {"ArrowRight", SCAN_RIGHT}, {"End", SCAN_END},
    {"ArrowDown", SCAN_DOWN}, {"PageDown", SCAN_PGDN},    {"Insert", SCAN_INS},
    {"Delete", SCAN_DEL},
};

// Tab is not among them: it moves the focus between the canvas and the page's controls.
constexpr KeyName ordinaryKeys[] = {
    {"Enter", KEY_CODE_ENTER},
    {"Escape", KEY_CODE_ESC},
    {"Backspace", KEY_CODE_BACKSPACE},
};

// The code of the named key in names, or 0.
template <size_t N>
int keyCode(const KeyName (&names)[N], const char* key) {
    for (const KeyName& name : names) {
        if (std::strcmp(key, name.name) == 0) {
            return name.code;
        }
    }
    return 0;
}

// A printable key's name is the character it types, in the user's layout. AltGr reads as
// Ctrl and Alt together and still types.
bool isTypingKey(bool ctrl, bool alt, bool meta) {
    const bool altGr = ctrl && alt;
    return !meta && (altGr || (!ctrl && !alt));
}

// True when the program took the key, so that the browser does not act on it as well.
bool queueDomKey(const char* key, bool ctrl, bool alt, bool meta) {
    const int room = keyQueueRoom();
    bool taken = false;
    if (const int scan = keyCode(extendedKeys, key); scan != 0) {
        taken = queueExtendedKey(scan);
    } else if (const int code = keyCode(ordinaryKeys, key); code != 0) {
        taken = queueKey(code);
    } else if (ctrl && !alt && (key[0] == 'd' || key[0] == 'z') && key[1] == '\0') {
        // Ctrl+D and Ctrl+Z end the input of the line reader; other Ctrl keys stay the
        // browser's.
        taken = queueKey(key[0] == 'd' ? KEY_CODE_END_OF_INPUT : KEY_CODE_CTRL_Z);
    } else if (isTypingKey(ctrl, alt, meta) && isOneCharacter(key)) {
        taken = queueTypedText(key);
    }
    if (taken) {
        page.keysTyped += static_cast<unsigned>(room - keyQueueRoom());
        noteInput();
    }
    return taken;
}

EM_BOOL onKeyDown(int /*type*/, const EmscriptenKeyboardEvent* event, void* /*data*/) {
    return queueDomKey(event->key, event->ctrlKey, event->altKey, event->metaKey) ? EM_TRUE
                                                                                  : EM_FALSE;
}

// Positions are CSS pixels of the canvas, which shows the picture stretched over whatever
// size the page gives it.
void pointerFromCanvas(double cssX, double cssY) {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(page.canvas.c_str(), &width, &height);
    if (width <= 0 || height <= 0) {
        return;
    }
    const int x = static_cast<int>(std::floor(cssX * SCREEN_WIDTH / width));
    const int y = static_cast<int>(std::floor(cssY * SCREEN_HEIGHT / height));
    pointerMovedTo(std::clamp(x, 0, SCREEN_WIDTH - 1), std::clamp(y, 0, SCREEN_HEIGHT - 1));
}

int buttonBit(int button) {
    return button == BUTTON_MAIN        ? BUTTON_LEFT_BIT
           : button == BUTTON_SECONDARY ? BUTTON_RIGHT_BIT
                                        : 0;
}

void pressButton(int button) {
    if (const int bit = buttonBit(button); bit != 0) {
        setMouseButton(bit, true);
    }
}

// True when the button was held.
bool releaseButton(int button) {
    const int bit = buttonBit(button);
    if (bit == 0 || (mouseState.buttons & bit) == 0) {
        return false;
    }
    setMouseButton(bit, false);
    return true;
}

EM_BOOL onCanvasMouse(int type, const EmscriptenMouseEvent* event, void* /*data*/) {
    pointerFromCanvas(event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        pressButton(event->button);
    }
    noteInput();
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// A button released anywhere on the page counts, so a drag that leaves the canvas does
// not leave the button held.
EM_BOOL onPageMouseUp(int /*type*/, const EmscriptenMouseEvent* event, void* /*data*/) {
    if (releaseButton(event->button)) {
        noteInput();
    }
    return EM_FALSE;
}

// The title and the pointer follow the scene as the window's do.
void followScene() {
    if (page.sceneShown != sceneVersion()) {
        page.sceneShown = sceneVersion();
        showScene(sceneTitle().c_str(), sceneHasOwnCursor() ? 1 : 0);
    }
}

void registerCallbacks(bool on) {
    const char* canvas = page.canvas.c_str();
    emscripten_set_keydown_callback(canvas, nullptr, true, on ? onKeyDown : nullptr);
    emscripten_set_mousemove_callback(canvas, nullptr, true, on ? onCanvasMouse : nullptr);
    emscripten_set_mousedown_callback(canvas, nullptr, true, on ? onCanvasMouse : nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true,
                                    on ? onPageMouseUp : nullptr);
}

bool webOpen() {
    if (attachCanvas(page.canvas.c_str()) == 0) {
        return false;
    }
    registerCallbacks(true);
    followScene();
    return true;
}

void webPresent(const uint8_t* frame) {
    // The canvas takes bytes in the order red, green, blue, alpha.
    for (int i = 0; i < PAGE_PIXELS; ++i) {
        const uint32_t colour = egaPalette[frame[i] & 15];
        rgba[i] = 0xFF000000u | (colour & 0x00FF00u) | (colour >> 16) | ((colour & 0xFFu) << 16);
    }
    paintPicture(rgba, SCREEN_WIDTH, SCREEN_HEIGHT);
}

// The page's events come only while the program is suspended: a wait of no time takes
// none, so keys typed ahead are read on at once, however many.
int webWait(HostRequest /*request*/, int timeoutMs) {
    followScene();
    if (!page.inputArrived && timeoutMs != 0) {
        suspendUntilEvent(timeoutMs, !keyQueued() && pictureCurrent(),
                          page.keysTyped - keysWaiting());
    }
    return std::exchange(page.inputArrived, false) ? HOST_INPUT : HOST_IDLE;
}

// The page cannot move the user's pointer.
void webMovePointer(int /*x*/, int /*y*/) {}

void webClose() {
    registerCallbacks(false);
}

const Host webHost = {"web", webOpen, webPresent, webWait, webMovePointer, webClose};

}  // namespace

void installWebHost(const char* canvasSelector) {
    page = Page{};
    page.canvas = canvasSelector;
    installHost(&webHost);
}

int webKeyPressed(const char* key) {
    return queueDomKey(key, false, false, false) ? 1 : 0;
}

void webPointerAt(double x, double y) {
    pointerFromCanvas(x, y);
    noteInput();
}

void webButton(int button, int down) {
    if (down != 0) {
        pressButton(button);
    } else if (!releaseButton(button)) {
        return;
    }
    noteInput();
}

const int* webFitPicture(int width, int height) {
    static int place[7];
    const PictureFit fit = fitPicture(width, height);
    const int values[7] = {fit.x,      fit.y,      fit.width,         fit.height,
                           fit.scaleX, fit.scaleY, fit.smooth ? 1 : 0};
    std::copy(values, values + 7, place);
    return place;
}
