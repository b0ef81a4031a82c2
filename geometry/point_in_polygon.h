#pragma once

#include "geometry/point.h"
#include "geometry/workspace.h"

// 1 inside, 0 on the boundary, -1 outside.
int pointInPolygon(const Polygon& poly, Point p);
