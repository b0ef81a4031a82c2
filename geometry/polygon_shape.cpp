#include "geometry/polygon_shape.h"

#include <algorithm>

#include "geometry/point.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

namespace {

// The vertex with the smallest x, compared exactly; the lowest index wins a tie.
int leftmostVertex(const Polygon& poly) {
    int k = 0;
    for (int i = 1; i < poly.count; i++) {
        if (poly.x[i] < poly.x[k]) {
            k = i;
        }
    }
    return k;
}

// The leftmost point may occur more than once; the occurrence whose predecessor lies furthest
// left shows the sense of the outer boundary. Returns that predecessor's index.
int predecessorOfLeftmost(const Polygon& poly, int k) {
    const int n = poly.count;
    int prev = k == 0 ? n - 1 : k - 1;
    for (int i = 0; i < n - 1; i++) {
        if (poly.x[i + 1] == poly.x[k] && poly.y[i + 1] == poly.y[k] && poly.x[i] < poly.x[prev]) {
            prev = i;
        }
    }
    return prev;
}

// Sense of the corner P -> K -> N at the leftmost point K, from its two neighbours.
int cornerSense(Point prev, Point k, Point next) {
    if (nearlyEqual(prev.x, k.x)) {
        return clearlyGreater(prev.y, k.y) ? 1 : -1;
    }
    if (nearlyEqual(k.x, next.x)) {
        return clearlyGreater(k.y, next.y) ? 1 : -1;
    }
    double slopePrev = (prev.y - k.y) / (prev.x - k.x);
    double slopeNext = (k.y - next.y) / (k.x - next.x);
    return clearlyGreater(slopePrev, slopeNext) ? 1 : -1;
}

// 1 when some edge other than those starting at skip[] runs along the vertical line through k
// and passes k strictly: the boundary touches itself there, and the corner's sense is inverted.
int touchesAtLeftmost(const Polygon& poly, Point k, const int skip[3]) {
    const int n = poly.count;
    for (int i = 0; i < n; i++) {
        if (i == skip[0] || i == skip[1] || i == skip[2]) {
            continue;
        }
        const int j = i + 1 < n ? i + 1 : 0;
        if (!nearlyEqual(poly.x[i], k.x) || !nearlyEqual(poly.x[j], k.x)) {
            continue;
        }
        if ((clearlyGreater(k.y, poly.y[i]) && clearlyGreater(poly.y[j], k.y)) ||
            (clearlyGreater(k.y, poly.y[j]) && clearlyGreater(poly.y[i], k.y))) {
            return 1;
        }
    }
    return 0;
}

}  // namespace

int orientation(const Polygon& poly) {
    const int n = poly.count;
    if (n <= 2) {
        return 0;
    }
    const int k = leftmostVertex(poly);
    const int prev = predecessorOfLeftmost(poly, k);
    const int a = (prev + 1) % n;
    const int b = (a + 1) % n;
    const Point leftmost = {poly.x[k], poly.y[k]};
    const int sign = cornerSense({poly.x[prev], poly.y[prev]}, leftmost, {poly.x[b], poly.y[b]});
    const int skip[3] = {prev, a, b};
    return touchesAtLeftmost(poly, leftmost, skip) ? -sign : sign;
}

void reversePolygon(Polygon* poly) {
    std::reverse(poly->x, poly->x + poly->count);
    std::reverse(poly->y, poly->y + poly->count);
}

double twiceSignedArea(const Polygon& poly) {
    double twice = 0;
    for (int i = 0; i < poly.count; i++) {
        const int j = (i + 1) % poly.count;
        twice += poly.x[i] * poly.y[j] - poly.x[j] * poly.y[i];
    }
    return twice;
}

int isSimple(const Polygon& poly) {
    const int n = poly.count;
    Segment edges[MAX_VERTICES];
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        edges[i] = {poly.x[i], poly.y[i], poly.x[j], poly.y[j]};
    }
    // Every pair of edges that are not consecutive along the boundary, once, the lower
    // first. Edge 0 and the last edge are consecutive, so edge 0 stops one short.
    Segment out;
    for (int i = 0; i < n - 2; i++) {
        const int lastJ = i == 0 ? n - 2 : n - 1;
        for (int j = i + 2; j <= lastJ; j++) {
            if (segmentIntersection(&out, edges[i], edges[j]) != 0) {
                return 0;
            }
        }
    }
    return 1;
}

Polygon withoutRepeatedVertices(const Polygon& poly) {
    Polygon kept = poly;
    int16_t n = 0;
    for (int i = 0; i < poly.count; i++) {
        if (n > 0 && samePoint(kept.x[n - 1], kept.y[n - 1], poly.x[i], poly.y[i])) {
            continue;
        }
        kept.x[n] = poly.x[i];
        kept.y[n] = poly.y[i];
        n++;
    }
    while (n > 1 && samePoint(kept.x[n - 1], kept.y[n - 1], kept.x[0], kept.y[0])) {
        n--;
    }
    kept.count = n;
    return kept;
}
