#pragma once

// Whole-polygon operations: sense of the boundary, reversal, simplicity.

#include "geometry/workspace.h"

// 1 counter-clockwise at the leftmost vertex (y up), -1 clockwise, 0 fewer than 3 vertices.
int orientation(const Polygon& poly);
// New vertex i is old vertex count - 1 - i.
void reversePolygon(Polygon* poly);
// 1 when no two edges that are not consecutive along the boundary meet, else 0.
int isSimple(const Polygon& poly);
