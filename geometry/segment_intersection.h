#pragma once

// Where two segments meet, within the kernel's tolerance.

#include <algorithm>

#include "geometry/point.h"
#include "geometry/tolerance.h"

// -1 parallel (out untouched), 0 the lines cross outside a segment (out untouched),
// 1 they cross: *out is the crossing point, computed on a.
inline int lineIntersection(Point* out, Segment a, Segment b);

// 0 no meeting (out untouched); 1 one point q, *out = (q, q); 2 a shared collinear
// stretch, *out = its two end points in the order they were found.
inline int segmentIntersection(Segment* out, Segment a, Segment b);

// The two with their tests given: cross(out, a, b) as lineIntersection, and parallel(d, d1x,
// d1y, d2x, d2y) the parallel test on the cross product d of the directions d1 and d2;
// onSegment(p, s, t) as pointOnSegment. For a caller that measures the tolerance otherwise.
template <typename Parallel>
inline int linesCross(Point* out, Segment a, Segment b, Parallel parallel);
template <typename Cross, typename OnSegment>
inline int segmentsMeeting(Segment* out, Segment a, Segment b, Cross cross, OnSegment onSegment);
// segmentsMeeting after its first test, for a pair whose boxes are known not to lie apart.
template <typename Cross, typename OnSegment>
inline int boxedSegmentsMeeting(Segment* out, Segment a, Segment b, Cross cross,
                                OnSegment onSegment);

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

// On the path of every pair of edges and every ray crossing, so defined here to be inlined.

inline Box segmentBox(Segment s) {
    return {std::min(s.x1, s.x2), std::max(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.y1, s.y2)};
}

inline int boxesApart(const Box& a, const Box& b) {
    return clearlyGreater(b.minX, a.maxX) || clearlyGreater(a.minX, b.maxX) ||
           clearlyGreater(b.minY, a.maxY) || clearlyGreater(a.minY, b.maxY);
}

template <typename Parallel>
inline int linesCross(Point* out, Segment a, Segment b, Parallel parallel) {
    double d1x = a.x2 - a.x1;
    double d1y = a.y2 - a.y1;
    double d2x = b.x2 - b.x1;
    double d2y = b.y2 - b.y1;
    double ex = b.x1 - a.x1;
    double ey = b.y1 - a.y1;
    double d = d2x * d1y - d2y * d1x;
    if (parallel(d, d1x, d1y, d2x, d2y)) {
        return -1;
    }
    double r = 1.0 / d;
    double s = (d2x * ey - d2y * ex) * r;
    if (clearlyGreater(0.0, s) || clearlyGreater(s, 1.0)) {
        return 0;
    }
    double u = (d1x * ey - d1y * ex) * r;
    if (clearlyGreater(0.0, u) || clearlyGreater(u, 1.0)) {
        return 0;
    }
    out->x = a.x1 + d1x * s;
    out->y = a.y1 + d1y * s;
    return 1;
}

inline int lineIntersection(Point* out, Segment a, Segment b) {
    // The test is absolute: segments whose lengths multiply to less than EPSILON count as
    // parallel whatever their angle, and the collinear path of the caller takes them.
    return linesCross(
        out, a, b, [](double d, double, double, double, double) { return std::fabs(d) < EPSILON; });
}

template <typename Cross, typename OnSegment>
inline int segmentsMeeting(Segment* out, Segment a, Segment b, Cross cross, OnSegment onSegment) {
    // Boxes apart by no more than EPSILON still go on to the exact test.
    if (boxesApart(segmentBox(a), segmentBox(b))) {
        return 0;
    }
    return boxedSegmentsMeeting(out, a, b, cross, onSegment);
}

template <typename Cross, typename OnSegment>
inline int boxedSegmentsMeeting(Segment* out, Segment a, Segment b, Cross cross,
                                OnSegment onSegment) {
    Point p;
    int k = cross(&p, a, b);
    if (k == 0) {
        return 0;
    }
    if (k == 1) {
        *out = {p.x, p.y, p.x, p.y};
        return 1;
    }
    // Parallel: the shared stretch, if any, ends at endpoints lying on the other segment.
    // a's endpoints are tried first, and the order found is the order returned.
    const Point candidates[4] = {segmentStart(a), segmentEnd(a), segmentStart(b), segmentEnd(b)};
    const Segment* against[4] = {&b, &b, &a, &a};
    Point found[2];
    int count = 0;
    for (int i = 0; i < 4 && count < 2; i++) {
        double unused;
        if (onSegment(candidates[i], *against[i], &unused)) {
            found[count++] = candidates[i];
        }
    }
    if (count == 0) {
        return 0;
    }
    if (count == 1) {
        found[1] = found[0];
    }
    *out = {found[0].x, found[0].y, found[1].x, found[1].y};
    return count;
}

inline int segmentIntersection(Segment* out, Segment a, Segment b) {
    return segmentsMeeting(out, a, b, lineIntersection, pointOnSegment);
}
