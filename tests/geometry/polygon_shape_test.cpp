/*
 * Checks the sense, area, reversal and simplicity of polygons built by makePolygon. The cases
 * favour input where the answer hangs on a tie or a tolerance: vertical edges at the leftmost
 * vertex, repeated points, collinear vertices and near touches. A polygon filled to MAX_VERTICES
 * checks that the edge from the last vertex back to the first is tested as well.
 */
#include "geometry/polygon_shape.h"

#include <gtest/gtest.h>

#include "tests/support/polygon_setup.h"

namespace {

struct ShapeCase {
    const char* name;
    Polygon poly;
    int expected;
};

const Polygon SQUARE = makePolygon({{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}});

// Works on its own copy, so SQUARE keeps its order for the cases that follow.
Polygon reversed(Polygon poly) {
    reversePolygon(&poly);
    return poly;
}

// 1 means counter-clockwise, -1 clockwise, and 0 fewer than three vertices. In the triangle by
// slopes the leftmost vertex is (0, 0.5): the outgoing edge has slope -0.5 and the line to the
// previous vertex 0.5, and the lower outgoing slope gives 1. Equal slopes give -1, so collinear
// points do not yield 0.
TEST(OrientationTest, SenseAtTheLeftmostVertex) {
    const ShapeCase cases[] = {
        {"square, vertical incoming edge", SQUARE, 1},
        {"square reversed", reversed(SQUARE), -1},
        // Leftmost vertex last: its predecessor lies straight below, the outgoing edge is
        // horizontal.
        {"square rotated, vertical incoming edge from below",
         makePolygon({{0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}, {0.2, 0.2}}), 1},
        {"vertical outgoing edge", makePolygon({{0.2, 0.5}, {0.2, 0.2}, {0.8, 0.4}}), 1},
        {"vertical outgoing edge, reversed", makePolygon({{0.2, 0.5}, {0.8, 0.4}, {0.2, 0.2}}), -1},
        {"triangle by slopes", makePolygon({{0, 0.5}, {1, 0}, {1, 1}}), 1},
        {"triangle by slopes, reversed", makePolygon({{0, 0.5}, {1, 1}, {1, 0}}), -1},
        {"two vertices", makePolygon({{0.1, 0.1}, {0.9, 0.9}}), 0},
        {"no vertices", makePolygon({}), 0},
        {"collinear points: equal slopes", makePolygon({{0.1, 0.5}, {0.5, 0.7}, {0.9, 0.9}}), -1},
        {"left edge passes through the leftmost vertex",
         makePolygon({{0.1, 0.5},
                      {0.3, 0.55},
                      {0.9, 0.55},
                      {0.9, 0.9},
                      {0.1, 0.9},
                      {0.1, 0.1},
                      {0.9, 0.1},
                      {0.9, 0.45},
                      {0.3, 0.45}}),
         1},
        {"repeated leftmost point, later corner decides",
         makePolygon({{0.1, 0.5}, {0.5, 0.9}, {0.3, 0.6}, {0.1, 0.5}, {0.6, 0.4}, {0.5, 0.1}}), 1},
        {"repeated leftmost point, first corner decides",
         makePolygon({{0.1, 0.5}, {0.5, 0.9}, {0.6, 0.6}, {0.1, 0.5}, {0.6, 0.4}, {0.5, 0.1}}), -1},
    };
    for (const ShapeCase& c : cases) {
        EXPECT_EQ(orientation(c.poly), c.expected) << c.name;
    }
}

// Twice the enclosed area, by the boundary's sense: lobes that run against each other
// cancel, and fewer than three vertices enclose nothing.
TEST(TwiceSignedAreaTest, SignFollowsTheSenseAndLobesAddUp) {
    // The square's side is 0.6, hence the area 0.36. Each lobe of the bow tie has area 0.16, and
    // the opposite signs bring the sum to 0.
    const struct {
        const char* name;
        Polygon poly;
        double expected;
    } cases[] = {
        {"square, counter-clockwise", SQUARE, 2 * 0.36},
        {"square, clockwise", reversed(SQUARE), -2 * 0.36},
        {"bow tie: two lobes of opposite sense",
         makePolygon({{0.1, 0.1}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.9}}), 0},
        {"two vertices", makePolygon({{0.1, 0.1}, {0.9, 0.9}}), 0},
        {"no vertices", makePolygon({}), 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(twiceSignedArea(c.poly), c.expected, 1e-12) << c.name;
    }
}

TEST(ReversePolygonTest, ReversesInPlaceAndKeepsTheCount) {
    Polygon poly = makePolygon({{1, 4}, {2, 5}, {3, 6}});
    reversePolygon(&poly);
    const Polygon expected = makePolygon({{3, 6}, {2, 5}, {1, 4}});
    ASSERT_EQ(poly.count, 3);
    // Runs past count on purpose: the poisoned entries must stay where they are, which a reversal
    // over the whole array would not manage.
    for (int i = 0; i < MAX_VERTICES; i++) {
        EXPECT_EQ(poly.x[i], expected.x[i]) << i;
        EXPECT_EQ(poly.y[i], expected.y[i]) << i;
    }
}

// A triangle has no two edges that are not consecutive, so even a flat one is simple. A repeated
// vertex adds an edge of zero length, which makes its two neighbours non-consecutive although they
// share a point, and the result is 0.
TEST(IsSimpleTest, AnyMeetingOfNonConsecutiveEdges) {
    const ShapeCase cases[] = {
        {"square", SQUARE, 1},
        {"bow-tie", makePolygon({{0.1, 0.1}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.9}}), 0},
        {"degenerate triangle", makePolygon({{0.1, 0.1}, {0.9, 0.1}, {0.5, 0.1}}), 1},
        {"two vertices", makePolygon({{0.1, 0.1}, {0.9, 0.9}}), 1},
        {"repeated vertex",
         makePolygon({{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}}), 0},
        {"vertex 5e-8 above a non-adjacent edge",
         makePolygon({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.5, 0.1 + 5e-8}, {0.1, 0.9}}), 0},
        {"vertex 2e-7 above a non-adjacent edge",
         makePolygon({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.5, 0.1 + 2e-7}, {0.1, 0.9}}), 1},
        {"folds back along its right side",
         makePolygon({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.9, 0.5}}), 0},
    };
    for (const ShapeCase& c : cases) {
        EXPECT_EQ(isSimple(c.poly), c.expected) << c.name;
    }
}

