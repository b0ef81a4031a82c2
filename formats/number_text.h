#pragma once

// Coordinates as text: the shortest decimal form that reads back to the same double
// (std::to_chars), so 0.1 is written "0.1" and every output can be fed back exactly.

#include <string>

#include "geometry/point.h"

void appendNumber(std::string* text, double value);
// "x y", the form of a WKT position and of the tool's messages.
void appendPosition(std::string* text, Point point);
