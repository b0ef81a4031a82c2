/*
 * Sends each message to standard error piece by piece, with names and quoted input filtered one
 * byte at a time on the way.
 */
#include "apps/batch/problem_message.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* TOOL_PREFIX = "voxtela-batch: ";

void printWithoutControls(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        // Where char is signed, bytes of UTF-8 text from 0x80 up would be negative, fall below
        // 0x20 and show as '?'.
        unsigned char byte = static_cast<unsigned char>(*c);
        fputc(byte < 0x20 || byte == 0x7F ? '?' : byte, stderr);
    }
}

}  // namespace

void printProblem(const char* before, const char* name, const char* after) {
    fputs(TOOL_PREFIX, stderr);
    fputs(before, stderr);
    printWithoutControls(name);
    fputs(after, stderr);
    fputc('\n', stderr);
}

void printInputProblem(const char* input, const std::string& text) {
    fputs(TOOL_PREFIX, stderr);
    printWithoutControls(input);
    fputs(": ", stderr);
    printWithoutControls(text.c_str());
    fputc('\n', stderr);
}

void printEngineFailure(const char* text) {
    fprintf(stderr, "%s%s\n", TOOL_PREFIX, text);
}
