// Families of clean pairs (every side at least 1e-5 long, every vertex at least 1e-5 from its
// polygon's other sides) built the way near-contact faults are hunted: vertices level with far
// vertices, vertex clusters within the tolerance, tiny sides beside long ones, small features
// inside large polygons, shared zig-zag borders shifted by a little, one pair turned through
// many angles; each also as its exact variants (A and B swapped, x and y exchanged, a ring
// reversed, the start rotated). Per family: runs, failures, areas off GEOS's by more than the
// allowance (the two perimeters times the tolerance) and by more than 100 times it, invalid
// rings, and pairs where area(A u B) + area(A n B) differs from area A + area B by more than the
// allowance. No failure, no gross area, no invalid ring is allowed; the rest is printed.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/operation_input.h"
#include "engine/program_operation.h"
#include "geometry/exact_predicates.h"
#include "geometry/polygon_shape.h"
#include "geometry/workspace.h"
#include "result_areas.h"
#include "tests/support/seeded_random.h"

namespace {

struct Tally {
    int runs = 0;
    int failed = 0;
    int offArea = 0;
    int grossArea = 0;
    int invalidRings = 0;
    int identity = 0;
};

Polygon polygonOf(const std::vector<Point>& points) {
    Polygon poly = {};
    poly.count = static_cast<int16_t>(points.size());
    for (size_t i = 0; i < points.size(); i++) {
        poly.x[i] = points[i].x;
        poly.y[i] = points[i].y;
    }
    return poly;
}

double distanceToSide(Point p, Point u, Point v) {
    const double dx = v.x - u.x;
    const double dy = v.y - u.y;
    double t = ((p.x - u.x) * dx + (p.y - u.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (u.x + t * dx), p.y - (u.y + t * dy));
}

// Sides of 1e-5 and more, every vertex 1e-5 or more from the sides not its own.
bool clean(const Polygon& poly) {
    const int n = poly.count;
    for (int i = 0; i < n; i++) {
        const Point u = {poly.x[i], poly.y[i]};
        const Point v = {poly.x[(i + 1) % n], poly.y[(i + 1) % n]};
        if (std::hypot(v.x - u.x, v.y - u.y) < 1e-5) {
            return false;
        }
        for (int k = 0; k < n; k++) {
            if (k == i || k == (i + 1) % n) {
                continue;
            }
            if (distanceToSide({poly.x[k], poly.y[k]}, u, v) < 1e-5) {
                return false;
            }
        }
    }
    return true;
}

// A result ring is valid with at least 3 vertices and no edge crossing another of the result
// deeper than near contact explains (the check's own measure).
bool ringsValid() {
    for (int k = 0; k < resultCount; k++) {
        if (resultPolygons[k].count < 3) {
            return false;
        }
    }
    for (int k = 0; k < resultCount; k++) {
        const Polygon& p = resultPolygons[k];
        for (int m = k; m < resultCount; m++) {
            const Polygon& q = resultPolygons[m];
            for (int i = 0; i < p.count; i++) {
                for (int j = 0; j < q.count; j++) {
                    const Point a1 = {p.x[i], p.y[i]};
                    const Point a2 = {p.x[(i + 1) % p.count], p.y[(i + 1) % p.count]};
                    const Point b1 = {q.x[j], q.y[j]};
                    const Point b2 = {q.x[(j + 1) % q.count], q.y[(j + 1) % q.count]};
                    if (segmentsCrossProperly(a1, a2, b1, b2) &&
                        std::min({distanceToSide(a1, b1, b2), distanceToSide(a2, b1, b2),
                                  distanceToSide(b1, a1, a2), distanceToSide(b2, a1, a2)}) >
                            1.5e-6) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// The four operations on one pair, into the tally.
void runPair(GEOSContextHandle_t geos, const Polygon& a, const Polygon& b, Tally* tally) {
    if (polygonUsable(a) != INPUT_USABLE || polygonUsable(b) != INPUT_USABLE || !clean(a) ||
        !clean(b)) {
        return;
    }
    GEOSGeometry* ga = toGeos(geos, a);
    GEOSGeometry* gb = toGeos(geos, b);
    const double allowance = (perimeter(a) + perimeter(b)) * 1e-7;
    double areas[4] = {0, 0, 0, 0};
    bool answered[4] = {false, false, false, false};
    for (int16_t op = 0; op < 4; op++) {
        polygonA = a;
        polygonB = b;
        tally->runs++;
        runProgramOperation(programEngine(), op);
        if (resultCount < 0) {
            tally->failed++;
            continue;
        }
        answered[op] = true;
        areas[op] = resultArea();
        const double off = std::fabs(areas[op] - geosArea(geos, ga, gb, op));
        tally->offArea += off > allowance;
        tally->grossArea += off > 100 * allowance;
        tally->invalidRings += !ringsValid();
    }
    if (answered[0] && answered[1] &&
        std::fabs(areas[0] + areas[1] - shoelaceArea(a) - shoelaceArea(b)) > allowance) {
        tally->identity++;
    }
    GEOSGeom_destroy_r(geos, ga);
    GEOSGeom_destroy_r(geos, gb);
}

// The pair and its exact variants.
void runVariants(GEOSContextHandle_t geos, const Polygon& a, const Polygon& b, Random* random,
                 Tally* tally) {
    runPair(geos, a, b, tally);
    runPair(geos, b, a, tally);
    auto exchanged = [](Polygon p) {
        for (int i = 0; i < p.count; i++) {
            std::swap(p.x[i], p.y[i]);
        }
        return p;
    };
    runPair(geos, exchanged(a), exchanged(b), tally);
    Polygon reversed = b;
    reversePolygon(&reversed);
    runPair(geos, a, reversed, tally);
    Polygon rotated = a;
    const int shift = random->below(a.count);
    std::rotate(rotated.x, rotated.x + shift, rotated.x + a.count);
    std::rotate(rotated.y, rotated.y + shift, rotated.y + a.count);
    runPair(geos, rotated, b, tally);
}

std::vector<Point> star(Random* random, int n, double cx, double cy, double low, double high) {
    std::vector<double> angles;
    for (int i = 0; i < n; i++) {
        angles.push_back(random->uniform(0, 2 * M_PI));
    }
    std::sort(angles.begin(), angles.end());
    std::vector<Point> points;
    for (double angle : angles) {
        const double r = random->uniform(low, high);
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

// A signed offset around the tolerance.
double nearTolerance(Random* random) {
    const double sizes[] = {0, 3e-8, 5e-8, 9e-8, 1.1e-7, 2e-7, 7e-7};
    return sizes[random->below(7)] * (random->below(2) == 0 ? 1 : -1);
}

using Family = std::function<void(Random*, std::vector<Point>*, std::vector<Point>*)>;

struct NamedFamily {
    const char* name;
    Family make;
};

const NamedFamily families[] = {
    // A vertex of B level with A's top or bottom vertex, just outside it within the
    // tolerance, far off to the side, so that the ray from it passes that vertex.
    {"level vertices",
     [](Random* r, std::vector<Point>* a, std::vector<Point>* b) {
         *a = star(r, 3 + r->below(6), 0.7, 0.5, 0.05, 0.2);
         *b = star(r, 3 + r->below(6), 0.25, 0.5, 0.05, 0.2);
         const bool top = r->below(2) == 0;
         const auto extreme = std::max_element(
             a->begin(), a->end(), [&](Point p, Point q) { return top ? p.y < q.y : p.y > q.y; });
         const double beyond = r->uniform(1e-8, 1.5e-7) * (top ? 1 : -1);
         (*b)[static_cast<size_t>(r->below(static_cast<int>(b->size())))].y = extreme->y + beyond;
     }},
    // B's vertices each within the tolerance of A's, none the same.
    {"vertex clusters",
     [](Random* r, std::vector<Point>* a, std::vector<Point>* b) {
         *a = star(r, 3 + r->below(8), 0.5, 0.5, 0.05, 0.3);
         *b = *a;
         for (Point& p : *b) {
             p.x += r->uniform(2e-8, 9.9e-8) * (r->below(2) == 0 ? 1 : -1);
             p.y += r->uniform(2e-8, 9.9e-8) * (r->below(2) == 0 ? 1 : -1);
         }
     }},
    // A side of 1e-5 to 1e-4 beside long ones, against a star crossing it.
    {"tiny sides",
     [](Random* r, std::vector<Point>* a, std::vector<Point>* b) {
         *a = star(r, 3 + r->below(6), 0.5, 0.5, 0.1, 0.35);
         const size_t i = static_cast<size_t>(r->below(static_cast<int>(a->size())));
         const Point u = (*a)[i];
         const Point v = (*a)[(i + 1) % a->size()];
         const double t = r->uniform(1e-5, 1e-4) / std::hypot(v.x - u.x, v.y - u.y);
         a->insert(a->begin() + static_cast<std::ptrdiff_t>(i) + 1,
                   {u.x + t * (v.x - u.x) + 3e-6, u.y + t * (v.y - u.y) - 3e-6});
         *b = star(r, 3 + r->below(6), r->uniform(0.4, 0.6), r->uniform(0.4, 0.6), 0.05, 0.35);
     }},
    // A feature of 1e-4 to 1e-3 inside, across or beside a large polygon.
    {"small features",
     [](Random* r, std::vector<Point>* a, std::vector<Point>* b) {
         const double size = r->uniform(1e-4, 1e-3);
         *b = star(r, 3 + r->below(6), 0.5, 0.5, 0.2, 0.4);
         const Point at = (*b)[0];
         const double cx = r->below(2) == 0 ? 0.5 + r->uniform(-0.05, 0.05) : at.x;
         const double cy = r->below(2) == 0 ? 0.5 + r->uniform(-0.05, 0.05) : at.y;
         *a = star(r, 3 + r->below(4), cx, cy, size / 2, size);
     }},
    // Zig-zag borders of A and B along each other, B's shifted by up to a few tolerances.
    {"shifted zig-zag borders",
     [](Random* r, std::vector<Point>* a, std::vector<Point>* b) {
         const int teeth = 2 + r->below(10);
         const double shift = nearTolerance(r) * 5;
         std::vector<Point> border;
         for (int t = 0; t <= 2 * teeth; t++) {
             border.push_back({0.5 + (t % 2 == 0 ? 0 : 0.03), 0.2 + 0.6 * t / (2 * teeth)});
         }
         a->assign({{0.2, 0.8}, {0.2, 0.2}});
         a->insert(a->end(), border.begin(), border.end());
         b->assign({{0.8, 0.2}, {0.8, 0.8}});
         for (auto p = border.rbegin(); p != border.rend(); ++p) {
             b->push_back({p->x + shift, p->y});
         }
     }},
    // One crossing pair of stars turned through an angle about the centre.
    {"rotations",
     [](Random* r, std::vector<Point>* a, std::vector<Point>* b) {
         Random fixed = {77};
         *a = star(&fixed, 7, 0.5, 0.5, 0.1, 0.3);
         *b = star(&fixed, 6, 0.55, 0.45, 0.1, 0.3);
         const double angle = r->uniform(0, 2 * M_PI);
         for (std::vector<Point>* ring : {a, b}) {
             for (Point& p : *ring) {
                 const double x = p.x - 0.5;
                 const double y = p.y - 0.5;
                 p = {0.5 + x * std::cos(angle) - y * std::sin(angle),
                      0.5 + x * std::sin(angle) + y * std::cos(angle)};
             }
         }
     }},
};

TEST(CleanPairFamilies, NoFailureNoGrossAreaNoInvalidRing) {
    GEOSContextHandle_t geos = GEOS_init_r();
    Random random = {20270103};
    std::printf("%-24s %6s %6s %8s %6s %8s %8s\n", "family", "runs", "failed", "off area", "gross",
                "invalid", "identity");
    for (const NamedFamily& family : families) {
        Tally tally;
        for (int pair = 0; pair < 300; pair++) {
            std::vector<Point> a;
            std::vector<Point> b;
            family.make(&random, &a, &b);
            runVariants(geos, polygonOf(a), polygonOf(b), &random, &tally);
        }
        std::printf("%-24s %6d %6d %8d %6d %8d %8d\n", family.name, tally.runs, tally.failed,
                    tally.offArea, tally.grossArea, tally.invalidRings, tally.identity);
        EXPECT_GT(tally.runs, 1000) << family.name;
        EXPECT_EQ(tally.failed, 0) << family.name;
        EXPECT_EQ(tally.grossArea, 0) << family.name;
        EXPECT_EQ(tally.invalidRings, 0) << family.name;
    }
    GEOS_finish_r(geos);
}

}  // namespace
