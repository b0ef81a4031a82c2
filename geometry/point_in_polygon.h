#pragma once

#include <algorithm>

#include "geometry/point.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

// 1 inside, 0 on the boundary, -1 outside.
int pointInPolygon(const Polygon& poly, Point p);

// The steps of pointInPolygon, for callers that classify many points against one polygon.
// Where the ray from a point ends for this polygon.
double rayEndX(const Polygon& poly);
// 1 when the ray (from the point, horizontal) counts a crossing of edge; the edge's boundary
// test is not part of it.
inline int rayCountsEdge(Segment ray, Segment edge);
// The same for an edge whose box (segmentBox) is kept.
inline int rayCountsBoxedEdge(Segment ray, Segment edge, const Box& box);
// 1 when edge has one end strictly above p's height and the other at or below it, and passes
// that height to the right of p: each crossing of a closed boundary counts once, exactly.
inline int halfOpenCrossing(Point p, Segment edge);

// Called for every edge against every point classified, so defined here to be inlined.

// 1 when segmentIntersection is known to find the horizontal ray crossing edge (its box given)
// at a height clear of the edge's lower end, so that the ray counts it; 0 when that is not known.
// The edge lies within the ray's stretch of x and the ray's height within the edge's stretch of y,
// so the crossing's parameter along each is in [0, 1] exactly, and its computed value strays from
// that by some units of rounding of 1: every term of its quotient is at most the divisor's size.
// The parallel test is segmentIntersection's own, on the same product, as the ray has no extent in
// y; products below 1e200 leave no term to overflow.
inline int rayCrossesClearly(Segment ray, Segment edge, const Box& box) {
    if (ray.y2 != ray.y1 || ray.x1 > box.minX || box.maxX > ray.x2 ||
        !(box.minY < ray.y1 && ray.y1 <= box.maxY) || nearlyEqual(ray.y1, box.minY)) {
        return 0;
    }
    const double divisor = std::fabs((edge.y2 - edge.y1) * (ray.x2 - ray.x1));
    return divisor >= EPSILON && divisor <= 1e200;
}

inline int rayCountsBoxedEdge(Segment ray, Segment edge, const Box& box) {
    if (clearlyGreater(ray.x1, box.maxX) || clearlyGreater(ray.y1, box.maxY) ||
        clearlyGreater(box.minY, ray.y1)) {
        return 0;
    }
    if (rayCrossesClearly(ray, edge, box)) {
        return 1;
    }
    // segmentIntersection, on the box kept.
    Segment out;
    if (boxesApart(segmentBox(ray), box) ||
        boxedSegmentsMeeting(&out, ray, edge, lineIntersection, pointOnSegment) == 0) {
        return 0;
    }
    // A ray through a vertex counts the edge that ends above it, not the one that ends
    // there from below: pass-through vertices count once, minima never, maxima twice.
    if (nearlyEqual(out.y1, box.minY) || nearlyEqual(out.y2, box.minY)) {
        return 0;
    }
    return 1;
}

inline int rayCountsEdge(Segment ray, Segment edge) {
    return rayCountsBoxedEdge(ray, edge, segmentBox(edge));
}

inline int halfOpenCrossing(Point p, Segment edge) {
    const bool startAbove = edge.y1 > p.y;
    const bool endAbove = edge.y2 > p.y;
    if (startAbove == endAbove) {
        return 0;
    }
    // Positive when p lies left of the edge as directed; left of an upward edge is left of
    // where it passes p's height.
    const double cross =
        (edge.x2 - edge.x1) * (p.y - edge.y1) - (edge.y2 - edge.y1) * (p.x - edge.x1);
    return endAbove ? cross > 0 : cross < 0;
}
