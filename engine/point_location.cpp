#include "engine/point_location.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_in_polygon.h"
#include "geometry/tolerance.h"

// How far past an edge's box the point-on-segment test can still accept a point. Its
// parameter range reaches EPSILON of the edge's extent beyond either end; across an
// oblique edge the test bounds a cross product, so the band is EPSILON / |dx| wide in y.
// The quick rejection of the ray count gives up at EPSILON past the box, which the same
// margins cover. Doubling them leaves room for rounding.
OutsideLimits outsideLimits(const Polygon& poly) {
    double maxX = poly.x[0];
    double maxY = poly.y[0];
    double minY = poly.y[0];
    double marginX = EPSILON;
    double marginY = EPSILON;
    for (int i = 0; i < poly.count; i++) {
        int j = i + 1 < poly.count ? i + 1 : 0;
        double dx = std::fabs(poly.x[j] - poly.x[i]);
        double dy = std::fabs(poly.y[j] - poly.y[i]);
        maxX = std::max(maxX, poly.x[i]);
        maxY = std::max(maxY, poly.y[i]);
        minY = std::min(minY, poly.y[i]);
        marginX = std::max(marginX, EPSILON * dx);
        double band = EPSILON * std::max(1.0, dy);
        if (!nearlyEqual(poly.x[i], poly.x[j]) && !nearlyEqual(poly.y[i], poly.y[j])) {
            band += EPSILON / dx;
        }
        marginY = std::max(marginY, band);
    }
    return {maxX + 2 * marginX, maxY + 2 * marginY, minY - 2 * marginY};
}

int16_t locatePoint(const Polygon& poly, const OutsideLimits& limits, Point p) {
    if (p.x > limits.right || p.y > limits.top || p.y < limits.bottom) {
        return -1;
    }
    return static_cast<int16_t>(pointInPolygon(poly, p));
}
