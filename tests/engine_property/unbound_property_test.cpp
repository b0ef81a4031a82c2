// The unbound engine on pairs far beyond the program's limits, against GEOS: every run answers,
// with GEOS's area within the two perimeters times the tolerance, and the same pair given again
// to the same engine gives the same result.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/large_pairs.h"

namespace {

// Builds a GEOS polygon without holes from an open ring. GEOS wants a closed ring, so the sequence
// has one place more than the ring has vertices, and the first vertex fills it. The ring must not
// be empty, since the index is taken modulo its count. The caller destroys the polygon.
GEOSGeometry* ringToGeos(GEOSContextHandle_t geos, const std::vector<Point>& ring) {
    const unsigned int count = static_cast<unsigned int>(ring.size());
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos, count + 1, 2);
    for (unsigned int i = 0; i <= count; i++) {
        // With three vertices, i runs 0, 1, 2, 3 and reads vertices 0, 1, 2, 0, which closes the
        // ring.
        const Point& p = ring[i % count];
        GEOSCoordSeq_setXY_r(geos, sequence, i, p.x, p.y);
    }
    // The linear ring takes over the sequence and the polygon takes over the ring, so destroying
    // the polygon frees all three.
    return GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, sequence), nullptr, 0);
}

// The reference value: GEOS builds the result geometry, its area is read, and the geometry is
// destroyed here. The operands stay the caller's and serve for all five operations.
double geosArea(GEOSContextHandle_t geos, const GEOSGeometry* a, const GEOSGeometry* b,
                Operation operation) {
    GEOSGeometry* result = nullptr;
    switch (operation) {
        case Operation::Intersection:
            result = GEOSIntersection_r(geos, a, b);
            break;
        case Operation::Union:
            result = GEOSUnion_r(geos, a, b);
            break;
        case Operation::AMinusB:
            result = GEOSDifference_r(geos, a, b);
            break;
        case Operation::BMinusA:
            // GEOS has one difference call, so B minus A is the same call with the operands
            // exchanged.
            result = GEOSDifference_r(geos, b, a);
            break;
        case Operation::Xor:
            result = GEOSSymDifference_r(geos, a, b);
            break;
    }
    double area = 0;
    GEOSArea_r(geos, result, &area);
    GEOSGeom_destroy_r(geos, result);
    return area;
}

// Islands positive, holes negative.
double resultArea(const Engine& engine) {
    // Adds up the signed areas of the last run's components. Holes come out negative by their
    // vertex order, so a plain sum takes them off. It reads what the engine holds now, so it has
    // to be called before the next compute.
    double area = 0;
    for (const ResultComponent& c : engine.components()) {
        // Shoelace sum, twice the signed area. The unit square (0,0), (1,0), (1,1), (0,1) gives 0
        // + 1 + 1 + 0 = 2, so area 1; listed the other way round it gives -2.
        double twice = 0;
        for (uint32_t i = 0; i < c.count; i++) {
            const Point& p = engine.vertices()[c.first + i];
            // Components lie in one common vertex array, so the wrap is within the component:
            // after its last vertex comes the one at c.first again.
            const Point& q = engine.vertices()[c.first + (i + 1) % c.count];
            twice += p.x * q.y - q.x * p.y;
        }
        // The flag and the vertex order must agree. A wrong sign would otherwise only show as an
        // area that is off.
        EXPECT_EQ(twice < 0, c.hole);
        area += twice / 2;
    }
    return area;
}

// One instance of the test: which family of pairs and the size handed to largePair. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct FamilySize {
    LargeFamily family;
    const char* name;
    int vertices;
};

class UnboundPairs : public ::testing::TestWithParam<FamilySize> {};

// For three seeds, runs the five operations on one pair and compares each area with GEOS's, then
// runs each again and compares the vertices. One engine serves the whole test, so anything a run
// left behind that disturbed a later one would show here.
TEST_P(UnboundPairs, EveryOperationAnswersWithGeosArea) {
    const FamilySize& c = GetParam();
    GEOSContextHandle_t geos = GEOS_init_r();
    Engine engine(EngineMode::Unbound);
    for (uint64_t seed = 1; seed <= 3; seed++) {
        const LargePair pair = largePair(c.family, c.vertices, seed);
        GEOSGeometry* ga = ringToGeos(geos, pair.a);
        GEOSGeometry* gb = ringToGeos(geos, pair.b);
        // An error in area grows with the length of boundary that may shift, hence perimeters and
        // not areas. Two unit squares would allow (4 + 4) * 1e-7 = 8e-7.
        const double allowance = (perimeter(pair.a) + perimeter(pair.b)) * 1e-7;
        for (const Operation op : {Operation::Intersection, Operation::Union, Operation::AMinusB,
                                   Operation::BMinusA, Operation::Xor}) {
            const std::string label = std::string(c.name) + " " + std::to_string(c.vertices) +
                                      " seed " + std::to_string(seed) + " operation " +
                                      std::to_string(static_cast<int>(op));
            const Outcome outcome = engine.compute(op, pair.a, pair.b);
            // Fatal, because the area and vertex checks below mean nothing unless the run gave an
            // answer. Empty counts as one, and its area must then be near 0 in GEOS too.
            ASSERT_TRUE(outcome == Outcome::Result || outcome == Outcome::Empty)
                << label << ": outcome " << static_cast<int>(outcome);
            const double area = resultArea(engine);
            EXPECT_NEAR(area, geosArea(geos, ga, gb, op), allowance) << label;
            // A copy, since engine.vertices() is read again below for the second run.
            const std::vector<Point> first(engine.vertices().begin(), engine.vertices().end());
            engine.compute(op, pair.a, pair.b);
            // Exact equality, with no tolerance: the same input must repeat the same coordinates.
            // Passing both ends of both ranges makes a different number of vertices fail as well.
            EXPECT_TRUE(std::equal(first.begin(), first.end(), engine.vertices().begin(),
                                   engine.vertices().end(),
                                   [](Point p, Point q) { return p.x == q.x && p.y == q.y; }))
                << label << ": computed again";
        }
        GEOSGeom_destroy_r(geos, ga);
        GEOSGeom_destroy_r(geos, gb);
    }
    GEOS_finish_r(geos);
}

