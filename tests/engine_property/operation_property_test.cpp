// Thousands of random simple pairs, seeded so that every run sees the same ones: the engine
// must stay inside its arrays, close every component within 100 vertices, report each
// failure exactly once and fail only where the pair is degenerate or passes within the
// tolerance band, and where it succeeds cover the area GEOS computes for the pair.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/operation_rules.h"
#include "engine/program_operation.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"
#include "result_areas.h"
#include "tests/support/seeded_random.h"

namespace {

bool isFailure(Outcome outcome) {
    return outcome != Outcome::Result && outcome != Outcome::Empty;
}

// A star-shaped polygon around a random centre: sorted angles make it simple. With a grid
// step the vertices are snapped to it, which brings shared vertices and collinear edges.
Polygon randomPolygon(Random* random, double gridStep) {
    Polygon poly = {};
    int n = 3 + static_cast<int>(random->next() % 10);
    double cx = random->uniform(0.3, 0.7);
    double cy = random->uniform(0.3, 0.7);
    std::vector<double> angles;
    for (int i = 0; i < n; i++) {
        angles.push_back(random->uniform(0, 2 * M_PI));
    }
    std::sort(angles.begin(), angles.end());
    for (int i = 0; i < n; i++) {
        double r = random->uniform(0.05, 0.28);
        double x = cx + r * std::cos(angles[static_cast<size_t>(i)]);
        double y = cy + r * std::sin(angles[static_cast<size_t>(i)]);
        if (gridStep > 0) {
            x = std::round(x / gridStep) * gridStep;
            y = std::round(y / gridStep) * gridStep;
        }
        if (poly.count > 0 && x == poly.x[poly.count - 1] && y == poly.y[poly.count - 1]) {
            continue;
        }
        poly.x[poly.count] = x;
        poly.y[poly.count] = y;
        poly.count++;
    }
    if (random->next() % 2 == 1) {
        reversePolygon(&poly);
    }
    return poly;
}

// The area the chosen edges enclose before the collinear clean-up: the signed sum over every
// edge placed in a component, islands counted positive.
double edgeChainArea(int16_t orientationA) {
    double twice = 0;
    for (const Edge& e : programWork().edges) {
        if (e.used == 1 && e.cancelled == 0) {
            twice += e.x1 * e.y2 - e.x2 * e.y1;
        }
    }
    return orientationA * islandFactor(operationOfCode(currentOperation)) * twice / 2;
}

struct Tally {
    int pairs = 0;
    int degenerate = 0;   // pairs with a polygon of (nearly) no area: no area comparison
    int nearContact = 0;  // pairs with a feature near the tolerance (nearTolerance)
    int runs = 0;
    int failed = 0;       // reported failures, all on degenerate or near-contact pairs
    int cleanUpOnly = 0;  // runs that differ from GEOS only by vertices the clean-up removed
    int nearDiffer = 0;   // runs on near-tolerance pairs that differ, by at most 1e-6
};

std::string describePolygon(const Polygon& poly) {
    std::string text;
    char buffer[64];
    for (int i = 0; i < poly.count; i++) {
        std::snprintf(buffer, sizeof buffer, "(%.17g, %.17g) ", poly.x[i], poly.y[i]);
        text += buffer;
    }
    return text;
}

double distanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    double t = std::clamp(((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - x1 - t * dx, py - y1 - t * dy);
}

// Where the two boundaries cross, computed plainly in doubles.
std::vector<Point> crossingPoints(const Polygon& p, const Polygon& q) {
    std::vector<Point> points;
    for (int i = 0; i < p.count; i++) {
        int i2 = (i + 1) % p.count;
        double dx1 = p.x[i2] - p.x[i];
        double dy1 = p.y[i2] - p.y[i];
        for (int j = 0; j < q.count; j++) {
            int j2 = (j + 1) % q.count;
            double dx2 = q.x[j2] - q.x[j];
            double dy2 = q.y[j2] - q.y[j];
            double d = dx2 * dy1 - dy2 * dx1;
            if (d == 0) {
                continue;
            }
            double ex = q.x[j] - p.x[i];
            double ey = q.y[j] - p.y[i];
            double s = (dx2 * ey - dy2 * ex) / d;
            double u = (dx1 * ey - dy1 * ex) / d;
            if (s >= 0 && s <= 1 && u >= 0 && u <= 1) {
                points.push_back({p.x[i] + dx1 * s, p.y[i] + dy1 * s});
            }
        }
    }
    return points;
}

bool vertexNearBoundary(const Polygon& p, const Polygon& q) {
    for (int i = 0; i < p.count; i++) {
        for (int j = 0; j < q.count; j++) {
            int k = (j + 1) % q.count;
            double d = distanceToSegment(p.x[i], p.y[i], q.x[j], q.y[j], q.x[k], q.y[k]);
            double level = std::fabs(p.y[i] - q.y[j]);
            if ((d > 1e-12 && d < 1e-4) || (level > 0 && level < 1e-6)) {
                return true;
            }
        }
    }
    return false;
}

// Pairs whose geometry has a feature near the tolerance: a vertex close to the other
// boundary without lying on it, a vertex level with one of the other polygon without
// being level, or two points where the boundaries meet (vertices and crossings) close
// together without coinciding. There the kernel's tests, each with its own band, no longer
// agree with each other, and the engine may fail to close a loop or shift the result by
// an area of the order of the tolerance.
bool nearTolerance(const Polygon& a, const Polygon& b) {
    if (vertexNearBoundary(a, b) || vertexNearBoundary(b, a)) {
        return true;
    }
    std::vector<Point> points = crossingPoints(a, b);
    for (const Polygon* poly : {&a, &b}) {
        for (int i = 0; i < poly->count; i++) {
            points.push_back({poly->x[i], poly->y[i]});
        }
    }
    for (size_t i = 0; i < points.size(); i++) {
        for (size_t j = i + 1; j < points.size(); j++) {
            double d = std::hypot(points[i].x - points[j].x, points[i].y - points[j].y);
            if (d > 1e-12 && d < 1e-5) {
                return true;
            }
        }
    }
    return false;
}

void runOperations(GEOSContextHandle_t geos, const Polygon& a, const Polygon& b, Tally* tally) {
    GEOSGeometry* geosA = toGeos(geos, a);
    GEOSGeometry* geosB = toGeos(geos, b);
    const bool degenerate = shoelaceArea(a) < 1e-6 || shoelaceArea(b) < 1e-6;
    const bool close = nearTolerance(a, b);
    tally->pairs++;
    tally->degenerate += degenerate;
    tally->nearContact += close;
    for (int16_t op = 0; op < 4; op++) {
        polygonA = a;
        polygonB = b;
        const Outcome outcome = runProgramOperation(programEngine(), op);
        const int16_t returned = resultCount;
        tally->runs++;
        std::string pair = "op " + std::to_string(op) + "\n  A " + describePolygon(a) + "\n  B " +
                           describePolygon(b);
        ASSERT_GE(returned, -1) << pair;
        ASSERT_LE(returned, MAX_RESULTS) << pair;
        EXPECT_EQ(isFailure(outcome), returned < 0) << pair;
        if (returned < 0) {
            tally->failed++;
            EXPECT_TRUE(degenerate || close)
                << "outcome " << static_cast<int>(outcome) << " on " << pair;
            continue;
        }
        int vertices = 0;
        for (int k = 0; k < returned; k++) {
            EXPECT_GT(resultPolygons[k].count, 0) << pair;
            EXPECT_LE(resultPolygons[k].count, MAX_VERTICES) << pair;
            vertices += resultPolygons[k].count;
        }
        if (degenerate) {
            continue;
        }
        resultCount = returned;
        double expected = geosArea(geos, geosA, geosB, op);
        double actual = resultArea();
        if (std::fabs(expected - actual) <= 1e-9) {
            continue;
        }
        if (close) {
            EXPECT_NEAR(actual, expected, 1e-6) << pair;
            tally->nearDiffer++;
            continue;
        }
        // The clean-up drops vertices whose two edges span at most EPSILON / 2 of area; the
        // edges as chained, before it, must enclose what GEOS finds.
        int removed = placedEdges() - vertices;
        double chainArea = edgeChainArea(static_cast<int16_t>(orientation(a)));
        EXPECT_NEAR(chainArea, expected, 1e-9) << "engine " << actual << " on " << pair;
        EXPECT_LE(std::fabs(actual - chainArea), removed * EPSILON / 2 + 1e-12) << pair;
        tally->cleanUpOnly++;
    }
    GEOSGeom_destroy_r(geos, geosA);
    GEOSGeom_destroy_r(geos, geosB);
}

Tally runPairs(uint64_t seed, int pairs, double gridStep) {
    GEOSContextHandle_t geos = GEOS_init_r();
    Random random = {seed};
    Tally tally;
    while (tally.pairs < pairs && !::testing::Test::HasFatalFailure()) {
        Polygon a = randomPolygon(&random, gridStep);
        Polygon b = randomPolygon(&random, gridStep);
        if (a.count < MIN_VERTICES || b.count < MIN_VERTICES || !isSimple(a) || !isSimple(b)) {
            continue;
        }
        GEOSGeometry* geosA = toGeos(geos, a);
        GEOSGeometry* geosB = toGeos(geos, b);
        bool valid = GEOSisValid_r(geos, geosA) == 1 && GEOSisValid_r(geos, geosB) == 1;
        GEOSGeom_destroy_r(geos, geosA);
        GEOSGeom_destroy_r(geos, geosB);
        if (valid) {
            runOperations(geos, a, b, &tally);
        }
    }
    GEOS_finish_r(geos);
    std::printf(
        "%d pairs (%d degenerate, %d near the tolerance), %d runs: %d failed; differ from GEOS: "
        "%d by the clean-up of near-collinear vertices, %d near the tolerance\n",
        tally.pairs, tally.degenerate, tally.nearContact, tally.runs, tally.failed,
        tally.cleanUpOnly, tally.nearDiffer);
    return tally;
}

// The nearest point of poly's boundary to p, with the unit normal of the edge it lies on.
void nearestBoundaryPoint(const Polygon& poly, Point p, Point* foot, Point* normal) {
    double best = INFINITY;
    for (int i = 0; i < poly.count; i++) {
        int j = (i + 1) % poly.count;
        double dx = poly.x[j] - poly.x[i];
        double dy = poly.y[j] - poly.y[i];
        double t = std::clamp(
            ((p.x - poly.x[i]) * dx + (p.y - poly.y[i]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        Point q = {poly.x[i] + t * dx, poly.y[i] + t * dy};
        double d = std::hypot(p.x - q.x, p.y - q.y);
        if (d < best) {
            best = d;
            *foot = q;
            double length = std::hypot(dx, dy);
            *normal = {-dy / length, dx / length};
        }
    }
}

// Every vertex at least 1e-5 from the edges of poly that do not end at it: contact within one
// polygon is not what the near-contact pairs are about.
bool clearOfItself(const Polygon& poly) {
    for (int i = 0; i < poly.count; i++) {
        for (int j = 0; j < poly.count; j++) {
            int k = (j + 1) % poly.count;
            if (j != i && k != i &&
                distanceToSegment(poly.x[i], poly.y[i], poly.x[j], poly.y[j], poly.x[k],
                                  poly.y[k]) < 1e-5) {
                return false;
            }
        }
    }
    return true;
}

// Near contact: one to three vertices of B moved to the given distance from A's boundary,
// off the nearest point of it on either side (a vertex of A among them); or, with distance < 0, B a
// copy of A with most coordinates moved by up to -distance, now and then reversed.
Polygon nearContactPartner(Random* random, const Polygon& a, double distance) {
    Polygon b = randomPolygon(random, 0);
    if (distance < 0) {
        b = a;
        for (int i = 0; i < b.count; i++) {
            if (random->next() % 4 != 0) {
                b.x[i] += random->uniform(distance, -distance);
                b.y[i] += random->uniform(distance, -distance);
            }
        }
        if (random->next() % 2 == 1) {
            reversePolygon(&b);
        }
        return b;
    }
    int moved = 1 + static_cast<int>(random->next() % 3);
    for (int k = 0; k < moved; k++) {
        int i = static_cast<int>(random->next() % static_cast<uint64_t>(b.count));
        Point foot = {};
        Point normal = {};
        nearestBoundaryPoint(a, {b.x[i], b.y[i]}, &foot, &normal);
        double side = random->next() % 2 == 0 ? distance : -distance;
        b.x[i] = foot.x + side * normal.x;
        b.y[i] = foot.y + side * normal.y;
    }
    return b;
}

struct ContactTally {
    int pairs = 0;
    int runs = 0;
    int failed = 0;         // failures other than the limits of a result
    int limits = 0;         // more than 100 sides in a component or more than 20 components
    int secondPasses = 0;   // runs computed a second time on snapped copies
    int rescued = 0;        // runs whose result came from the second pass
    int areaBeyond = 0;     // areas further from GEOS's than the perimeters times EPSILON
    double worstShare = 0;  // the largest area difference over that allowance
};

bool isLimit(Outcome outcome) {
    return outcome == Outcome::TooManySides || outcome == Outcome::TooManyComponents;
}

ContactTally runNearContactPairs(uint64_t seed, int pairs, double distance) {
    GEOSContextHandle_t geos = GEOS_init_r();
    Random random = {seed};
    ContactTally tally;
    while (tally.pairs < pairs && !::testing::Test::HasFatalFailure()) {
        Polygon a = randomPolygon(&random, 0);
        Polygon b = nearContactPartner(&random, a, distance);
        if (a.count < MIN_VERTICES || b.count < MIN_VERTICES || !isSimple(a) || !isSimple(b) ||
            !clearOfItself(a) || !clearOfItself(b)) {
            continue;
        }
        GEOSGeometry* geosA = toGeos(geos, a);
        GEOSGeometry* geosB = toGeos(geos, b);
        if (GEOSisValid_r(geos, geosA) != 1 || GEOSisValid_r(geos, geosB) != 1) {
            GEOSGeom_destroy_r(geos, geosA);
            GEOSGeom_destroy_r(geos, geosB);
            continue;
        }
        tally.pairs++;
        for (int16_t op = 0; op < 4; op++) {
            polygonA = a;
            polygonB = b;
            const Outcome outcome = runProgramOperation(programEngine(), op);
            const int16_t returned = resultCount;
            tally.runs++;
            tally.secondPasses += programEngine().secondPassRan();
            tally.rescued += programEngine().secondPassKept();
            std::string pair = "op " + std::to_string(op) + "\n  A " + describePolygon(a) +
                               "\n  B " + describePolygon(b);
            EXPECT_EQ(isFailure(outcome), returned < 0) << pair;
            if (returned < 0) {
                if (isLimit(outcome)) {
                    tally.limits++;
                } else {
                    tally.failed++;
                    ADD_FAILURE() << "outcome " << static_cast<int>(outcome) << " on " << pair;
                }
                continue;
            }
            const double share = shareOfAllowance(geos, geosA, geosB, a, b, op);
            tally.worstShare = std::max(tally.worstShare, share);
            if (share > 1) {
                tally.areaBeyond++;
                ADD_FAILURE() << "area " << resultArea() << " against GEOS "
                              << geosArea(geos, geosA, geosB, op) << " on " << pair;
            }
        }
        GEOSGeom_destroy_r(geos, geosA);
        GEOSGeom_destroy_r(geos, geosB);
    }
    GEOS_finish_r(geos);
    return tally;
}

// Vertices of B on A's edges, or just off them, and nearly identical pairs: every run
// answers (the limits of a result apart) with GEOS's area within the two perimeters times
// the tolerance.
TEST(OperationProperty, NearlyTouchingPairsMatchGeos) {
    const struct {
        const char* name;
        double distance;
    } families[] = {{"on the edges", 0},  {"5e-8 off", 5e-8}, {"2e-7 off", 2e-7},
                    {"1e-6 off", 1e-6},   {"1e-5 off", 1e-5}, {"nearly identical", -2 * EPSILON},
                    {"1e-6 apart", -1e-6}};
    uint64_t seed = 31;
    for (const auto& family : families) {
        ContactTally tally = runNearContactPairs(seed++, 1000, family.distance);
        std::printf(
            "%-16s %d pairs, %d runs: %d failed, %d at a limit, %d areas beyond "
            "(worst %.2f of the allowance); %d second passes, %d kept\n",
            family.name, tally.pairs, tally.runs, tally.failed, tally.limits, tally.areaBeyond,
            tally.worstShare, tally.secondPasses, tally.rescued);
        EXPECT_EQ(tally.pairs, 1000) << family.name;
    }
}

TEST(OperationProperty, PairsInGeneralPositionMatchGeos) {
    EXPECT_EQ(runPairs(20240601, 2000, 0).pairs, 2000);
}

// Snapped to a grid, the pairs share vertices and run along each other's edges.
TEST(OperationProperty, PairsOnAGridMatchGeos) {
    EXPECT_EQ(runPairs(7, 2000, 0.05).pairs, 2000);
}

}  // namespace
