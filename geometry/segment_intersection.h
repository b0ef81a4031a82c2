#pragma once

// Where two segments meet, within the kernel's tolerance.

#include <algorithm>

#include "geometry/point.h"
#include "geometry/tolerance.h"

// -1 parallel (out untouched), 0 the lines cross outside a segment (out untouched),
// 1 they cross: *out is the crossing point, computed on a.
int lineIntersection(Point* out, Segment a, Segment b);

// 0 no meeting (out untouched); 1 one point q, *out = (q, q); 2 a shared collinear
// stretch, *out = its two end points in the order they were found.
int segmentIntersection(Segment* out, Segment a, Segment b);

// A segment's bounding box. segmentIntersection starts by rejecting a pair whose boxes lie
// apart; a caller that tests one segment against many can keep the boxes and reject first.
struct Box {
    double minX;
    double maxX;
    double minY;
    double maxY;
};

inline Box segmentBox(Segment s);
// 1 when the boxes are more than EPSILON apart, which no meeting point can bridge.
inline int boxesApart(const Box& a, const Box& b);

// On the path of every pair of edges, so defined here to be inlined.

inline Box segmentBox(Segment s) {
    return {std::min(s.x1, s.x2), std::max(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.y1, s.y2)};
}

inline int boxesApart(const Box& a, const Box& b) {
    return clearlyGreater(b.minX, a.maxX) || clearlyGreater(a.minX, b.maxX) ||
           clearlyGreater(b.minY, a.maxY) || clearlyGreater(a.minY, b.maxY);
}
