#include "monkey_host.h"

#include <deque>
#include <random>
#include <string>

#include "platform/host.h"
#include "platform/input.h"

namespace {

// The ways out of a command once the stream is spent: a prompt or a view leaves on Esc
// or on any key, a typed line on the end of input, the screen entry on Esc or a right
// button.
constexpr int HOMEWARD_EVENTS = 3000;
constexpr size_t RECENT_EVENTS = 40;

const char menuHotKeys[] = "skfiuabvwgtdSKFIUABVWGTD";
const char typingKeys[] = "0123456789.  -,()xyzpqen";
const int extendedKeys[] = {SCAN_UP,  SCAN_DOWN,   SCAN_LEFT,  SCAN_RIGHT, SCAN_HOME,
                            SCAN_END, SCAN_PGUP,   SCAN_PGDN,  SCAN_INS,   SCAN_DEL,
                            SCAN_F1,  SCAN_F1 + 4, SCAN_F1 + 9};
// No phrase holds a '/', so every file the program is asked to write lies in its folder.
const char* const phrases[] = {
    "pdat1\r",
    "pdat3\r",
    "pdat4\r",
    "pdat7\r",
    "pdat10\r",
    "pdat0\r",
    "pair.dat\r",
    "bad.dat\r",
    "out.dat\r",
    "list.txt\r",
    "missing\r",
    "3\r0.1 0.1 0.9 0.1 0.5 0.9\r",
    "4\r0.2 0.2 0.8 0.2 0.8 0.8 0.2 0.8\r",
    "3\r0.5 0.5 0.5 0.5 0.5 0.5\r",
};

struct Monkey {
    std::mt19937 random;
    int budget = 0;
    int sent = 0;
    bool atMenu = false;
    bool gaveUp = false;
    std::deque<std::string> recent;
};

Monkey monkey;

void remember(const std::string& event) {
    monkey.recent.push_back(event);
    if (monkey.recent.size() > RECENT_EVENTS) {
        monkey.recent.pop_front();
    }
}

void sendKey(int code) {
    queueKey(code);
    remember(code >= 32 && code < 127 ? std::string(1, static_cast<char>(code))
                                      : "<" + std::to_string(code) + ">");
}

void sendExtendedKey(int scanCode) {
    queueExtendedKey(scanCode);
    remember("<0 " + std::to_string(scanCode) + ">");
}

void sendButton(int bit, bool down) {
    setMouseButton(bit, down);
    remember(std::string("[") + (bit == BUTTON_LEFT_BIT ? "left" : "right") +
             (down ? " down]" : " up]"));
}

int below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(monkey.random);
}

template <typename T, int N>
T pick(const T (&table)[N]) {
    return table[below(N)];
}

void typePhrase(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        sendKey(static_cast<unsigned char>(*c));
    }
}

void sendRandomKey() {
    const int roll = below(100);
    if (roll < 30) {
        sendKey(menuHotKeys[below(sizeof menuHotKeys - 1)]);
    } else if (roll < 45) {
        sendExtendedKey(pick(extendedKeys));
    } else if (roll < 55) {
        sendKey(KEY_CODE_ENTER);
    } else if (roll < 60 && !monkey.atMenu) {
        sendKey(KEY_CODE_ESC);
    } else if (roll < 78) {
        sendKey(typingKeys[below(sizeof typingKeys - 1)]);
    } else if (roll < 86) {
        sendKey('a' + below(26));
    } else if (roll < 92) {
        sendKey(KEY_CODE_BACKSPACE);
    } else {
        typePhrase(pick(phrases));
    }
}

void sendRandomMouse() {
    if (below(3) == 0) {
        const int bit = below(2) == 0 ? BUTTON_LEFT_BIT : BUTTON_RIGHT_BIT;
        sendButton(bit, (mouseState.buttons & bit) == 0);
    } else {
        const int x = below(SCREEN_WIDTH);
        const int y = below(SCREEN_HEIGHT);
        pointerMovedTo(x, y);
        remember("[move " + std::to_string(x) + " " + std::to_string(y) + "]");
    }
}

void sendHomeward() {
    if (monkey.atMenu) {
        sendKey(KEY_CODE_ESC);
        return;
    }
    if ((mouseState.buttons & BUTTON_LEFT_BIT) != 0) {
        sendButton(BUTTON_LEFT_BIT, false);
        return;
    }
    // No Enter: one left over would run the highlighted command again at the menu.
    switch (monkey.sent % 4) {
        case 0:
            sendKey(KEY_CODE_ESC);
            break;
        case 1:
            sendKey(KEY_CODE_END_OF_INPUT);
            break;
        default:
            sendButton(BUTTON_RIGHT_BIT, monkey.sent % 4 == 2);
            break;
    }
}

int monkeyWait(HostRequest request, int /*timeoutMs*/) {
    // The motion counters follow the moves the position query already took.
    if (request == REQUEST_MOUSE_MOTION) {
        return HOST_IDLE;
    }
    if (monkey.sent >= monkey.budget + HOMEWARD_EVENTS) {
        monkey.gaveUp = true;
        return HOST_CLOSED;
    }
    // Keys come only when keys are asked for: a key sent to a mouse query could outlast
    // the command and reach the menu, and an Esc there would end the run early.
    const bool wantsKey = request != REQUEST_MOUSE_STATE;
    if (monkey.sent >= monkey.budget) {
        sendHomeward();
    } else if (wantsKey && below(100) < 85) {
        sendRandomKey();
    } else {
        sendRandomMouse();
    }
    if (monkey.atMenu) {
        remember("(menu)");
    }
    // A mouse event leaves the menu waiting for its key still.
    monkey.atMenu = monkey.atMenu && !keyQueued();
    ++monkey.sent;
    return HOST_INPUT;
}

bool monkeyOpen() {
    return true;
}
void monkeyPointer(int /*x*/, int /*y*/) {}
void monkeyClose() {}

const Host monkeyHost = {"monkey", monkeyOpen, nullptr, monkeyWait, monkeyPointer, monkeyClose};

}  // namespace

void installMonkeyHost(uint32_t seed, int events) {
    monkey = Monkey{};
    monkey.random.seed(seed);
    monkey.budget = events;
    clearKeyQueue();
    mouseState = MouseState{};
    installHost(&monkeyHost);
}

// Keys still queued reach the menu before anything the host sends next.
void monkeyAtMenu() {
    monkey.atMenu = !keyQueued();
}

int monkeyEventsSent() {
    return monkey.sent;
}

bool monkeyGaveUp() {
    return monkey.gaveUp;
}

std::string monkeyRecentEvents() {
    std::string text;
    for (const std::string& event : monkey.recent) {
        text += event + " ";
    }
    return text;
}
