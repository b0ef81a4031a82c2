#include "ui/entry/number_parsing.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

int parsedIntegers[MAX_PARSED_INTEGERS];
double parsedReals[MAX_PARSED_REALS];

void resetParsedNumbers() {
    memset(parsedIntegers, 0, sizeof parsedIntegers);
    memset(parsedReals, 0, sizeof parsedReals);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsReal(char c) {
    return isDigit(c) || c == '.' || c == '-';
}

int capCount(int n, int capacity) {
    if (n < 0) {
        return 0;
    }
    return n < capacity ? n : capacity;
}

// The first character at or after p that starts a number, or null at the end of the text.
const char* nextNumberStart(const char* p, bool (*startsNumber)(char)) {
    while (*p != '\0' && !startsNumber(*p)) {
        p++;
    }
    return *p != '\0' ? p : nullptr;
}

// Length of the decimal number at text: [-] digits [. digits] [(e|E) [+|-] digits].
// The C library's conversion would also take hexadecimal and "inf"/"nan" forms, which a
// typed coordinate must never become, so the extent is found here and only that much is
// converted.
int decimalLength(const char* text) {
    int i = 0;
    if (text[i] == '-') {
        i++;
    }
    int digits = 0;
    while (isDigit(text[i])) {
        i++;
        digits++;
    }
    if (text[i] == '.') {
        i++;
        while (isDigit(text[i])) {
            i++;
            digits++;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (text[i] == 'e' || text[i] == 'E') {
        int j = i + 1;
        if (text[j] == '+' || text[j] == '-') {
            j++;
        }
        if (isDigit(text[j])) {
            while (isDigit(text[j])) {
                j++;
            }
            i = j;
        }
    }
    return i;
}

double convertReal(const char* text) {
    int length = decimalLength(text);
    if (length == 0) {
        return 0.0;
    }
    std::string number(text, static_cast<size_t>(length));
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace

int parseIntegers(int n, const char* text) {
    n = capCount(n, MAX_PARSED_INTEGERS);
    int found = 0;
    const char* p = text;
    while (found < n && (p = nextNumberStart(p, isDigit)) != nullptr) {
        int value = 0;
        for (; isDigit(*p); p++) {
            int digit = *p - '0';
            value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
        }
        parsedIntegers[found++] = value;
    }
    return found;
}

int parseReals(int n, const char* text) {
    n = capCount(n, MAX_PARSED_REALS);
    int found = 0;
    const char* p = text;
    while (found < n && (p = nextNumberStart(p, startsReal)) != nullptr) {
        parsedReals[found++] = convertReal(p);
        while (startsReal(*p)) {
            p++;
        }
    }
    return found;
}
