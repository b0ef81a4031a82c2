#pragma once

// Shapes as the scripts pass them to the engine and take them back: one array of doubles.
// A shape is its part count, then each part as its ring count (the outer ring first, then its
// holes), then each ring as its vertex count and its x y pairs. A pair is A's shape, then B's.

#include <cstddef>
#include <span>
#include <vector>

#include "formats/shape.h"

// false when the numbers end early or a count is no whole number in range.
bool readShapeBuffer(std::span<const double> buffer, size_t* at, Shape* shape);
bool readPairBuffer(std::span<const double> buffer, ShapePair* pair);

void appendShapeBuffer(std::vector<double>* buffer, const Shape& shape);
