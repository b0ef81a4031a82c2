// The replay script reader of voxtela-replay on arbitrary text. Only the reader runs: a
// script's shot and text lines name files to write, which a fuzzer must not reach.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/script_parse.h"

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "replay script fuzz: %s\n", what);
        abort();
    }
}

// What the back-end relies on when it applies a line.
void checkLine(const ScriptLine& line, int previousNumber) {
    check(line.number > previousNumber, "line numbers do not grow");
    switch (line.action) {
        case SCRIPT_KEYS:  // "type" with nothing after it types nothing
            check(line.codes.size() <= MAX_CODES_PER_LINE, "more keys than the queue takes");
            for (size_t i = 0; i < line.codes.size(); ++i) {
                check(line.codes[i] >= 0 && line.codes[i] <= 255, "a key code out of range");
                // An extended key is 0 and its scan code, never split.
                if (line.codes[i] == 0) {
                    check(i + 1 < line.codes.size(), "an extended key without its scan code");
                    ++i;
                }
            }
            break;
        case SCRIPT_POINTER_MOVE:
            check(line.x >= 0 && line.x < SCREEN_WIDTH && line.y >= 0 && line.y < SCREEN_HEIGHT,
                  "a pointer move off the screen");
            break;
        case SCRIPT_BUTTON:
            check(line.button == BUTTON_LEFT_BIT || line.button == BUTTON_RIGHT_BIT,
                  "an unknown button");
            break;
        case SCRIPT_SHOT:
        case SCRIPT_TEXT_DUMP:
            check(!line.file.empty(), "an output line without a file");
            break;
        default:
            check(false, "an unknown action");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptLine> lines;
    std::string error;
    if (!parseScript(text, &lines, &error)) {
        check(lines.empty(), "a refused script left lines");
        check(error.rfind("line ", 0) == 0, "a refusal that names no line");
        return 0;
    }
    int previous = 0;
    for (const ScriptLine& line : lines) {
        checkLine(line, previous);
        previous = line.number;
    }
    return 0;
}
