// Thousands of random simple pairs, seeded so that every run sees the same ones: the engine
// must stay inside its arrays, close every component within 100 vertices, report each
// failure exactly once, and where it succeeds cover the area GEOS computes for the pair.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/operation.h"
#include "engine/report.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

namespace {

// splitmix64: the same sequence on every platform, unlike the standard distributions.
struct Random {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
};

int reportsSeen = 0;
std::string lastReport;
void countReport(const char* text, ReportPlace) {
    reportsSeen++;
    lastReport = text;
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
        double x = cx + r * std::cos(angles[i]);
        double y = cy + r * std::sin(angles[i]);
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

GEOSGeometry* toGeos(GEOSContextHandle_t geos, const Polygon& poly) {
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(geos, poly.count + 1, 2);
    for (int i = 0; i <= poly.count; i++) {
        GEOSCoordSeq_setXY_r(geos, ring, i, poly.x[i % poly.count], poly.y[i % poly.count]);
    }
    return GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, ring), nullptr, 0);
}

double shoelaceArea(const Polygon& poly) {
    double twice = 0;
    for (int i = 0; i < poly.count; i++) {
        int j = (i + 1) % poly.count;
        twice += poly.x[i] * poly.y[j] - poly.x[j] * poly.y[i];
    }
    return std::fabs(twice) / 2;
}

double resultArea() {
    double area = 0;
    for (int k = 0; k < resultCount; k++) {
        area += (resultIsHole[k] ? -1 : 1) * shoelaceArea(resultPolygons[k]);
    }
    return area;
}

double geosArea(GEOSContextHandle_t geos, const GEOSGeometry* a, const GEOSGeometry* b,
                int operation) {
    GEOSGeometry* result = nullptr;
    switch (operation) {
        case OP_INTERSECTION:
            result = GEOSIntersection_r(geos, a, b);
            break;
        case OP_UNION:
            result = GEOSUnion_r(geos, a, b);
            break;
        case OP_A_MINUS_B:
            result = GEOSDifference_r(geos, a, b);
            break;
        default:
            result = GEOSDifference_r(geos, b, a);
            break;
    }
    double area = 0;
    GEOSArea_r(geos, result, &area);
    GEOSGeom_destroy_r(geos, result);
    return area;
}

// The area the chosen edges enclose before the collinear clean-up: the signed sum over every
// edge placed in a component, islands counted positive.
double edgeChainArea(int16_t orientationA) {
    double twice = 0;
    for (int i = 0; i < edgeCount; i++) {
        if (edgeUsed[i] == 1 && edgeList[i].cancelled == 0) {
            twice += edgeList[i].x1 * edgeList[i].y2 - edgeList[i].x2 * edgeList[i].y1;
        }
    }
    return orientationA * islandRule[currentOperation] * twice / 2;
}

int placedEdges() {
    int placed = 0;
    for (int i = 0; i < edgeCount; i++) {
        placed += edgeUsed[i] == 1 && edgeList[i].cancelled == 0;
    }
    return placed;
}

struct Tally {
    int pairs = 0;
    int degenerate = 0;  // pairs with a polygon of (nearly) no area: no area comparison
    int runs = 0;
    int failed = 0;
    int cleanUpOnly = 0;  // differ from GEOS only by vertices the clean-up removed
    int differ = 0;       // differ in any other way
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

Tally runPairs(uint64_t seed, int pairs, double gridStep) {
    GEOSContextHandle_t geos = GEOS_init_r();
    Random random = {seed};
    setReportHook(countReport);
    Tally tally;
    while (tally.pairs < pairs) {
        Polygon a = randomPolygon(&random, gridStep);
        Polygon b = randomPolygon(&random, gridStep);
        if (a.count < 3 || b.count < 3 || !isSimple(a) || !isSimple(b)) {
            continue;
        }
        GEOSGeometry* geosA = toGeos(geos, a);
        GEOSGeometry* geosB = toGeos(geos, b);
        if (GEOSisValid_r(geos, geosA) == 1 && GEOSisValid_r(geos, geosB) == 1) {
            tally.pairs++;
            bool degenerate = shoelaceArea(a) < 1e-6 || shoelaceArea(b) < 1e-6;
            tally.degenerate += degenerate;
            for (int16_t op = 0; op < 4; op++) {
                polygonA = a;
                polygonB = b;
                for (int i = 0; i < edgeCount; i++) {
                    edgeUsed[i] = 0;
                    edgeList[i].cancelled = 0;
                }
                edgeCount = 0;
                currentOperation = op;
                reportsSeen = 0;
                int16_t returned = computeOperation();
                tally.runs++;
                EXPECT_GE(returned, -1);
                EXPECT_LE(returned, MAX_RESULTS);
                EXPECT_EQ(reportsSeen, returned < 0 ? 1 : 0);
                if (returned < 0) {
                    tally.failed++;
                    if (!degenerate) {
                        ADD_FAILURE() << "op " << op << ": " << lastReport << "\n  A "
                                      << describePolygon(a) << "\n  B " << describePolygon(b);
                    }
                    continue;
                }
                int vertices = 0;
                for (int k = 0; k < returned; k++) {
                    EXPECT_GT(resultPolygons[k].count, 0);
                    EXPECT_LE(resultPolygons[k].count, MAX_VERTICES);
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
                // Each vertex the clean-up drops spans a triangle of at most EPSILON / 2.
                int removed = placedEdges() - vertices;
                double chainArea = edgeChainArea(static_cast<int16_t>(orientation(a)));
                if (std::fabs(expected - chainArea) <= 1e-9 &&
                    std::fabs(actual - chainArea) <= removed * EPSILON / 2 + 1e-12) {
                    tally.cleanUpOnly++;
                    continue;
                }
                tally.differ++;
                ADD_FAILURE() << "op " << op << ": engine " << actual << ", GEOS " << expected
                              << "\n  A " << describePolygon(a) << "\n  B " << describePolygon(b);
            }
        }
        GEOSGeom_destroy_r(geos, geosA);
        GEOSGeom_destroy_r(geos, geosB);
    }
    GEOS_finish_r(geos);
    std::printf(
        "%d pairs (%d degenerate), %d runs: %d failed, %d differ from GEOS by the clean-up "
        "only, %d otherwise\n",
        tally.pairs, tally.degenerate, tally.runs, tally.failed, tally.cleanUpOnly, tally.differ);
    return tally;
}

TEST(OperationProperty, GeneralPositionPairsMatchGeos) {
    Tally tally = runPairs(20240601, 3000, 0);
    EXPECT_EQ(tally.differ, 0);
}

TEST(OperationProperty, GridPairsMatchGeos) {
    Tally tally = runPairs(7, 3000, 0.05);
    EXPECT_EQ(tally.differ, 0);
}

}  // namespace
