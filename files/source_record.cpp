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
    constexpr int width = SOURCE_TITLE_SIZE - 1;
    int end = static_cast<int>(strlen(name));
    int start = end;
    while (start > 0 && !isSeparator(name[start - 1]) && end - start < width) {
        --start;
    }
    int length = end - start;
    memset(title, ' ', width - length);
    memcpy(title + width - length, name + start, length);
    title[width] = '\0';
}

void recordSource(const char* name) {
    snprintf(sourceName, sizeof sourceName, "%s", name);
    buildSourceTitle(sourceName, sourceTitle);
}
