/*
 * Walks a ring edge by edge, joining the last vertex to the first, to sum its signed area or to
 * place a point against it.
 */
#include "formats/ring_geometry.h"

#include <cmath>

#include "geometry/point_in_polygon.h"

double ringTwiceArea(const RingPoints& ring) {
    double sum = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        const Point& p = ring[i];
        const Point& q = ring[(i + 1) % n];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

double distanceToSegment(Point point, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squaredLength = dx * dx + dy * dy;
    // A segment of no length takes t = 0, so the distance is to a. From (5, 4) to the segment (0,
    // 0)-(2, 0), t = 2.5 is cut to 1 and the distance is 5.
    double t =
        squaredLength > 0 ? ((point.x - a.x) * dx + (point.y - a.y) * dy) / squaredLength : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double ex = point.x - (a.x + t * dx);
    const double ey = point.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

int ringLocation(const RingPoints& ring, Point point, double tolerance) {
    int crossings = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % n];
        // One edge within tolerance settles the answer, whatever was counted before it.
        if (distanceToSegment(point, a, b) <= tolerance) {
            return 0;
        }
        crossings += halfOpenCrossing(point, Segment{a.x, a.y, b.x, b.y});
    }
    return crossings % 2 == 1 ? 1 : -1;
}
