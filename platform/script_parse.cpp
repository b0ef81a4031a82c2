/*
 * Turns the text of a replay script into a list of ScriptLine records. parseScript walks the text
 * line by line, skips blank and comment lines and hands the rest to parseLine, which goes by the
 * first word and fills the record through helpers for keys, typed text and the mouse. The reason
 * for a refusal travels back in *what without a line number, and parseScript puts the number in
 * front. The first bad line ends the reading and empties the list.
 */
#include "platform/script_parse.h"

// Reading a replay script: one action per line, words separated by blanks.

#include <strings.h>

#include <cstdlib>
#include <sstream>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/typed_text.h"
#include "platform/utf8.h"

namespace {

struct KeyName {
    const char* name;
    int code;      // the character, or 0 for an extended key
    int scanCode;  // of an extended key
};

// F2 to F10 are counted up from SCAN_F1, so this relies on the scan codes of F1 to F10 being
// consecutive.
const KeyName keyNames[] = {
    {"Enter", KEY_CODE_ENTER, 0}, {"Esc", KEY_CODE_ESC, 0}, {"Backspace", KEY_CODE_BACKSPACE, 0},
    {"Tab", KEY_CODE_TAB, 0},     {"Space", ' ', 0},        {"Up", 0, SCAN_UP},
    {"Down", 0, SCAN_DOWN},       {"Left", 0, SCAN_LEFT},   {"Right", 0, SCAN_RIGHT},
    {"Home", 0, SCAN_HOME},       {"End", 0, SCAN_END},     {"PgUp", 0, SCAN_PGUP},
    {"PgDn", 0, SCAN_PGDN},       {"Ins", 0, SCAN_INS},     {"Del", 0, SCAN_DEL},
    {"F1", 0, SCAN_F1},           {"F2", 0, SCAN_F1 + 1},   {"F3", 0, SCAN_F1 + 2},
    {"F4", 0, SCAN_F1 + 3},       {"F5", 0, SCAN_F1 + 4},   {"F6", 0, SCAN_F1 + 5},
    {"F7", 0, SCAN_F1 + 6},       {"F8", 0, SCAN_F1 + 7},   {"F9", 0, SCAN_F1 + 8},
    {"F10", 0, SCAN_F1 + 9},
};

std::string lineError(int number, const std::string& what) {
    return "line " + std::to_string(number) + ": " + what;
}

// Key names are matched without regard to case; a single character stands for itself.
bool keyCodes(const std::string& word, ScriptLine* line) {
    // Only one-byte printable ASCII passes here, its case kept: "a" gives 97 and "A" gives 65. A
    // blank can't be written this way, hence the name Space.
    if (word.size() == 1 && word[0] > ' ' && word[0] < 127) {
        line->codes.push_back(static_cast<unsigned char>(word[0]));
        line->keys.push_back(word);
        return true;
    }
    for (const KeyName& key : keyNames) {
        if (strcasecmp(word.c_str(), key.name) == 0) {
            // An extended key adds two codes but one entry in keys: "Up" gives 0, then SCAN_UP.
            line->codes.push_back(key.code);
            if (key.code == 0) {
                line->codes.push_back(key.scanCode);
            }
            line->keys.emplace_back(key.name);
            return true;
        }
    }
    return false;
}

// The text is typed as code page 437 characters; one it cannot show is refused.
bool typedCodes(const std::string& text, ScriptLine* line, std::string* what) {
    // The loop has no step of its own: decodeUtf8 moves i past each character.
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const long codePoint = decodeUtf8(text, &i);
        const int code = codePoint < 0 ? -1 : typedKeyCode(static_cast<char32_t>(codePoint));
        // Zero is refused too, since in codes it announces an extended key's scan code.
        if (code <= 0) {
            *what = "cannot type this text (not UTF-8, or a character the screen cannot show)";
            return false;
        }
        line->codes.push_back(code);
        line->keys.push_back(text.substr(start, i - start));
    }
    return true;
}

