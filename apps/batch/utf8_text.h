#pragma once

// Reading user text as UTF-8 for the JSON and SVG writers, whose formats must be valid
// UTF-8: a file name on Linux may hold any bytes.

#include <cstdint>

constexpr int32_t INVALID_UTF8 = -1;

// Decodes the character at text (not at its terminator) into *codePoint and returns the
// number of bytes it takes. A byte that does not begin a well-formed sequence (overlong,
// surrogate, above U+10FFFF, cut short) takes 1 byte and gives INVALID_UTF8.
int decodeUtf8(const char* text, int32_t* codePoint);
