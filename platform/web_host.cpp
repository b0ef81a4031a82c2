// The page back-end. The page's events reach the program through html5.h callbacks, which
// the browser runs while the program is suspended in a wait: they fill the key queue and
// the mouse state and end the wait.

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
#include "platform/typed_text.h"

namespace {

// The mouse queries of a polling loop follow its keyboard poll at once, and the page can
// have nothing new for them until the program yields: they are answered without waiting.
// A loop of mouse queries alone still yields on every third.
constexpr int UNWAITED_MOUSE_QUERIES = 2;
// Every wake-up of a page costs the browser a fraction of a millisecond, so a poll that
// finds nothing waits longer here than a window's would. Any event still ends it at once,
// and a poll that must end in time to present a frame is not lengthened.
constexpr int IDLE_POLL_WAIT_MS = 100;
constexpr int BUTTON_MAIN = 0;  // DOM MouseEvent.button
constexpr int BUTTON_SECONDARY = 2;

struct Page {
    std::string canvas;
    bool inputArrived = false;
    int mouseQueriesUnwaited = 0;
};

Page page;
uint32_t rgba[PAGE_PIXELS];

// clang-format off
EM_JS(int, attachCanvas, (const char* selector), {
    const canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return 0;
    Module.voxtelaContext = canvas.getContext("2d", {alpha: false});
    Module.voxtelaStatus = {waits: 0, lastInputWait: 0, settled: false};
    return Module.voxtelaContext ? 1 : 0;
});

EM_JS(void, paintCanvas, (const uint32_t* pixels, int width, int height), {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.voxtelaContext.putImageData(new ImageData(bytes, width, height), 0, 0);
});

// Suspends the program until an event wakes it or timeoutMs pass (negative: no limit).
EM_ASYNC_JS(void, suspendUntilEvent, (int timeoutMs, int settled), {
    const status = Module.voxtelaStatus;
    status.waits++;
    status.settled = settled != 0;
    if (Module.onProgramWaiting) Module.onProgramWaiting(status);
    await new Promise((resolve) => {
        const timer = timeoutMs >= 0 ? setTimeout(resolve, timeoutMs) : undefined;
        Module.voxtelaWake = () => {
            clearTimeout(timer);
            resolve();
        };
    });
    Module.voxtelaWake = undefined;
    status.settled = false;
});

EM_JS(void, wakeProgram, (), {
    const status = Module.voxtelaStatus;
    status.lastInputWait = status.waits;
    status.settled = false;
    if (Module.voxtelaWake) Module.voxtelaWake();
});
// clang-format on

void noteInput() {
    page.inputArrived = true;
    wakeProgram();
}

struct KeyName {
    const char* name;  // DOM KeyboardEvent.key
    int code;
};

// The extended keys by their scan codes; with Num Lock off the keypad sends these names too.
constexpr KeyName extendedKeys[] = {
    {"Home", SCAN_HOME},
    {"ArrowUp", SCAN_UP},
    {"PageUp", SCAN_PGUP},
    {"ArrowLeft", SCAN_LEFT},
    {"ArrowRight", SCAN_RIGHT},
    {"End", SCAN_END},
    {"ArrowDown", SCAN_DOWN},
    {"PageDown", SCAN_PGDN},
    {"Insert", SCAN_INS},
    {"Delete", SCAN_DEL},
    {"F1", SCAN_F1},
    {"F2", SCAN_F1 + 1},
    {"F3", SCAN_F1 + 2},
    {"F4", SCAN_F1 + 3},
    {"F5", SCAN_F1 + 4},
    {"F6", SCAN_F1 + 5},
    {"F7", SCAN_F1 + 6},
    {"F8", SCAN_F1 + 7},
    {"F9", SCAN_F1 + 8},
    {"F10", SCAN_F1 + 9},
};

constexpr KeyName ordinaryKeys[] = {
    {"Enter", KEY_CODE_ENTER},
    {"Escape", KEY_CODE_ESC},
    {"Backspace", KEY_CODE_BACKSPACE},
    {"Tab", KEY_CODE_TAB},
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
bool isTypingKey(const EmscriptenKeyboardEvent& event) {
    const bool altGr = event.ctrlKey && event.altKey;
    return !event.metaKey && (altGr || (!event.ctrlKey && !event.altKey));
}

// True when the key was for the program, so that the browser does not act on it as well.
EM_BOOL onKeyDown(int /*type*/, const EmscriptenKeyboardEvent* event, void* /*data*/) {
    bool taken = false;
    if (const int scan = keyCode(extendedKeys, event->key); scan != 0) {
        taken = queueExtendedKey(scan);
    } else if (const int code = keyCode(ordinaryKeys, event->key); code != 0) {
        taken = queueKey(code);
    } else if (event->ctrlKey && !event->altKey && (event->key[0] == 'd' || event->key[0] == 'z') &&
               event->key[1] == '\0') {
        // Ctrl+D and Ctrl+Z end the input of the line reader; other Ctrl keys stay the
        // browser's.
        taken = queueKey(event->key[0] == 'd' ? KEY_CODE_END_OF_INPUT : KEY_CODE_CTRL_Z);
    } else if (isTypingKey(*event) && isOneCharacter(event->key)) {
        taken = queueTypedText(event->key);
    }
    if (taken) {
        noteInput();
    }
    return taken ? EM_TRUE : EM_FALSE;
}

// Event positions are CSS pixels of the canvas, which shows the picture stretched over
// whatever size the page gives it.
void pointerFromCanvas(const EmscriptenMouseEvent& event) {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(page.canvas.c_str(), &width, &height);
    if (width <= 0 || height <= 0) {
        return;
    }
    const int x = static_cast<int>(std::floor(event.targetX * SCREEN_WIDTH / width));
    const int y = static_cast<int>(std::floor(event.targetY * SCREEN_HEIGHT / height));
    pointerMovedTo(std::clamp(x, 0, SCREEN_WIDTH - 1), std::clamp(y, 0, SCREEN_HEIGHT - 1));
}

int buttonBit(unsigned short button) {
    return button == BUTTON_MAIN        ? BUTTON_LEFT_BIT
           : button == BUTTON_SECONDARY ? BUTTON_RIGHT_BIT
                                        : 0;
}

EM_BOOL onCanvasMouse(int type, const EmscriptenMouseEvent* event, void* /*data*/) {
    pointerFromCanvas(*event);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (const int bit = buttonBit(event->button); bit != 0) {
            setMouseButton(bit, true);
        }
    }
    noteInput();
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// A button released anywhere on the page counts, so a drag that leaves the canvas does
// not leave the button held.
EM_BOOL onPageMouseUp(int /*type*/, const EmscriptenMouseEvent* event, void* /*data*/) {
    const int bit = buttonBit(event->button);
    if (bit == 0 || (mouseState.buttons & bit) == 0) {
        return EM_FALSE;
    }
    setMouseButton(bit, false);
    noteInput();
    return EM_FALSE;
}

void registerCallbacks(bool on) {
    const char* canvas = page.canvas.c_str();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true,
                                    on ? onKeyDown : nullptr);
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
    return true;
}

void webPresent(const uint8_t* frame) {
    // The canvas takes bytes in the order red, green, blue, alpha.
    for (int i = 0; i < PAGE_PIXELS; ++i) {
        const uint32_t colour = egaPalette[frame[i] & 15];
        rgba[i] = 0xFF000000u | (colour & 0x00FF00u) | (colour >> 16) | ((colour & 0xFFu) << 16);
    }
    paintCanvas(rgba, SCREEN_WIDTH, SCREEN_HEIGHT);
}

int webWait(HostRequest request, int timeoutMs) {
    const bool mouseQuery = request == REQUEST_MOUSE_STATE || request == REQUEST_MOUSE_MOTION;
    if (mouseQuery && page.mouseQueriesUnwaited < UNWAITED_MOUSE_QUERIES) {
        ++page.mouseQueriesUnwaited;
        return HOST_IDLE;
    }
    page.mouseQueriesUnwaited = 0;
    if (!page.inputArrived) {
        const bool current = pictureCurrent();
        const int waitMs =
            timeoutMs >= 0 && current ? std::max(timeoutMs, IDLE_POLL_WAIT_MS) : timeoutMs;
        suspendUntilEvent(waitMs, !keyQueued() && current);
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