// Pairs in near contact: stars on a grid (shared vertices, sides along sides), near copies
// whose vertices moved by up to two tolerances, and shifted copies that keep some vertices.
TEST(UnboundNearContact, EveryOperationAnswersWithGeosArea) {
    GEOSContextHandle_t geos = GEOS_init_r();
    Engine engine(EngineMode::Unbound);
    // A fixed seed gives the same pairs in every run, so the pair number in a failure message is
    // enough to find the pair again. Adding or reordering draws changes all pairs after that
    // point.
    Random random = {20270104};
    int secondPasses = 0;
    for (int pair = 0; pair < 1500; pair++) {
        // Kind 0 is two stars on a grid, kind 1 a near copy, kind 2 a shifted copy.
        const int kind = random.below(3);
        const double grid = kind == 0 ? 0.05 : 0.0;
        auto gridStar = [&](int n) {
            std::vector<Point> ring = star(&random, n, 0.5, 0.5);
            if (grid > 0) {
                // Rounds to the nearest grid point: 0.52 / 0.05 is 10.4, which rounds to 10 and
                // gives 0.5. Both stars use the same grid, so their vertices can coincide exactly.
                for (Point& p : ring) {
                    p = {std::round(p.x / grid) * grid, std::round(p.y / grid) * grid};
                }
                // Rounding can bring neighbouring vertices onto the same point; unique keeps the
                // first of each such run.
                ring.erase(std::unique(ring.begin(), ring.end(),
                                       [](Point p, Point q) { return p.x == q.x && p.y == q.y; }),
                           ring.end());
            }
            return ring;
        };
        const std::vector<Point> a = gridStar(5 + random.below(20));
        // Only kind 0 draws a second star. The other kinds start from a copy of A and move some of
        // its vertices below.
        std::vector<Point> b = kind == 0 ? gridStar(5 + random.below(20)) : a;
        for (Point& p : b) {
            // Each vertex is drawn for separately, so moved and unmoved vertices mix in one ring,
            // and sides of B leave and rejoin those of A at shallow angles.
            if (kind == 1 && random.below(2) == 0) {
                p.x += random.uniform(-2e-7, 2e-7);
                p.y += random.uniform(-2e-7, 2e-7);
            } else if (kind == 2 && random.below(3) != 0) {
                p.x += 0.05;
            }
        }
        // Rounding to the grid can leave too few distinct vertices for a ring.
        if (a.size() < 3 || b.size() < 3) {
            continue;
        }
        GEOSGeometry* ga = ringToGeos(geos, a);
        GEOSGeometry* gb = ringToGeos(geos, b);
        // Rounding or moving vertices can make a ring cross itself. GEOS's area is no reference
        // for such a pair, so it is passed over, with both geometries freed first.
        if (!GEOSisValid_r(geos, ga) || !GEOSisValid_r(geos, gb)) {
            GEOSGeom_destroy_r(geos, ga);
            GEOSGeom_destroy_r(geos, gb);
            continue;
        }
        const double allowance = (perimeter(a) + perimeter(b)) * 1e-7;
        for (const Operation op : {Operation::Intersection, Operation::Union, Operation::AMinusB,
                                   Operation::BMinusA, Operation::Xor}) {
            const Outcome outcome = engine.compute(op, a, b);
            ASSERT_TRUE(outcome == Outcome::Result || outcome == Outcome::Empty)
                << "pair " << pair << " operation " << static_cast<int>(op) << ": outcome "
                << static_cast<int>(outcome);
            EXPECT_NEAR(resultArea(engine), geosArea(geos, ga, gb, op), allowance)
                << "pair " << pair << " operation " << static_cast<int>(op);
            // Adds 1 for each run whose second pass was kept; the total is checked after the loop,
            // so that the test can't pass without reaching that path.
            secondPasses += engine.secondPassKept();
        }
        GEOSGeom_destroy_r(geos, ga);
        GEOSGeom_destroy_r(geos, gb);
    }
    // The second pass is what answers many of them.
    EXPECT_GT(secondPasses, 50);
    GEOS_finish_r(geos);
}

INSTANTIATE_TEST_SUITE_P(Families, UnboundPairs,
                         ::testing::Values(FamilySize{LargeFamily::Stars, "stars", 20},
                                           FamilySize{LargeFamily::Stars, "stars", 100},
                                           FamilySize{LargeFamily::Stars, "stars", 400},
                                           FamilySize{LargeFamily::Smooth, "smooth", 200},
                                           FamilySize{LargeFamily::Smooth, "smooth", 4000},
                                           FamilySize{LargeFamily::Combs, "combs", 100},
                                           FamilySize{LargeFamily::Combs, "combs", 4000},
                                           FamilySize{LargeFamily::Brackets, "brackets", 130},
                                           FamilySize{LargeFamily::Brackets, "brackets", 4000}),
                         [](const auto& c) {
                             // Gives names such as stars20 and smooth4000. They must differ within
                             // the suite, so no family may be listed twice with the same size.
                             return std::string(c.param.name) + std::to_string(c.param.vertices);
                         });

}  // namespace
