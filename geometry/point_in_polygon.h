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

// Called for every edge against every point classified, so defined here to be inlined.

inline int rayCountsEdge(Segment ray, Segment edge) {
    const double lowY = std::min(edge.y1, edge.y2);
    if (clearlyGreater(ray.x1, std::max(edge.x1, edge.x2)) ||
        clearlyGreater(ray.y1, std::max(edge.y1, edge.y2)) || clearlyGreater(lowY, ray.y1)) {
        return 0;
    }
    Segment out;
    if (segmentIntersection(&out, ray, edge) == 0) {
        return 0;
    }
    // A ray through a vertex counts the edge that ends above it, not the one that ends
    // there from below: pass-through vertices count once, minima never, maxima twice.
    if (nearlyEqual(out.y1, lowY) || nearlyEqual(out.y2, lowY)) {
        return 0;
    }
    return 1;
}
