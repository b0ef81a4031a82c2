#include "ui/entry/keyboard_entry.h"

#include "files/source_record.h"
#include "geometry/workspace.h"
#include "platform/console.h"
#include "ui/entry/number_parsing.h"
#include "ui/keys.h"

namespace {

constexpr int LINE_SIZE = 256;  // 255 typed characters and the terminator

constexpr const char* REFUSAL = "Too many or not enough vertices. Please reenter.\n";

struct PolygonPrompts {
    const char* count;
    const char* vertices;
};

// Asks for one polygon until it is given: 1 when stored, 0 when abandoned at its count
// prompt. A refused coordinate line leaves the new count with the old coordinates.
int readPolygon(Polygon* polygon, PolygonPrompts prompts) {
    char line[LINE_SIZE];
    for (;;) {
        consoleWrite(prompts.count);
        consoleReadLine(line, LINE_SIZE);
        if (line[0] == '\0' || line[0] == KEY_ESC) {
            return 0;
        }
        if (parseIntegers(1, line) == 0 || parsedIntegers[0] < MIN_VERTICES ||
            parsedIntegers[0] > MAX_VERTICES) {
            consoleWrite(REFUSAL);
            continue;
        }
        polygon->count = static_cast<int16_t>(parsedIntegers[0]);
        consoleWrite(prompts.vertices);
        consoleReadLine(line, LINE_SIZE);
        int wanted = 2 * polygon->count;
        if (parseReals(wanted, line) < wanted) {
            consoleWrite(REFUSAL);
            continue;
        }
        for (int i = 0; i < polygon->count; i++) {
            polygon->x[i] = parsedReals[2 * i];
            polygon->y[i] = parsedReals[2 * i + 1];
        }
        return 1;
    }
}

}  // namespace

int readPolygonsFromKeyboard() {
    // The pair no longer comes from a file.
    recordSource("");
    consoleWrite("Vertices must be in the range [0,1]\n");
    if (readPolygon(&polygonA, {"Enter number of vertices for polygon A : ",
                                "Enter vertices of A :\n"}) == 0) {
        return 0;
    }
    return readPolygon(&polygonB,
                       {"Enter number of vertices for polygon B : ", "Enter vertices of B :\n"});
}
