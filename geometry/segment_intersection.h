#pragma once

// Where two segments meet, within the kernel's tolerance.

#include "geometry/point.h"

// -1 parallel (out untouched), 0 the lines cross outside a segment (out untouched),
// 1 they cross: *out is the crossing point, computed on a.
int lineIntersection(Point* out, Segment a, Segment b);

// 0 no meeting (out untouched); 1 one point q, *out = (q, q); 2 a shared collinear
// stretch, *out = its two end points in the order they were found.
int segmentIntersection(Segment* out, Segment a, Segment b);
