#include "engine/snapping.h"

#include <algorithm>
#include <cmath>

#include "geometry/point.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"

// A vertex this close to where it would go is there already: moving it would only shift it
// by rounding, round after round.
constexpr double PLACED_DISTANCE = 1e-12;

static double distanceBetween(Point p, Point q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

static Point vertexOf(const Polygon& poly, int i) {
    return {poly.x[i], poly.y[i]};
}

// The nearest vertex of target within VERTEX_SNAP_DISTANCE of v: 1 and *to, or 0.
static int nearVertex(Point v, const Polygon& target, Point* to) {
    double best = VERTEX_SNAP_DISTANCE;
    int found = 0;
    for (int i = 0; i < target.count; i++) {
        const Point w = vertexOf(target, i);
        if (std::fabs(w.x - v.x) > best || std::fabs(w.y - v.y) > best) {
            continue;
        }
        const double d = distanceBetween(v, w);
        if (d <= best) {
            best = d;
            *to = w;
            found = 1;
        }
    }
    return found;
}

// The nearest foot of v on a side of target that v is close to: within SIDE_SNAP_DISTANCE,
// or within ON_SIDE_SNAP_DISTANCE where v lies in the band that the point-on-segment test
// takes for the side's line (a cross product within EPSILON, wider across short sides).
// 1 and *to, or 0.
static int nearSide(Point v, const Polygon& target, Point* to) {
    double best = INFINITY;
    for (int i = 0; i < target.count; i++) {
        const Point p = vertexOf(target, i);
        const Point q = vertexOf(target, (i + 1) % target.count);
        if (v.x < std::min(p.x, q.x) - ON_SIDE_SNAP_DISTANCE ||
            v.x > std::max(p.x, q.x) + ON_SIDE_SNAP_DISTANCE ||
            v.y < std::min(p.y, q.y) - ON_SIDE_SNAP_DISTANCE ||
            v.y > std::max(p.y, q.y) + ON_SIDE_SNAP_DISTANCE) {
            continue;
        }
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        const double lengthSquared = dx * dx + dy * dy;
        if (lengthSquared == 0) {
            continue;
        }
        const double t = ((v.x - p.x) * dx + (v.y - p.y) * dy) / lengthSquared;
        if (t < 0 || t > 1) {
            continue;
        }
        const Point foot = {p.x + t * dx, p.y + t * dy};
        const double d = distanceBetween(v, foot);
        const double cross = (v.x - p.x) * dy - (v.y - p.y) * dx;
        const double reach = nearlyEqual(cross, 0.0) ? ON_SIDE_SNAP_DISTANCE : SIDE_SNAP_DISTANCE;
        if (d <= reach && d < best) {
            best = d;
            *to = foot;
        }
    }
    return best < INFINITY;
}

// Moves the vertices of poly that lie close to target, a vertex of target taking precedence
// over a side. A vertex moves once at most: moved again as target moves under it, a pair of
// vertices near each other's sides would push each other along, round after round.
// Returns how many moved.
static int snapOnto(Polygon* poly, const Polygon& given, const Polygon& target) {
    int moved = 0;
    for (int i = 0; i < poly->count; i++) {
        const Point v = vertexOf(*poly, i);
        Point to;
        if (v.x != given.x[i] || v.y != given.y[i] ||
            (!nearVertex(v, target, &to) && !nearSide(v, target, &to))) {
            continue;
        }
        if (distanceBetween(v, to) <= PLACED_DISTANCE ||
            distanceBetween(v, to) > MAX_SNAP_DISPLACEMENT) {
            continue;
        }
        poly->x[i] = to.x;
        poly->y[i] = to.y;
        moved++;
    }
    return moved;
}

// Two vertices of one polygon snapped together, or a side brought against another, leave a
// polygon the engine cannot take.
static int usableCopy(const Polygon& poly) {
    for (int i = 0; i < poly.count; i++) {
        for (int j = i + 1; j < poly.count; j++) {
            if (samePoint(poly.x[i], poly.y[i], poly.x[j], poly.y[j])) {
                return 0;
            }
        }
    }
    return isSimple(poly);
}

int snapPair(const Polygon& a, const Polygon& b, Polygon* snappedA, Polygon* snappedB) {
    *snappedA = a;
    *snappedB = b;
    for (int round = 0; round < SNAP_ROUNDS; round++) {
        const int moved = snapOnto(snappedB, b, *snappedA) + snapOnto(snappedA, a, *snappedB);
        if (moved == 0) {
            break;
        }
    }
    return usableCopy(*snappedA) && usableCopy(*snappedB);
}
