// The keyboard entry's number parsers on arbitrary lines. Input: one byte for the count
// asked for (from -8 up, past both capacities), then the line.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/entry/number_parsing.h"

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "number parsing fuzz: %s\n", what);
        abort();
    }
}

int cappedCount(int n, int capacity) {
    return n < 0 ? 0 : (n < capacity ? n : capacity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return -1;
    }
    const int asked = static_cast<int>(data[0]) - 8;
    // The line as the line reader hands it over: its own heap block, so a read past the
    // terminator is caught.
    const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);

    const int integers = parseIntegers(asked, line.c_str());
    check(integers >= 0 && integers <= cappedCount(asked, MAX_PARSED_INTEGERS),
          "parseIntegers count out of range");
    for (int i = 0; i < integers; ++i) {
        check(parsedIntegers[i] >= 0, "parseIntegers gave a negative value");
    }

    const int reals = parseReals(asked, line.c_str());
    check(reals >= 0 && reals <= cappedCount(asked, MAX_PARSED_REALS),
          "parseReals count out of range");
    for (int i = 0; i < reals; ++i) {
        check(!std::isnan(parsedReals[i]), "parseReals gave a NaN");
    }
    return 0;
}
