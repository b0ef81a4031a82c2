#include "reference_steps.h"

#include <algorithm>

#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

int referencePointInPolygon(const Polygon& poly, Point p) {
    double maxX = 1.0;
    for (int i = 0; i < poly.count; i++) {
        maxX = std::max(maxX, poly.x[i]);
    }
    const Segment ray = {p.x, p.y, maxX > 1.0 ? maxX + 0.1 : 1.1, p.y};
    const int n = poly.count;
    int crossings = 0;
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        const Segment edge = {poly.x[i], poly.y[i], poly.x[j], poly.y[j]};
        double unused;
        if (pointOnSegment(p, edge, &unused) == 1) {
            return 0;
        }
        const double lowY = std::min(edge.y1, edge.y2);
        if (clearlyGreater(p.x, std::max(edge.x1, edge.x2)) ||
            clearlyGreater(p.y, std::max(edge.y1, edge.y2)) || clearlyGreater(lowY, p.y)) {
            continue;
        }
        Segment out;
        if (segmentIntersection(&out, ray, edge) == 0) {
            continue;
        }
        if (nearlyEqual(out.y1, lowY) || nearlyEqual(out.y2, lowY)) {
            continue;
        }
        crossings++;
    }
    return crossings % 2 == 1 ? 1 : -1;
}
