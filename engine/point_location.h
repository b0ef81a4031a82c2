#pragma once

// pointInPolygon with a short cut for points far from the polygon. The classification
// tests every edge, and most of the engine's time goes there; a point beyond the polygon's
// box, widened by the band in which the point-on-segment test still accepts a point, is
// outside without a test, which is exactly what the full test answers for it.

#include <cstdint>

#include "geometry/point.h"
#include "geometry/workspace.h"

// Right, upper and lower limits: a point past any of them is outside the polygon.
struct OutsideLimits {
    double right;
    double top;
    double bottom;
};

OutsideLimits outsideLimits(const Polygon& poly);

// 1 inside, 0 on the boundary, -1 outside, as pointInPolygon(poly, p).
int16_t locatePoint(const Polygon& poly, const OutsideLimits& limits, Point p);
