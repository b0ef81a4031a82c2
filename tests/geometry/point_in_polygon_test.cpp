#include "geometry/point_in_polygon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/seeded_random.h"

namespace {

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

// What the ray's count is by segmentIntersection and the vertex rule alone.
int countedBySegmentTest(Segment ray, Segment edge) {
    Segment out;
    const double lowY = std::min(edge.y1, edge.y2);
    return segmentIntersection(&out, ray, edge) != 0 && !nearlyEqual(out.y1, lowY) &&
           !nearlyEqual(out.y2, lowY);
}

// The crossings that rayCountsEdge decides without segmentIntersection are decided as
// segmentIntersection decides them: at every scale, for edges close to horizontal, rays
// starting before, within and past an edge's stretch of x, next to the edge, and heights at
// or next to either end.
TEST(PointInPolygonTest, KnownCrossingsAreThoseOfTheSegmentTest) {
    Random random = {20261222};
    int known[2] = {0, 0};
    int near = 0;
    for (int k = 0; k < 400000; k++) {
        const double scale = std::pow(10.0, random.below(8) == 0 ? random.uniform(-1, 150) : 0);
        const double x1 = scale * random.uniform(0, 1);
        const double y1 = scale * random.uniform(0, 1);
        const double rise = std::pow(10.0, -random.uniform(0, 9)) * (random.below(2) ? 1 : -1);
        const Segment edge = {x1, y1, x1 + scale * random.uniform(-0.5, 0.5), y1 + scale * rise};
        const Box box = segmentBox(edge);
        double y = box.minY + (box.maxY - box.minY) * random.uniform(-0.1, 1.1);
        if (random.below(2) == 0) {
            y = (random.below(2) ? box.minY : box.maxY) + scale * random.uniform(-2e-7, 2e-7);
        }
        // Where the edge passes the ray's height, and a start before, at or after it.
        const double t = (y - edge.y1) / (edge.y2 - edge.y1);
        const double passes = edge.x1 + t * (edge.x2 - edge.x1);
        double start = box.minX - random.uniform(0, scale);
        switch (random.below(4)) {
            case 0:
                start = random.uniform(box.minX, box.maxX);
                break;
            case 1:
                start = passes + scale * random.uniform(-5e-7, 5e-7);
                break;
            default:
                break;
        }
        const Segment ray = {start, y, std::max(1.1, box.maxX + 0.1), y};
        if (clearlyGreater(start, box.maxX) || clearlyGreater(y, box.maxY) ||
            clearlyGreater(box.minY, y)) {
            continue;  // the quick rejection's
        }
        const int decided = rayCrossingKnown(ray, edge, box);
        if (decided < 0) {
            continue;
        }
        known[decided]++;
        near += std::fabs(start - passes) < 1e-6 * scale;
        ASSERT_EQ(decided, countedBySegmentTest(ray, edge))
            << "ray at " << y << " from " << start << " against (" << edge.x1 << ", " << edge.y1
            << ") - (" << edge.x2 << ", " << edge.y2 << ")";
    }
    EXPECT_GT(known[0], 20000);
    EXPECT_GT(known[1], 20000);
    EXPECT_GT(near, 10000);
}

}  // namespace
