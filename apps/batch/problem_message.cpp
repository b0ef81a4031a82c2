#include "apps/batch/problem_message.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* TOOL_PREFIX = "voxtela-batch: ";
constexpr const char* KEY_REQUEST = "press any key to continue";

void printWithoutControls(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        unsigned char byte = static_cast<unsigned char>(*c);
        fputc(byte < 0x20 || byte == 0x7F ? '?' : byte, stderr);
    }
}

// The length of text once a closing key request and the punctuation before it are gone.
int lengthWithoutKeyRequest(const char* text) {
    int length = static_cast<int>(strlen(text));
    int requestLength = static_cast<int>(strlen(KEY_REQUEST));
    if (length < requestLength || strcasecmp(text + length - requestLength, KEY_REQUEST) != 0) {
        return length;
    }
    length -= requestLength;
    while (length > 0 && strchr(" .-", text[length - 1]) != nullptr) {
        --length;
    }
    return length;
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
    fprintf(stderr, "%s%.*s\n", TOOL_PREFIX, lengthWithoutKeyRequest(text), text);
}
