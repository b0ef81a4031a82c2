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

// Whether the horizontal ray counts edge (its box given) as segmentIntersection and the vertex
// rule would decide, where that is known without them: 1 it counts, 0 it does not, -1 not
// known. The crossing's parameter along the ray is the quotient of the same two products as
// segmentIntersection forms, over the same divisor; compared with a multiple of the divisor
// twice or half the tolerance away, the quotient is on a known side of the tolerance whatever
// its rounding, and so is a numerator that strays, by rounding, from the one
// segmentIntersection computes by far less than a millionth of the divisor. When the parameter
// is at or past 0 and the ray's height lies within the edge's stretch of y, so is the
// parameter along the edge, and the crossing lies on the ray's height. The parallel test is
// segmentIntersection's own, on the same product, as the ray has no extent in y; products below
// 1e200 leave no term to overflow. The ray runs towards larger x and past the edge's end, and
// the pair has passed the quick rejection of rayCountsBoxedEdge, as segmentIntersection's own
// test of their boxes would pass it.
inline int rayCrossingKnown(Segment ray, Segment edge, const Box& box) {
    if (ray.y2 != ray.y1 || !(ray.x1 < ray.x2) || box.maxX > ray.x2) {
        return -1;
    }
    const double divisor = (edge.y2 - edge.y1) * (ray.x2 - ray.x1);
    const double size = std::fabs(divisor);
    const double along = (edge.x2 - edge.x1) * (edge.y1 - ray.y1);
    const double across = (edge.y2 - edge.y1) * (edge.x1 - ray.x1);
    if (!(size >= EPSILON && size <= 1e200 && std::fabs(along) + std::fabs(across) <= 1e6 * size)) {
        return -1;
    }
    // The parameter along the ray times size.
    const double ahead = divisor > 0 ? across - along : along - across;
    if (ahead < -2 * EPSILON * size) {
        return 0;
    }
    if (ahead >= -0.5 * EPSILON * size && box.minY < ray.y1 && ray.y1 <= box.maxY &&
        !nearlyEqual(ray.y1, box.minY)) {
        return 1;
    }
    return -1;
}

inline int rayCountsBoxedEdge(Segment ray, Segment edge, const Box& box) {
    if (clearlyGreater(ray.x1, box.maxX) || clearlyGreater(ray.y1, box.maxY) ||
        clearlyGreater(box.minY, ray.y1)) {
        return 0;
    }
    const int known = rayCrossingKnown(ray, edge, box);
    if (known >= 0) {
        return known;
    }
    Segment out;
    if (segmentIntersection(&out, ray, edge) == 0) {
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
