#include "geometry/point_in_polygon.h"

#include <algorithm>

#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

// Where the ray from the point ends. Polygons in the unit square keep the ray to x = 1.1 that
// every decision was tuned on (its length enters the parallel test of the crossing). Keyboard
// and file entry accept larger coordinates, and a ray that stopped short of an edge would miss
// its crossing, so then the ray runs past the polygon's largest x by the same margin.
double rayEndX(const Polygon& poly) {
    double maxX = 1.0;
    for (int i = 0; i < poly.count; i++) {
        maxX = std::max(maxX, poly.x[i]);
    }
    return maxX > 1.0 ? maxX + 0.1 : 1.1;
}

int pointInPolygon(const Polygon& poly, Point p) {
    const Segment ray = {p.x, p.y, rayEndX(poly), p.y};
    const int n = poly.count;
    int crossings = 0;
    for (int i = 0; i < n; i++) {
        const int j = i + 1 < n ? i + 1 : 0;
        const Segment edge = {poly.x[i], poly.y[i], poly.x[j], poly.y[j]};
        double unused;
        if (pointOnSegment(p, edge, &unused)) {
            return 0;
        }
        crossings += rayCountsEdge(ray, edge);
    }
    return crossings % 2 == 1 ? 1 : -1;
}
