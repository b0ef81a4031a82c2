#include "engine/snapping.h"

#include <algorithm>
#include <cmath>

#include "engine/height_bands.h"
#include "geometry/point.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

// A vertex this close to where it would go is there already: moving it would only shift it
// by rounding, round after round.
constexpr double PLACED_DISTANCE = 1e-12;

namespace {

double distanceBetween(Point p, Point q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

Point vertexOf(const Polygon& poly, int i) {
    return {poly.x[i], poly.y[i]};
}

}  // namespace

namespace {

void fileTarget(const Polygon& poly, double widening, SnapTarget* target) {
    target->poly = &poly;
    target->vertexReach = VERTEX_SNAP_DISTANCE * widening;
    target->sideDistance = SIDE_SNAP_DISTANCE * widening;
    double bottom = poly.y[0];
    double top = poly.y[0];
    for (int i = 1; i < poly.count; i++) {
        bottom = std::min(bottom, poly.y[i]);
        top = std::max(top, poly.y[i]);
    }
    const double reach = 2 * target->sideDistance;
    target->bands = heightBands(bottom - reach, top + reach, SNAP_BANDS);
    std::fill(target->sideCount, target->sideCount + SNAP_BANDS, 0);
    std::fill(target->vertexCount, target->vertexCount + SNAP_BANDS, 0);
    for (int i = 0; i < poly.count; i++) {
        const int j = (i + 1) % poly.count;
        const Box box = segmentBox({poly.x[i], poly.y[i], poly.x[j], poly.y[j]});
        target->sideReach[i] = {box.minX - reach, box.maxX + reach, box.minY - reach,
                                box.maxY + reach};
        const int last = bandOf(target->bands, std::max(poly.y[i], poly.y[j]) + reach);
        for (int b = bandOf(target->bands, std::min(poly.y[i], poly.y[j]) - reach); b <= last;
             b++) {
            target->sides[b][target->sideCount[b]++] = static_cast<uint8_t>(i);
        }
        const int highest = bandOf(target->bands, poly.y[i] + reach);
        for (int b = bandOf(target->bands, poly.y[i] - reach); b <= highest; b++) {
            target->vertices[b][target->vertexCount[b]++] = static_cast<uint8_t>(i);
        }
    }
}

// The nearest vertex of target within VERTEX_SNAP_DISTANCE of v: 1 and *to, or 0.
int nearVertex(Point v, const SnapTarget& filed, Point* to) {
    const Polygon& target = *filed.poly;
    const int band = bandOf(filed.bands, v.y);
    double best = filed.vertexReach * filed.vertexReach;
    int found = 0;
    for (int k = 0; k < filed.vertexCount[band]; k++) {
        const int i = filed.vertices[band][k];
        const double dx = target.x[i] - v.x;
        const double dy = target.y[i] - v.y;
        const double squared = dx * dx + dy * dy;
        if (squared <= best) {
            best = squared;
            *to = vertexOf(target, i);
            found = 1;
        }
    }
    return found;
}

// The nearest foot of v on a side of target within SIDE_SNAP_DISTANCE: 1 and *to, or 0. A
// foot within VERTEX_SNAP_DISTANCE of an end of its side gives way to that end: a point left
// that close to a vertex of the other polygon would be the same point as it in one list and
// another point in the other.
int nearSide(Point v, const SnapTarget& filed, Point* to) {
    const Polygon& target = *filed.poly;
    const int band = bandOf(filed.bands, v.y);
    double best = INFINITY;
    for (int k = 0; k < filed.sideCount[band]; k++) {
        const int i = filed.sides[band][k];
        const Box& box = filed.sideReach[i];
        if (v.x < box.minX || v.x > box.maxX || v.y < box.minY || v.y > box.maxY) {
            continue;
        }
        const Point p = vertexOf(target, i);
        const Point q = vertexOf(target, (i + 1) % target.count);
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        const double lengthSquared = dx * dx + dy * dy;
        // The cross product is v's distance from the side's line times the side's length.
        const double cross = (v.x - p.x) * dy - (v.y - p.y) * dx;
        const double reach = filed.sideDistance;
        if (lengthSquared == 0 || cross * cross > reach * reach * lengthSquared) {
            continue;
        }
        const double t = ((v.x - p.x) * dx + (v.y - p.y) * dy) / lengthSquared;
        if (t < 0 || t > 1) {
            continue;
        }
        Point foot = {p.x + t * dx, p.y + t * dy};
        const double d = distanceBetween(v, foot);
        if (d > reach || d >= best) {
            continue;
        }
        best = d;
        for (const Point end : {p, q}) {
            if (distanceBetween(foot, end) <= filed.vertexReach) {
                foot = end;
            }
        }
        *to = foot;
    }
    return best < INFINITY;
}

// Moves the vertices of poly that lie close to target, a vertex of target taking precedence
// over a side. A vertex moves once at most: moved again as target moves under it, a pair of
// vertices near each other's sides would push each other along, round after round.
// Returns how many moved.
int snapOnto(Polygon* poly, const Polygon& given, const Polygon& target, double widening,
             SnapTarget* filedTarget) {
    fileTarget(target, widening, filedTarget);
    const SnapTarget& filed = *filedTarget;
    int moved = 0;
    for (int i = 0; i < poly->count; i++) {
        const Point v = vertexOf(*poly, i);
        Point to;
        if (v.x != given.x[i] || v.y != given.y[i] ||
            (!nearVertex(v, filed, &to) && !nearSide(v, filed, &to))) {
            continue;
        }
        if (distanceBetween(v, to) <= PLACED_DISTANCE) {
            continue;
        }
        poly->x[i] = to.x;
        poly->y[i] = to.y;
        moved++;
    }
    return moved;
}

int vertexMoved(const Polygon& poly, const Polygon& given, int i) {
    return poly.x[i] != given.x[i] || poly.y[i] != given.y[i];
}

// Two vertices of one polygon snapped together, or a side brought against another, leave a
// polygon the engine cannot take. The given polygon is simple, so only what moved can have
// made it otherwise: a moved vertex at another's place, a side with a moved end meeting a
// side that does not follow or precede it (the pairs isSimple tests).
int usableCopy(const Polygon& poly, const Polygon& given) {
    const int n = poly.count;
    for (int i = 0; i < n; i++) {
        if (!vertexMoved(poly, given, i)) {
            continue;
        }
        for (int j = 0; j < n; j++) {
            if (j != i && samePoint(poly.x[i], poly.y[i], poly.x[j], poly.y[j])) {
                return 0;
            }
        }
    }
    Segment out;
    for (int i = 0; i < n; i++) {
        const int i2 = (i + 1) % n;
        if (!vertexMoved(poly, given, i) && !vertexMoved(poly, given, i2)) {
            continue;
        }
        const Segment side = {poly.x[i], poly.y[i], poly.x[i2], poly.y[i2]};
        for (int j = 0; j < n; j++) {
            const int j2 = (j + 1) % n;
            if (j == i || j2 == i || i2 == j) {
                continue;
            }
            const Segment other = {poly.x[j], poly.y[j], poly.x[j2], poly.y[j2]};
            if (segmentIntersection(&out, std::min(i, j) == i ? side : other,
                                    std::min(i, j) == i ? other : side) != 0) {
                return 0;
            }
        }
    }
    return 1;
}

}  // namespace

int snapPair(const Polygon& a, const Polygon& b, Polygon* snappedA, Polygon* snappedB,
             SnapTarget* target, double widening) {
    *snappedA = a;
    *snappedB = b;
    for (int round = 0; round < SNAP_ROUNDS; round++) {
        const int moved = snapOnto(snappedB, b, *snappedA, widening, target) +
                          snapOnto(snappedA, a, *snappedB, widening, target);
        if (moved == 0) {
            break;
        }
    }
    return usableCopy(*snappedA, a) && usableCopy(*snappedB, b);
}
