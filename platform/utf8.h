#pragma once

// UTF-8, the encoding of scripts, typed text and text dumps.

#include <cstddef>
#include <string>

// The code point that starts at text[*i], moving *i past it; -1 (and *i unchanged) when
// the bytes there are not UTF-8.
inline long decodeUtf8(const std::string& text, size_t* i) {
    const unsigned char lead = static_cast<unsigned char>(text[*i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || *i + extra >= text.size()) {
        return -1;
    }
    long codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[*i + k]);
        if ((next & 0xC0) != 0x80) {
            return -1;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    *i += extra + 1;
    return codePoint;
}

// Code points of the Basic Multilingual Plane, which holds every code page 437 character.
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
