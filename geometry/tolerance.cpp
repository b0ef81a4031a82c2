#include "geometry/tolerance.h"

int pointOnSegment(Point p, Segment s, double* t) {
    double param;
    if (nearlyEqual(s.x1, s.x2)) {
        // Vertical, or of zero length; a zero-length segment has no parameter to give.
        if (!nearlyEqual(p.x, s.x1)) {
            return 0;
        }
        if (nearlyEqual(s.y1, s.y2)) {
            return nearlyEqual(p.y, s.y1);
        }
        param = (p.y - s.y1) / (s.y2 - s.y1);
    } else if (nearlyEqual(s.y1, s.y2)) {
        if (!nearlyEqual(p.y, s.y1)) {
            return 0;
        }
        param = (p.x - s.x1) / (s.x2 - s.x1);
    } else {
        // The cross product is the distance from the line times the segment's length, so
        // short segments accept a wider band; t runs along x even for steep segments.
        if (!nearlyEqual((p.x - s.x1) * (s.y2 - s.y1), (p.y - s.y1) * (s.x2 - s.x1))) {
            return 0;
        }
        param = (p.x - s.x1) / (s.x2 - s.x1);
    }
    // Written before the range test, so that a point on the line beyond an end still
    // tells on which side it lies.
    *t = param;
    return greaterOrNearlyEqual(param, 0.0) && greaterOrNearlyEqual(1.0, param) ? 1 : 0;
}
