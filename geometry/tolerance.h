#pragma once

// The one absolute tolerance of every geometric decision, the comparisons that apply it
// and the point predicates built on them. Results are 1 (yes) or 0 (no).

#include "geometry/point.h"

constexpr double EPSILON = 1e-7;

int nearlyEqual(double a, double b);           // |a - b| < EPSILON
int clearlyGreater(double a, double b);        // a - b > EPSILON
int greaterOrNearlyEqual(double a, double b);  // clearlyGreater + nearlyEqual
int samePoint(double x1, double y1, double x2, double y2);
// Cross product of (P0 - P1) and (P0 - P2) within EPSILON, inclusive.
int collinear(double x0, double y0, double x1, double y1, double x2, double y2);
// 1 when p lies on s; writes p's parameter into *t whenever the line test passes on a
// segment of non-zero length, even when the range test then fails.
int pointOnSegment(Point p, Segment s, double* t);
