/*
 * Appends shapes and strings to a text the caller owns, adding to what is there and never clearing
 * it. Both shape writers walk the parts in order, the outer ring before its holes, and leave each
 * ring to a helper that writes the brackets and the closing vertex. The string writer cuts its
 * input into UTF-8 sequences and decides for each whether to copy, escape or replace it.
 */
#include "formats/shape_writers.h"

#include <cstdio>

#include "formats/number_text.h"

namespace {

void appendGeoJsonRing(std::string* text, const RingPoints& ring) {
    *text += '[';
    // One step more than there are vertices: the index wraps to 0 at i = size, which writes the
    // first vertex again and closes the ring.
    for (size_t i = 0; i <= ring.size(); ++i) {
        const Point& point = ring[i % ring.size()];
        *text += i == 0 ? "[" : ", [";
        appendNumber(text, point.x);
        *text += ", ";
        appendNumber(text, point.y);
        *text += ']';
    }
    *text += ']';
}

void appendWktRing(std::string* text, const RingPoints& ring) {
    *text += '(';
    for (size_t i = 0; i <= ring.size(); ++i) {
        if (i > 0) {
            *text += ", ";
        }
        appendPosition(text, ring[i % ring.size()]);
    }
    *text += ')';
}

// The length of the well-formed UTF-8 sequence at the start of bytes, 0 when there is none.
size_t utf8Length(std::string_view bytes) {
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong ones, and
    // from 0xF5 up the code point would pass 0x10FFFF.
    const size_t length = lead < 0x80   ? 1
                          : lead < 0xC2 ? 0
                          : lead < 0xE0 ? 2
                          : lead < 0xF0 ? 3
                          : lead < 0xF5 ? 4
                                        : 0;
    if (length == 0 || length > bytes.size()) {
        return 0;
    }
    // Keeps the payload bits of a multi-byte lead. For C3 A9 the mask is 0x1F, which leaves 3, and
    // the next byte makes it 0xE9.
    unsigned codePoint = lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The least code point that needs each length, so overlong forms are refused: E0 80 80 decodes
    // to 0, below 0x800. Surrogates are refused as well.
    const unsigned smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = codePoint >= smallest[length] && codePoint <= 0x10FFFF &&
                       (codePoint < 0xD800 || codePoint > 0xDFFF);
    return valid ? length : 0;
}

}  // namespace

void appendGeoJsonMultiPolygon(std::string* text, const Shape& shape) {
    *text += "{\"type\": \"MultiPolygon\", \"coordinates\": [";
    for (size_t p = 0; p < shape.size(); ++p) {
        *text += p == 0 ? "[" : ", [";
        appendGeoJsonRing(text, shape[p].outer);
        for (const RingPoints& hole : shape[p].holes) {
            *text += ", ";
            appendGeoJsonRing(text, hole);
        }
        *text += ']';
    }
    *text += "]}";
}

void appendWktMultiPolygon(std::string* text, const Shape& shape) {
    // Without this an empty shape would come out as "MULTIPOLYGON ()", which readWktShape refuses.
    if (shape.empty()) {
        *text += "MULTIPOLYGON EMPTY";
        return;
    }
    *text += "MULTIPOLYGON (";
    for (size_t p = 0; p < shape.size(); ++p) {
        *text += p == 0 ? "(" : ", (";
        appendWktRing(text, shape[p].outer);
        for (const RingPoints& hole : shape[p].holes) {
            *text += ", ";
            appendWktRing(text, hole);
        }
        *text += ')';
    }
    *text += ')';
}

void appendJsonString(std::string* text, std::string_view value) {
    *text += '"';
    while (!value.empty()) {
        const size_t length = utf8Length(value);
        // Where char is signed, bytes from 0x80 up are negative, so the control character test
        // below compares as unsigned char.
        const char c = value[0];
        if (length == 0) {
            *text += "\\ufffd";
        } else if (c == '"' || c == '\\') {
            *text += '\\';
            *text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            *text += escape;
        } else {
            text->append(value.substr(0, length));
        }
        // A bad byte is passed over alone and the next one tried afresh: E2 82 followed by A gives
        // two replacements, then A.
        value.remove_prefix(length == 0 ? 1 : length);
    }
    *text += '"';
}
