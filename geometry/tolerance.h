#pragma once

// The one absolute tolerance of every geometric decision, the comparisons that apply it
// and the point predicates built on them. Results are 1 (yes) or 0 (no).

#include <cmath>

#include "geometry/point.h"

constexpr double EPSILON = 1e-7;

inline int nearlyEqual(double a, double b);           // |a - b| < EPSILON
inline int clearlyGreater(double a, double b);        // a - b > EPSILON
inline int greaterOrNearlyEqual(double a, double b);  // clearlyGreater + nearlyEqual
inline int samePoint(double x1, double y1, double x2, double y2);
// Cross product of (P0 - P1) and (P0 - P2) within EPSILON, inclusive.
inline int collinear(double x0, double y0, double x1, double y1, double x2, double y2);
// 1 when p lies on s; writes p's parameter into *t whenever the line test passes on a
// segment of non-zero length, even when the range test then fails.
inline int pointOnSegment(Point p, Segment s, double* t);

// The comparisons and the point-on-segment test sit on every path of the engine, so they
// are defined here to be inlined.

inline int nearlyEqual(double a, double b) {
    return std::fabs(a - b) < EPSILON ? 1 : 0;
}

inline int clearlyGreater(double a, double b) {
    return a - b > EPSILON ? 1 : 0;
}

inline int greaterOrNearlyEqual(double a, double b) {
    return clearlyGreater(a, b) + nearlyEqual(a, b);
}

inline int samePoint(double x1, double y1, double x2, double y2) {
    return nearlyEqual(x1, x2) && nearlyEqual(y1, y2) ? 1 : 0;
}

inline int collinear(double x0, double y0, double x1, double y1, double x2, double y2) {
    double cross = (x0 - x1) * (y0 - y2) - (x0 - x2) * (y0 - y1);
    return std::fabs(cross) <= EPSILON ? 1 : 0;
}

inline int pointOnSegment(Point p, Segment s, double* t) {
    double param;
    if (nearlyEqual(s.x1, s.x2)) {
        // Vertical, or of zero length; a zero-length segment has no parameter to give.
        if (!nearlyEqual(p.x, s.x1)) {
            return 0;
        }
        if (nearlyEqual(s.y1, s.y2)) {
            return nearlyEqual(p.y, s.y1);
        }
        param = (p.y - s.y1) / (s.y2 - s.y1);
    } else if (nearlyEqual(s.y1, s.y2)) {
        if (!nearlyEqual(p.y, s.y1)) {
            return 0;
        }
        param = (p.x - s.x1) / (s.x2 - s.x1);
    } else {
        // The cross product is the distance from the line times the segment's length, so
        // short segments accept a wider band; t runs along x even for steep segments.
        if (!nearlyEqual((p.x - s.x1) * (s.y2 - s.y1), (p.y - s.y1) * (s.x2 - s.x1))) {
            return 0;
        }
        param = (p.x - s.x1) / (s.x2 - s.x1);
    }
    // Written before the range test, so that a point on the line beyond an end still
    // tells on which side it lies.
    *t = param;
    return greaterOrNearlyEqual(param, 0.0) && greaterOrNearlyEqual(1.0, param) ? 1 : 0;
}
