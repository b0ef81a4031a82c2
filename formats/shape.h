#pragma once

// An operand or a result as the file formats carry it: a list of parts, each an outer ring
// with the holes inside it, as GeoJSON's MultiPolygon and WKT's MULTIPOLYGON hold them. Rings
// keep their vertices as read; a closing vertex that repeats the first is removed only by the
// cleaning (ring_cleaning.h), which says so.

#include <vector>

#include "geometry/point.h"

using RingPoints = std::vector<Point>;

struct ShapePart {
    RingPoints outer;
    std::vector<RingPoints> holes;
};

using Shape = std::vector<ShapePart>;

struct ShapePair {
    Shape a;
    Shape b;
};
