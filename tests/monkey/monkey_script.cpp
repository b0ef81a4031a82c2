#include "monkey_script.h"

#include <deque>
#include <random>
#include <string>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/script_host.h"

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
    int askedTooSoon = 0;
    std::string typing;          // the rest of a phrase, typed one key per line
    ScriptLine* line = nullptr;  // the line being made, while nextMonkeyLine runs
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
    monkey.line->action = SCRIPT_KEYS;
    monkey.line->codes = {code};
    remember(code >= 32 && code < 127 ? std::string(1, static_cast<char>(code))
                                      : "<" + std::to_string(code) + ">");
}

void sendExtendedKey(int scanCode) {
    monkey.line->action = SCRIPT_KEYS;
    monkey.line->codes = {0, scanCode};
    remember("<0 " + std::to_string(scanCode) + ">");
}

void sendButton(int bit, bool down) {
    monkey.line->action = SCRIPT_BUTTON;
    monkey.line->button = bit;
    monkey.line->down = down;
    remember(std::string("[") + (bit == BUTTON_LEFT_BIT ? "left" : "right") +
             (down ? " down]" : " up]"));
}

int below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(monkey.random);
}

template <typename T, size_t N>
T pick(const T (&table)[N]) {
    return table[static_cast<size_t>(below(static_cast<int>(N)))];
}

void typeOnward() {
    sendKey(static_cast<unsigned char>(monkey.typing[0]));
    monkey.typing.erase(0, 1);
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
        monkey.typing = pick(phrases);
        typeOnward();
    }
}

void sendRandomMouse() {
    if (below(3) == 0) {
        const int bit = below(2) == 0 ? BUTTON_LEFT_BIT : BUTTON_RIGHT_BIT;
        sendButton(bit, (mouseState.buttons & bit) == 0);
    } else {
        const int x = below(SCREEN_WIDTH);
        const int y = below(SCREEN_HEIGHT);
        monkey.line->action = SCRIPT_POINTER_MOVE;
        monkey.line->x = x;
        monkey.line->y = y;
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

// A mouse query is answered mostly by the mouse: a key line there is left for the key poll
// of the screen entry, or typed ahead while a button is held.
bool nextMonkeyLine(HostRequest request, ScriptLine* line) {
    // A line is due only when nothing queued can answer: keys wait in the queue only while
    // a button is held and the mouse alone is watched.
    if (keyQueued() && !(request == REQUEST_MOUSE_STATE && mouseState.buttons != 0)) {
        ++monkey.askedTooSoon;
    }
    if (monkey.sent >= monkey.budget + HOMEWARD_EVENTS) {
        monkey.gaveUp = true;
        return false;
    }
    *line = ScriptLine{};
    line->number = monkey.sent + 1;
    monkey.line = line;
    const bool keyAsked = isKeyRequest(request);
    if (monkey.sent >= monkey.budget) {
        monkey.typing.clear();
        sendHomeward();
    } else if (keyAsked && !monkey.typing.empty()) {
        typeOnward();
    } else if (below(100) < (keyAsked ? 85 : 25)) {
        sendRandomKey();
    } else {
        sendRandomMouse();
    }
    if (monkey.atMenu) {
        remember("(menu)");
    }
    // A mouse event leaves the menu waiting for its key still.
    monkey.atMenu = monkey.atMenu && line->action != SCRIPT_KEYS;
    ++monkey.sent;
    return true;
}

}  // namespace

void installMonkeyScript(uint32_t seed, int events) {
    monkey = Monkey{};
    monkey.random.seed(seed);
    monkey.budget = events;
    installScriptSource(nextMonkeyLine);
}

// Keys still queued reach the menu before anything the stream sends next.
void monkeyAtMenu() {
    monkey.atMenu = !keyQueued();
}

int monkeyEventsSent() {
    return monkey.sent;
}

int monkeyLinesAskedTooSoon() {
    return monkey.askedTooSoon;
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
