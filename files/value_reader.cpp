#include "files/value_reader.h"

#include <cmath>
#include <cstdlib>

#include "geometry/workspace.h"

namespace {

// Longer tokens are refused; no number of a polygon file needs so many characters.
constexpr int TOKEN_SIZE = 128;

bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// 1 with the next whitespace-delimited token in token; -1 at the end of the file or for a
// token too long to be a number.
int readToken(FILE* file, char token[TOKEN_SIZE]) {
    int c = fgetc(file);
    while (c != EOF && isBlank(c)) {
        c = fgetc(file);
    }
    int length = 0;
    while (c != EOF && !isBlank(c)) {
        if (length == TOKEN_SIZE - 1) {
            return -1;
        }
        token[length++] = static_cast<char>(c);
        c = fgetc(file);
    }
    token[length] = '\0';
    return length > 0 ? 1 : -1;
}

const char* skipSign(const char* p) {
    return (*p == '+' || *p == '-') ? p + 1 : p;
}

const char* skipDigits(const char* p, int* digits) {
    *digits = 0;
    while (isDigit(*p)) {
        ++p;
        ++*digits;
    }
    return p;
}

bool isInteger(const char* token) {
    int digits;
    const char* end = skipDigits(skipSign(token), &digits);
    return digits > 0 && *end == '\0';
}

// The plain decimal notation only: no hexadecimal, no "inf" or "nan", which strtod alone
// would take.
bool isDecimalReal(const char* token) {
    int wholeDigits;
    int fractionDigits = 0;
    const char* p = skipDigits(skipSign(token), &wholeDigits);
    if (*p == '.') {
        p = skipDigits(p + 1, &fractionDigits);
    }
    if (wholeDigits + fractionDigits == 0) {
        return false;
    }
    if (*p == 'e' || *p == 'E') {
        int exponentDigits;
        p = skipDigits(skipSign(p + 1), &exponentDigits);
        if (exponentDigits == 0) {
            return false;
        }
    }
    return *p == '\0';
}

}  // namespace

int readVertexCount(FILE* file, int16_t* count) {
    char token[TOKEN_SIZE];
    if (readToken(file, token) != 1 || !isInteger(token)) {
        return -1;
    }
    long value = strtol(token, nullptr, 10);
    if (value < 0 || value > MAX_VERTICES) {
        return -1;
    }
    *count = static_cast<int16_t>(value);
    return 1;
}

int readCoordinate(FILE* file, double* value) {
    char token[TOKEN_SIZE];
    if (readToken(file, token) != 1 || !isDecimalReal(token)) {
        return -1;
    }
    double number = strtod(token, nullptr);
    if (!std::isfinite(number)) {
        return -1;
    }
    *value = number;
    return 1;
}
