#include "bench_pairs.h"

#include <algorithm>
#include <cmath>

#include "geometry/polygon_shape.h"
#include "tests/support/seeded_random.h"

namespace {

struct Corner {
    double x;
    double y;
    double weight;  // how densely the side that starts here takes points
};

constexpr int CORNERS = 8;
// Both counter-clockwise. The sides that form the union's outline take no points or few,
// the sides that end up in its holes or inside the other bracket the most.
constexpr Corner bracketA[CORNERS] = {{0.2, 0.2, 0}, {0.3, 0.2, 1}, {0.3, 0.7, 3}, {0.5, 0.7, 1},
                                      {0.5, 0.2, 0}, {0.6, 0.2, 1}, {0.6, 0.8, 0}, {0.2, 0.8, 1}};
constexpr Corner bracketB[CORNERS] = {{0.1, 0.3, 1}, {0.85, 0.3, 0}, {0.85, 0.6, 1}, {0.1, 0.6, 0},
                                      {0.1, 0.5, 1}, {0.75, 0.5, 3}, {0.75, 0.4, 1}, {0.1, 0.4, 0}};

// Spreads the points over the sides by length and weight; each side bows out
// by a small arc (to the right of its direction, outward for a counter-clockwise outline).
void bracket(const Corner (&corners)[CORNERS], int vertices, Polygon* poly) {
    double length[CORNERS];
    double total = 0;
    for (int i = 0; i < CORNERS; i++) {
        const Corner& p = corners[i];
        const Corner& q = corners[(i + 1) % CORNERS];
        length[i] = std::hypot(q.x - p.x, q.y - p.y);
        total += p.weight * length[i];
    }
    const int extra = vertices - CORNERS;
    double cumulative = 0;
    int placed = 0;
    poly->count = 0;
    for (int i = 0; i < CORNERS; i++) {
        const Corner& p = corners[i];
        const Corner& q = corners[(i + 1) % CORNERS];
        cumulative += extra * p.weight * length[i] / total;
        int points = static_cast<int>(std::lround(cumulative)) - placed;
        placed += points;
        double dx = q.x - p.x;
        double dy = q.y - p.y;
        poly->x[poly->count] = p.x;
        poly->y[poly->count] = p.y;
        poly->count++;
        for (int k = 1; k <= points; k++) {
            double t = static_cast<double>(k) / (points + 1);
            double bow = 0.004 * std::sin(M_PI * t);
            poly->x[poly->count] = p.x + t * dx + bow * dy / length[i];
            poly->y[poly->count] = p.y + t * dy - bow * dx / length[i];
            poly->count++;
        }
    }
}

// Turns the polygon by `angle` about the middle of the unit square, then moves it by
// (dx, dy). The brackets reach at most 0.43 from the middle, so small turns and shifts keep
// them inside the square.
void place(Polygon* poly, double angle, double dx, double dy) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < poly->count; i++) {
        double x = poly->x[i] - 0.5;
        double y = poly->y[i] - 0.5;
        poly->x[i] = 0.5 + c * x - s * y + dx;
        poly->y[i] = 0.5 + s * x + c * y + dy;
    }
}

PolygonPair bracketPair(int vertices, Random* random) {
    PolygonPair pair;
    bracket(bracketA, vertices, &pair.a);
    bracket(bracketB, vertices, &pair.b);
    const double angle = random->uniform(-0.12, 0.12);
    place(&pair.a, angle, 0, 0);
    place(&pair.b, angle, random->uniform(-0.02, 0.02), random->uniform(-0.02, 0.02));
    return pair;
}

// One angle in each of `vertices` equal sectors keeps the vertices in order around the
// centre, so the polygon is star-shaped about it and simple; the radii stay clear of the
// square's sides.
Polygon star(int vertices, double cx, double cy, Random* random) {
    Polygon poly = {};
    const double reach = std::min(std::min(cx, 1 - cx), std::min(cy, 1 - cy)) - 0.01;
    const double phase = random->uniform(0, 2 * M_PI);
    poly.count = static_cast<int16_t>(vertices);
    for (int i = 0; i < vertices; i++) {
        double angle = phase + 2 * M_PI * (i + random->uniform(0.05, 0.95)) / vertices;
        double r = reach * random->uniform(0.45, 1.0);
        poly.x[i] = cx + r * std::cos(angle);
        poly.y[i] = cy + r * std::sin(angle);
    }
    return poly;
}

PolygonPair starPair(int vertices, Random* random) {
    for (;;) {
        double cx = random->uniform(0.4, 0.6);
        double cy = random->uniform(0.4, 0.6);
        double turn = random->uniform(0, 2 * M_PI);
        double apart = random->uniform(0.05, 0.12);
        PolygonPair pair = {
            star(vertices, cx - apart * std::cos(turn), cy - apart * std::sin(turn), random),
            star(vertices, cx + apart * std::cos(turn), cy + apart * std::sin(turn), random)};
        // Star-shaped is simple in exact arithmetic; a spike thin enough for the tolerance
        // to see its sides meet is drawn again, as the program would refuse it.
        if (isSimple(pair.a) && isSimple(pair.b)) {
            return pair;
        }
    }
}

}  // namespace

const char* familyName(PairFamily family) {
    return family == FAMILY_BRACKETS ? "brackets" : "stars";
}

PolygonPair benchPair(PairFamily family, int vertices, uint64_t seed) {
    Random random = {seed * 1000 + static_cast<uint64_t>(vertices)};
    return family == FAMILY_BRACKETS ? bracketPair(vertices, &random) : starPair(vertices, &random);
}

std::vector<Point> polygonPoints(const Polygon& poly) {
    std::vector<Point> points;
    for (int i = 0; i < poly.count; i++) {
        points.push_back({poly.x[i], poly.y[i]});
    }
    return points;
}

LargePair ringsOf(const PolygonPair& pair) {
    return {polygonPoints(pair.a), polygonPoints(pair.b)};
}
