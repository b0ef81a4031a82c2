#pragma once

// A small, strict reader of Well-Known Text: POLYGON and MULTIPOLYGON, each possibly EMPTY,
// keywords in any case, positions of two finite numbers. Anything else (a Z or M coordinate,
// another geometry type, a missing parenthesis) is refused with the place it was found.

#include <string>
#include <string_view>

#include "formats/shape.h"

// Exactly one geometry, with nothing after it but blanks.
bool readWktShape(std::string_view text, Shape* shape, std::string* problem);
// Exactly two geometries, A then B, separated by blanks.
bool readWktPair(std::string_view text, ShapePair* pair, std::string* problem);
