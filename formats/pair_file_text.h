#pragma once

// The polygon data file of the program, read from text without its limits: A's vertex count,
// its x values, its y values, then the same for B; numbers separated by blanks, tabs or line
// ends in any mix, and anything after B's last y value ignored (poly.dat holds more pairs).

#include <string>
#include <string_view>

#include "formats/shape.h"

// true with the pair in *pair, each operand one ring (or none for a count of 0); false with
// the reason in *problem.
bool readPairFileText(std::string_view text, ShapePair* pair, std::string* problem);

// A finite decimal number that is the whole token: sign, digits, fraction and exponent, each
// optional where the usual notation allows. The WKT reader shares it.
bool parseCoordinate(std::string_view token, double* value);
