/*
 * Supplies std::to_chars and std::from_chars for double by way of snprintf and strtod. Writing
 * looks for the fewest digits that read back as the same value; reading first lets endOfNumber
 * mark off the text that strtod may see.
 */
#include "apps/web/module/charconv_floats.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The end of the longest prefix in the general format: an optional minus, digits with an
// optional point among them (at least one digit), and an optional exponent; first when none.
const char* endOfNumber(const char* first, const char* last) {
    const char* at = first;
    if (at < last && *at == '-') {
        ++at;
    }
    const char* digits = at;
    while (at < last && isDigit(*at)) {
        ++at;
    }
    size_t count = static_cast<size_t>(at - digits);
    if (at < last && *at == '.') {
        const char* fraction = ++at;
        while (at < last && isDigit(*at)) {
            ++at;
        }
        count += static_cast<size_t>(at - fraction);
    }
    // Digits on either side of the point count, so "5." and ".5" pass while "-." does not.
    if (count == 0) {
        return first;
    }
    if (at < last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent < last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        // An exponent without digits is left unread: "2e+" ends after the 2.
        if (exponent < last && isDigit(*exponent)) {
            at = exponent;
            while (at < last && isDigit(*at)) {
                ++at;
            }
        }
    }
    return at;
}

}  // namespace

namespace std {

to_chars_result to_chars(char* first, char* last, double value) {
    char digits[32];
    int length = 0;
    // 17 significant digits bring back any double; 0.1 stops at one. NaN equals nothing, so it
    // needs its own way out.
    for (int precision = 1; precision <= 17; ++precision) {
        length = snprintf(digits, sizeof digits, "%.*g", precision, value);
        if (std::strtod(digits, nullptr) == value || std::isnan(value)) {
            break;
        }
    }
    if (length > last - first) {
        return {last, errc::value_too_large};
    }
    // No terminator is written; the returned pointer marks the end.
    std::memcpy(first, digits, static_cast<size_t>(length));
    return {first + length, errc()};
}

from_chars_result from_chars(const char* first, const char* last, double& value, chars_format) {
    const char* end = endOfNumber(first, last);
    if (end == first) {
        return {first, errc::invalid_argument};
    }
    // strtod needs a terminated string, and the copy keeps it from reading past end, as in "0x10",
    // where only the 0 is taken.
    const std::string number(first, end);
    errno = 0;
    const double read = std::strtod(number.c_str(), nullptr);
    // ERANGE can also mean a result too small, which is stored; only overflow is refused, leaving
    // value untouched.
    if (errno == ERANGE && std::isinf(read)) {
        return {end, errc::result_out_of_range};
    }
    value = read;
    return {end, errc()};
}

}  // namespace std