// A full polygon whose closing edge, vertex 99 to vertex 0, is the only one that can meet
// another: it goes from the right part back to vertex 0 either below vertex 1 or across
// edge 1. The top side is cut into 95 collinear pieces to fill the polygon.
Polygon hookWithLastVertex(Point last) {
    Polygon poly = makePolygon({{0.3, 0.2}, {0.6, 0.2}});
    for (int i = 0; i < 96; i++) {
        poly.x[poly.count] = 0.6 + 0.3 * i / 95;
        poly.y[poly.count] = 0.8;
        poly.count++;
    }
    // Two vertices and 96 top points fill entries 0 to 97, so the last two are written by index
    // and count is set afterwards.
    poly.x[98] = 0.9;
    poly.y[98] = 0.3;
    poly.x[99] = last.x;
    poly.y[99] = last.y;
    poly.count = MAX_VERTICES;
    return poly;
}

TEST(IsSimpleTest, FullPolygonTestsItsClosingEdge) {
    // At x = 0.6 the closing edge is at y = 0.14 here, below vertex 1 at 0.2. From (0.8, 0.5) it
    // is at 0.38 and cuts edge 1, which spans 0.2 to 0.8.
    EXPECT_EQ(isSimple(hookWithLastVertex({0.8, 0.1})), 1);
    EXPECT_EQ(isSimple(hookWithLastVertex({0.8, 0.5})), 0);
}

}  // namespace
