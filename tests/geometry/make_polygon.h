#pragma once

#include <initializer_list>

#include "geometry/point.h"
#include "geometry/workspace.h"

// A polygon from its vertices in boundary order; unused entries are poisoned so that a read
// past count shows.
inline Polygon makePolygon(std::initializer_list<Point> vertices) {
    Polygon poly;
    for (int i = 0; i < MAX_VERTICES; i++) {
        poly.x[i] = -777.0;
        poly.y[i] = -777.0;
    }
    poly.count = 0;
    for (Point v : vertices) {
        poly.x[poly.count] = v.x;
        poly.y[poly.count] = v.y;
        poly.count++;
    }
    return poly;
}
