/*
 * Formats a note and passes it to the one installed hook; text beyond 511 characters is cut off by
 * vsnprintf.
 */
#include "files/file_notes.h"

#include <cstdarg>
#include <cstdio>

namespace {

FileNoteHook noteHook = nullptr;

}  // namespace

void setFileNoteHook(FileNoteHook hook) {
    noteHook = hook;
}

void noteFile(const char* format, ...) {
    if (noteHook == nullptr) {
        return;
    }
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    noteHook(text);
}
