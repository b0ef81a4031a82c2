/*
 * Filters diagnostics by category and prints the chosen ones. Each note first asks debugShown,
 * which parses the environment variable on first use and looks the category up, so a hidden note
 * is never formatted. The parsed choice and the output stream share one static object, which a
 * reset replaces as a whole.
 */
#include "platform/debug_notes.h"

// The categories are read from the environment on the first note, once per run. Notes go
// to a copy of standard error taken then, so that they still reach the terminal while a
// back-end has standard error itself held (sdl_host.cpp).

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

constexpr const char* CATEGORIES[] = {"host", "engine", "files"};
constexpr int CATEGORY_COUNT = sizeof CATEGORIES / sizeof CATEGORIES[0];

struct DebugSetting {
    bool read = false;
    bool shown[CATEGORY_COUNT] = {};
    FILE* out = nullptr;  // while any category is shown
};

DebugSetting setting;

int categoryIndex(const std::string& name) {
    for (int i = 0; i < CATEGORY_COUNT; ++i) {
        if (name == CATEGORIES[i]) {
            return i;
        }
    }
    return -1;
}

void openOutput() {
    const int copy = dup(STDERR_FILENO);
    setting.out = copy >= 0 ? fdopen(copy, "w") : nullptr;
    if (setting.out == nullptr && copy >= 0) {
        // When fdopen fails it does not take over the descriptor, so it is closed here.
        close(copy);
    }
    if (setting.out != nullptr) {
        setvbuf(setting.out, nullptr, _IOLBF, 0);
    }
}

void readSetting() {
    // Closes only the duplicate, never stderr itself; overwriting the setting first would leak the
    // stream.
    if (setting.out != nullptr) {
        fclose(setting.out);
    }
    setting = DebugSetting{};
    // Set before the early return, so an unset variable is not looked up again for every note.
    setting.read = true;
    const char* value = std::getenv("VOXTELA_DEBUG");
    if (value == nullptr) {
        return;
    }
    std::string unknown;
    const std::string list = value;
    // Names are not trimmed: "host, files" yields "host" and " files", and the second is unknown.
    // For "host,files" start goes 0, 5, 11 and stops past size 10.
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        const std::string name = list.substr(start, end - start);
        if (name == "all") {
            std::fill(std::begin(setting.shown), std::end(setting.shown), true);
        } else if (const int index = categoryIndex(name); index >= 0) {
            setting.shown[index] = true;
        } else if (!name.empty()) {
            unknown += (unknown.empty() ? "" : ", ") + name;
        }
        start = end + 1;
    }
    if (std::find(std::begin(setting.shown), std::end(setting.shown), true) !=
        std::end(setting.shown)) {
        openOutput();
    }
    if (!unknown.empty()) {
        // Uses stderr directly, since setting.out is null when no known category was named.
        fprintf(stderr,
                "[debug] VOXTELA_DEBUG names no such category: %s (known: host, engine, "
                "files, all)\n",
                unknown.c_str());
    }
}

}  // namespace

void resetDebugNotes() {
    readSetting();
}

bool debugShown(const char* category) {
    if (!setting.read) {
        readSetting();
    }
    const int index = categoryIndex(category);
    return index >= 0 && setting.shown[index] && setting.out != nullptr;
}

void debugNote(const char* category, const char* format, ...) {
    if (!debugShown(category)) {
        return;
    }
    // Text beyond 511 characters is cut, but the line break is still added.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    fprintf(setting.out, "[%s] %s\n", category, text);
}
