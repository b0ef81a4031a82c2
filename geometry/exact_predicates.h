#pragma once

// Signs computed exactly, without the tolerance: for checking a result against its operands,
// where the tolerant tests are what is being checked.

#include "geometry/point.h"

// The sign of the cross product (b - a) x (c - a): 1 when c lies left of the line from a to
// b, -1 right of it, 0 on it. Exact for every finite input whose products neither overflow nor
// underflow.
int orientationSign(Point a, Point b, Point c);

// 1 when the two segments cross at one point interior to both, exactly.
int segmentsCrossProperly(Point a1, Point a2, Point b1, Point b2);

// Where p lies against a closed ring of count vertices, exactly: 1 inside, -1 outside,
// 0 on its boundary.
int exactPointInRing(const Point* ring, int count, Point p);
// The same for a ring given as two coordinate arrays.
int exactPointInRing(const double* x, const double* y, int count, Point p);
