#pragma once

// A replay script read into its lines; see script_host.h for the language.

#include <string>
#include <vector>

enum ScriptAction {
    SCRIPT_KEYS,          // codes into the key queue
    SCRIPT_POINTER_MOVE,  // x, y
    SCRIPT_BUTTON,        // button bit, down or up
    SCRIPT_SHOT,          // file
    SCRIPT_TEXT_DUMP,     // file
};

struct ScriptLine {
    int number;  // in the script, from 1
    ScriptAction action;
    std::vector<int> codes;  // DOS key codes, 0 and scan code for an extended key
    // The same keys as a person presses them, one each: a key's name as the key table
    // spells it ("Enter", "PgUp") or the character typed, in UTF-8.
    std::vector<std::string> keys;
    int x = 0;
    int y = 0;
    int button = 0;
    bool down = false;
    std::string file;
};

// At most this many key codes on one line, so that a line always fits the key queue.
constexpr int MAX_CODES_PER_LINE = 512;

// False with *error naming the line ("line 3: unknown key 'Foo'") on a script it cannot read.
bool parseScript(const std::string& text, std::vector<ScriptLine>* lines, std::string* error);

inline bool isOutputLine(const ScriptLine& line) {
    return line.action == SCRIPT_SHOT || line.action == SCRIPT_TEXT_DUMP;
}
inline bool isMouseLine(const ScriptLine& line) {
    return line.action == SCRIPT_POINTER_MOVE || line.action == SCRIPT_BUTTON;
}
