#pragma once

// Whether a polygon can go into an operation: the engine needs a simple boundary of 3 to
// MAX_VERTICES vertices. The operation command and the batch tool refuse a pair through
// this one test, polygon A first, polygon B only when A passed.

#include "geometry/workspace.h"

constexpr int INPUT_USABLE = 1;
constexpr int INPUT_NOT_SIMPLE = 0;
constexpr int INPUT_BAD_COUNT = -1;  // fewer than 3 vertices (or a count past the record)

int polygonUsable(const Polygon& poly);
