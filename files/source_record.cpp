#include "files/source_record.h"

#include <cstdio>
#include <cstring>

namespace {

// DOS names separate folders with a backslash and drives with a colon; names typed on
// this system use the slash.
bool isSeparator(char c) {
    return c == '\\' || c == ':' || c == '/';
}

}  // namespace

void buildSourceTitle(const char* name, char title[SOURCE_TITLE_SIZE]) {
    int end = static_cast<int>(strlen(name));
    int start = end;
    while (start > 0 && !isSeparator(name[start - 1]) && end - start < SOURCE_TITLE_WIDTH) {
        --start;
    }
    const int length = end - start;
    memset(title, ' ', static_cast<size_t>(SOURCE_TITLE_WIDTH - length));
    memcpy(title + SOURCE_TITLE_WIDTH - length, name + start, static_cast<size_t>(length));
    title[SOURCE_TITLE_WIDTH] = '\0';
}

void recordSource(const char* name) {
    snprintf(sourceName, sizeof sourceName, "%s", name);
    buildSourceTitle(sourceName, sourceTitle);
}

char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
