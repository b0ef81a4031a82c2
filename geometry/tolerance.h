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
int pointOnSegment(Point p, Segment s, double* t);

// The comparisons sit on every path of the engine, so they are defined here to be inlined.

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
