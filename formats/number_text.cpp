/*
 * Appends coordinates to a caller's string, keeping what it already holds.
 */
#include "formats/number_text.h"

#include <charconv>

void appendNumber(std::string* text, double value) {
    // The shortest form of a double takes at most 24 characters.
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    text->append(digits, written.ptr);
}

void appendPosition(std::string* text, Point point) {
    appendNumber(text, point.x);
    *text += ' ';
    appendNumber(text, point.y);
}
