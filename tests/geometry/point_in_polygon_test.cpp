#include "geometry/point_in_polygon.h"

#include <gtest/gtest.h>

#include "tests/support/polygon_setup.h"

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

}  // namespace
