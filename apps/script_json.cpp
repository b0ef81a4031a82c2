/*
 * Builds the JSON by joining strings from the inside out. scriptJson puts one object on each row,
 * lineJson chooses its members by the line's action, and jsonArray and jsonString write the values
 * inside. An empty script still gives a valid array, its brackets on two rows.
 */
#include "apps/script_json.h"

#include <cstdio>

#include "platform/input.h"

namespace {

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

template <typename T, typename Write>
std::string jsonArray(const std::vector<T>& items, Write write) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        // write must return a std::string, since the separator is a plain character pointer.
        text += (i == 0 ? "" : ", ") + write(items[i]);
    }
    return text + "]";
}

std::string lineJson(const ScriptLine& line) {
    std::string text = "{\"line\": " + std::to_string(line.number) + ", \"action\": ";
    switch (line.action) {
        case SCRIPT_KEYS:
            return text + "\"keys\", \"keys\": " + jsonArray(line.keys, jsonString) +
                   ", \"codes\": " +
                   jsonArray(line.codes, [](int code) { return std::to_string(code); }) + "}";
        case SCRIPT_POINTER_MOVE:
            return text + "\"move\", \"x\": " + std::to_string(line.x) +
                   ", \"y\": " + std::to_string(line.y) + "}";
        case SCRIPT_BUTTON:
            // A button other than BUTTON_LEFT_BIT is written as right.
            return text + "\"button\", \"button\": " +
                   (line.button == BUTTON_LEFT_BIT ? "\"left\"" : "\"right\"") +
                   ", \"down\": " + (line.down ? "true" : "false") + "}";
        case SCRIPT_SHOT:
            return text + "\"shot\", \"file\": " + jsonString(line.file) + "}";
        case SCRIPT_TEXT_DUMP:
            return text + "\"text\", \"file\": " + jsonString(line.file) + "}";
    }
    // An action outside the cases still gives a complete object, with a null action.
    return text + "null}";
}

}  // namespace

std::string scriptJson(const std::vector<ScriptLine>& lines) {
    std::string text = "[";
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "\n" : ",\n") + lineJson(lines[i]);
    }
    return text + "\n]\n";
}