bool integerWord(const std::string& word, int least, int greatest, int* value) {
    // Six characters at most keep strtol far from overflow.
    if (word.empty() || word.size() > 6) {
        return false;
    }
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    // A word with anything after its digits, such as "12x", stops strtol early and is refused.
    if (*end != '\0' || parsed < least || parsed > greatest) {
        return false;
    }
    *value = static_cast<int>(parsed);
    return true;
}

bool parseMouse(std::istringstream& words, ScriptLine* line, std::string* what) {
    std::string verb;
    std::string a;
    std::string b;
    std::string rest;
    // Words that are missing stay empty, so an empty a or b means too few and a filled rest means
    // too many: "mouse move 10 20 5" leaves "5" in rest.
    words >> verb >> a >> b >> rest;
    if (verb == "move") {
        if (!integerWord(a, 0, SCREEN_WIDTH - 1, &line->x) ||
            !integerWord(b, 0, SCREEN_HEIGHT - 1, &line->y) || !rest.empty()) {
            *what = "mouse move needs X (0 to 639) and Y (0 to 349)";
            return false;
        }
        line->action = SCRIPT_POINTER_MOVE;
        return true;
    }
    if ((verb == "down" || verb == "up") && (a == "left" || a == "right") && b.empty()) {
        line->action = SCRIPT_BUTTON;
        line->down = verb == "down";
        line->button = a == "left" ? BUTTON_LEFT_BIT : BUTTON_RIGHT_BIT;
        return true;
    }
    *what = "expected mouse move X Y, mouse down left|right or mouse up left|right";
    return false;
}

// The rest of the line after the command word and one blank.
std::string restOfLine(const std::string& text, size_t commandLength) {
    // Only one blank is dropped, so "type", two blanks and "a" types a blank and then "a".
    return text.size() > commandLength ? text.substr(commandLength + 1) : std::string();
}

bool parseLine(const std::string& text, ScriptLine* line, std::string* what) {
    std::istringstream words(text);
    std::string command;
    words >> command;
    if (command == "key") {
        line->action = SCRIPT_KEYS;
        std::string word;
        while (words >> word) {
            if (!keyCodes(word, line)) {
                *what = "unknown key '" + word + "'";
                return false;
            }
        }
        if (line->codes.empty()) {
            *what = "key needs at least one key name";
            return false;
        }
    } else if (command == "type" && text.compare(0, 4, "type") == 0 &&
               (text.size() == 4 || text[4] == ' ')) {
        line->action = SCRIPT_KEYS;
        if (!typedCodes(restOfLine(text, 4), line, what)) {
            return false;
        }
    } else if (command == "mouse") {
        return parseMouse(words, line, what);
    } else if (command == "shot" || command == "text") {
        line->action = command == "shot" ? SCRIPT_SHOT : SCRIPT_TEXT_DUMP;
        words >> line->file;
        std::string rest;
        if (line->file.empty() || (words >> rest)) {
            *what = command + " needs one file name";
            return false;
        }
    } else {
        *what = "unknown command '" + command + "'";
        return false;
    }
    // The limit counts codes, not keys: 256 arrow keys make 512 and fit, 257 make 514 and are
    // refused.
    if (line->codes.size() > MAX_CODES_PER_LINE) {
        *what = "too many keys for one line";
        return false;
    }
    return true;
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptLine>* lines, std::string* error) {
    lines->clear();
    std::istringstream input(text);
    std::string raw;
    for (int number = 1; std::getline(input, raw); ++number) {
        // getline removes only the line feed; the carriage return of a CRLF file would otherwise
        // join the text of a type line.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        // Leading blanks go, but trailing ones stay because type takes its text verbatim.
        const size_t first = raw.find_first_not_of(" \t");
        // Skipped lines still advance number, so errors match the lines of the script as written.
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        ScriptLine line{number, SCRIPT_KEYS, {}, {}, 0, 0, 0, false, {}};
        std::string what;
        if (!parseLine(raw.substr(first), &line, &what)) {
            *error = lineError(number, what);
            lines->clear();
            return false;
        }
        lines->push_back(std::move(line));
    }
    return true;
}
