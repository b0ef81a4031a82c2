// The line editor of the graphics screen, the text console's line reader and the keyboard
// entry dialogue built on it, each on an arbitrary stream of key codes. Input: a byte that
// picks the reader, a byte for its field position or buffer size, then the key codes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "geometry/workspace.h"
#include "platform/console.h"
#include "platform/fonts.h"
#include "platform/host.h"
#include "platform/input.h"
#include "ui/entry/keyboard_entry.h"
#include "ui/screen.h"

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "line input fuzz: %s\n", what);
        abort();
    }
}

void queueKeys(const uint8_t* data, size_t size) {
    clearKeyQueue();
    for (size_t i = 0; i < size && queueKey(data[i]); ++i) {
    }
}

// The field of a prompt starts anywhere from the strip's left edge to its right limit.
void editPromptLine(int position) {
    const int x = promptX + position * (PROMPT_RIGHT_LIMIT - promptX) / 255;
    const int room = (PROMPT_RIGHT_LIMIT - x + 7) / GLYPH_WIDTH;
    std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(room + 1)]);
    const int result = promptInput(x, promptTop + 3, buffer.get());
    check(result == 1 || result == 0, "promptInput result out of range");
    const size_t length = strlen(buffer.get());
    check(length <= static_cast<size_t>(room), "promptInput kept more than its field");
    check(result == 1 || length == 0, "an abandoned prompt left text behind");
    for (size_t i = 0; i < length; ++i) {
        check(buffer[i] >= 32 && buffer[i] <= 126, "promptInput kept a key that is no character");
    }
}

void readConsoleLine(int size) {
    const auto bytes = static_cast<size_t>(size);
    std::unique_ptr<char[]> buffer(new char[bytes]);
    consoleReadLine(buffer.get(), size);
    check(memchr(buffer.get(), '\0', bytes) != nullptr, "the line reader left no terminator");
}

void enterPolygons() {
    const int result = readPolygonsFromKeyboard();
    check(result == 1 || result == 0, "keyboard entry result out of range");
    if (result == 1) {
        for (const Polygon* poly : {&polygonA, &polygonB}) {
            check(poly->count >= MIN_VERTICES && poly->count <= MAX_VERTICES,
                  "entered count out of range");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (!setupGraphics()) {
        abort();
    }
    showPage(DRAWING_PAGE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return -1;
    }
    queueKeys(data + 2, size - 2);
    // Each reader ends with the keys: the host then reports that it closed, as the end of
    // a script or a closed window does in the program.
    try {
        switch (data[0] % 3) {
            case 0:
                editPromptLine(data[1]);
                break;
            case 1:
                readConsoleLine(data[1] + 1);
                break;
            default:
                enterPolygons();
                break;
        }
    } catch (const HostClosed&) {
    }
    return 0;
}
