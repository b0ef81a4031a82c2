/*
 * Checks pointInPolygon against a table of hand-placed points, then compares its ray shortcut with
 * the general segment test on random input. The table concentrates on rays that run through
 * vertices or along edges, where a crossing is easily counted twice or missed. The random test
 * builds an edge and a horizontal ray, keeps the pairs that rayCrossesClearly accepts, and
 * requires segmentIntersection and rayCountsEdge to agree with it.
 */
#include "geometry/point_in_polygon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/seeded_random.h"

namespace {

// The expected result is 1 inside, 0 on the boundary within the tolerance, and -1 outside.
struct Classification {
    const char* name;
    Polygon poly;
    Point p;
    int expected;
};

const Polygon SQUARE = makePolygon({{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}});
const Polygon DIAMOND = makePolygon({{0.5, 0.1}, {0.9, 0.5}, {0.5, 0.9}, {0.1, 0.5}});
const Polygon APEX_UP = makePolygon({{0.3, 0.2}, {0.6, 0.5}, {0.9, 0.2}});
const Polygon APEX_DOWN = makePolygon({{0.3, 0.8}, {0.6, 0.5}, {0.9, 0.8}});
const Polygon NOTCHED = makePolygon({{0.1, 0.1}, {0.5, 0.5}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}});
const Polygon TRIANGLE = makePolygon({{0.1, 0.1}, {0.9, 0.1}, {0.5, 0.9}});
const Polygon EMPTY = makePolygon({});
// Keyboard and file entry accept coordinates past the unit square.
const Polygon WIDE = makePolygon({{0.2, 0.2}, {1.5, 0.2}, {1.5, 0.8}, {0.2, 0.8}});
// Lies wholly beyond x = 1.1, so a ray that always ended there would never reach it and would
// report its inner points as outside.
const Polygon FAR_RIGHT = makePolygon({{1.2, 0.2}, {1.5, 0.2}, {1.5, 0.8}, {1.2, 0.8}});

TEST(PointInPolygonTest, InsideBoundaryOutside) {
    const Classification cases[] = {
        {"square, centre", SQUARE, {0.5, 0.5}, 1},
        {"square, right of it", SQUARE, {0.9, 0.5}, -1},
        {"square, left edge", SQUARE, {0.2, 0.5}, 0},
        {"square, top edge", SQUARE, {0.5, 0.8}, 0},
        {"square, vertex", SQUARE, {0.2, 0.2}, 0},
        {"square, 5e-8 right of the right edge", SQUARE, {0.8 + 5e-8, 0.5}, 0},
        {"ray along the bottom edge", SQUARE, {0.1, 0.2}, -1},
        {"ray along the top edge", SQUARE, {0.1, 0.8}, -1},
        {"diamond, ray through the right vertex", DIAMOND, {0.5, 0.5}, 1},
        {"diamond, ray through both side vertices", DIAMOND, {0.05, 0.5}, -1},
        {"ray touching a local maximum", APEX_UP, {0.1, 0.5}, -1},
        {"ray touching a local minimum", APEX_DOWN, {0.1, 0.5}, -1},
        {"notched square, beside the notch", NOTCHED, {0.3, 0.5}, 1},
        {"notched square, in the notch", NOTCHED, {0.5, 0.3}, -1},
        {"4e-8 right of an oblique edge", TRIANGLE, {0.3 + 4e-8, 0.5}, 0},
        {"no vertices", EMPTY, {0.5, 0.5}, -1},
        {"polygon reaching x = 1.5, point past x = 1.1", WIDE, {1.3, 0.5}, 1},
        {"polygon reaching x = 1.5, point in the unit square", WIDE, {0.5, 0.5}, 1},
        {"polygon reaching x = 1.5, point right of it", WIDE, {1.6, 0.5}, -1},
        {"polygon reaching x = 1.5, on its right edge", WIDE, {1.5, 0.5}, 0},
        {"polygon right of the unit square, point left of it", FAR_RIGHT, {0.5, 0.5}, -1},
        {"polygon right of the unit square, point inside", FAR_RIGHT, {1.3, 0.5}, 1},
    };
    for (const Classification& c : cases) {
        EXPECT_EQ(pointInPolygon(c.poly, c.p), c.expected) << c.name;
    }
}

// The crossings that rayCountsEdge counts without segmentIntersection are crossings that
// segmentIntersection finds clear of the edge's lower end: at every scale, for edges close to
// horizontal, rays starting at an edge's end and heights at or next to either end.
TEST(PointInPolygonTest, ClearCrossingsAreCrossingsOfTheSegmentTest) {
    Random random = {20261222};
    int clear = 0;
    int near = 0;
    for (int k = 0; k < 400000; k++) {
        // About one draw in eight takes a scale between 0.1 and 1e150; the others stay at 1, the
        // size of ordinary input.
        const double scale = std::pow(10.0, random.below(8) == 0 ? random.uniform(-1, 150) : 0);
        const double x1 = scale * random.uniform(0, 1);
        const double y1 = scale * random.uniform(0, 1);
        // The exponent is drawn evenly, so rises of 1e-9 are as common as rises near 1, and many
        // edges are flatter than the tolerance.
        const double rise = std::pow(10.0, -random.uniform(0, 9)) * (random.below(2) ? 1 : -1);
        const Segment edge = {x1, y1, x1 + scale * random.uniform(-0.5, 0.5), y1 + scale * rise};
        const double lowY = std::min(edge.y1, edge.y2);
        const double highY = std::max(edge.y1, edge.y2);
        double y = lowY + (highY - lowY) * random.uniform(0, 1);
        // A quarter of the heights fall exactly on an end and a quarter within 2e-7 of one, on
        // either side; the rest keep the even spread along the edge.
        switch (random.below(4)) {
            case 0:
                y = random.below(2) ? lowY : highY;
                break;
            case 1:
                y = (random.below(2) ? lowY : highY) + scale * random.uniform(-2e-7, 2e-7);
                break;
            default:
                break;
        }
        const double start = random.below(3) == 0
                                 ? std::min(edge.x1, edge.x2)
                                 : std::min(edge.x1, edge.x2) - random.uniform(0, scale);
        // At scale 1 the ray ends at x = 1.2 while an edge can reach 1.5, so some rays stop short
        // of the crossing.
        const double end = std::max(1.1, scale * 1.1 + 0.1);
        const Segment ray = {start, y, end, y};
        // The property holds in one direction only: a rejected pair may still cross, so nothing is
        // required of it.
        if (!rayCrossesClearly(ray, edge, segmentBox(edge))) {
            continue;
        }
        clear++;
        near += y - lowY < 1e-6 * scale || highY - y < 1e-6 * scale;
        Segment out;
        ASSERT_EQ(segmentIntersection(&out, ray, edge), 1)
            << "ray at " << y << " from " << start << " against (" << edge.x1 << ", " << edge.y1
            << ") - (" << edge.x2 << ", " << edge.y2 << ")";
        ASSERT_FALSE(nearlyEqual(out.y1, lowY));
        ASSERT_EQ(rayCountsEdge(ray, edge), 1);
    }
    // Without these minimums the test would also pass if rayCrossesClearly rejected nearly
    // everything, or accepted only crossings far from both ends.
    EXPECT_GT(clear, 100000);
    EXPECT_GT(near, 10000);
}

}  // namespace
