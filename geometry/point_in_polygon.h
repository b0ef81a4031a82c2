#pragma once

#include "geometry/point.h"
#include "geometry/workspace.h"

// 1 inside, 0 on the boundary, -1 outside.
int pointInPolygon(const Polygon& poly, Point p);

// The steps of pointInPolygon, for callers that classify many points against one polygon.
// Where the ray from a point ends for this polygon.
double rayEndX(const Polygon& poly);
// 1 when the ray (from the point, horizontal) counts a crossing of edge; the edge's boundary
// test is not part of it.
int rayCountsEdge(Segment ray, Segment edge);
