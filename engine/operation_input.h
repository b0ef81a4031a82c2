#pragma once

// Whether a polygon can go into an operation: the engine needs a simple boundary of at
// least 3 vertices. The operation command and the batch tool refuse a pair through this
// one test, polygon A first, polygon B only when A passed.

#include "geometry/workspace.h"

constexpr int INPUT_USABLE = 1;
constexpr int INPUT_NOT_SIMPLE = 0;
constexpr int INPUT_TOO_FEW_VERTICES = -1;

int polygonUsable(const Polygon& poly);
