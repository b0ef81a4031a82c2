#pragma once

// Whole-polygon operations: sense of the boundary, area, reversal, simplicity.

#include "geometry/workspace.h"

// 1 counter-clockwise at the leftmost vertex (y up), -1 clockwise, 0 fewer than 3 vertices.
int orientation(const Polygon& poly);
// Twice the area the boundary encloses, positive when it runs counter-clockwise (y up);
// the lobes of a boundary that touches itself add up with their own senses.
double twiceSignedArea(const Polygon& poly);
// New vertex i is old vertex count - 1 - i.
void reversePolygon(Polygon* poly);
// 1 when no two edges that are not consecutive along the boundary meet, else 0.
int isSimple(const Polygon& poly);
// The polygon with every vertex at the same point (samePoint) as the one kept before it
// dropped, the last also against the first: a side shorter than the tolerance has its two ends
// at one point for every step, which then cannot tell the two apart.
Polygon withoutRepeatedVertices(const Polygon& poly);
