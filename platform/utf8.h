#pragma once

// UTF-8, the encoding of scripts, typed text, text dumps and the batch tool's JSON and SVG:
// one strict decoder for all of them, and the encoder of the text dumps.

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t INVALID_UTF8 = -1;

// Decodes the character at text (not at its terminator) into *codePoint and returns the
// number of bytes it takes. A byte that does not begin a well-formed sequence (overlong,
// surrogate, above U+10FFFF, cut short) takes 1 byte and gives INVALID_UTF8.
inline int decodeUtf8(const char* text, int32_t* codePoint);

// The same at text[*i], moving *i past the character: its code point, or -1 (and *i
// unchanged) when the bytes there are not UTF-8.
inline long decodeUtf8(const std::string& text, size_t* i);

// Code points of the Basic Multilingual Plane, which holds every code page 437 character.
inline void appendUtf8(char32_t codePoint, std::string* out);

inline int decodeUtf8(const char* text, int32_t* codePoint) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = bytes[0];
    *codePoint = INVALID_UTF8;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    const int length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
    if (length == 1 || lead > 0xF4) {
        return 1;
    }
    int32_t value = lead & (0x7F >> length);
    // A terminator is no continuation byte, so the loop never reads past the string.
    for (int k = 1; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80) {
            return 1;
        }
        value = (value << 6) | (bytes[k] & 0x3F);
    }
    const int32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 1;
    }
    *codePoint = value;
    return length;
}

inline long decodeUtf8(const std::string& text, size_t* i) {
    int32_t codePoint = INVALID_UTF8;
    const int length = decodeUtf8(text.c_str() + *i, &codePoint);
    if (codePoint == INVALID_UTF8) {
        return -1;
    }
    *i += static_cast<size_t>(length);
    return codePoint;
}

inline void appendUtf8(char32_t codePoint, std::string* out) {
    if (codePoint < 0x80) {
        out->push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out->push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}
