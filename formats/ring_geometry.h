#pragma once

// Measures of one ring, its boundary closing from the last vertex back to the first.

#include "formats/shape.h"

// Twice the enclosed area, positive when the ring runs counter-clockwise (y up).
double ringTwiceArea(const RingPoints& ring);
// 1 inside, 0 within tolerance of the boundary, -1 outside; the inside is counted by the
// half-open rule, so every crossing of the boundary counts once.
int ringLocation(const RingPoints& ring, Point point, double tolerance);
// The distance from point to the segment from a to b.
double distanceToSegment(Point point, Point a, Point b);
