#include "engine/operation_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"

namespace {

struct InputCase {
    std::string name;
    std::vector<Point> points;
    int expected;
};

// Below 3 vertices the simplicity test has no edge pair to reject, so only the count
// check keeps such a polygon out; above the record's size it must not be read at all.
TEST(PolygonUsable, RefusesWhatTheEngineCannotTake) {
    const InputCase cases[] = {
        {"triangle", {{0.1, 0.1}, {0.9, 0.1}, {0.5, 0.8}}, INPUT_USABLE},
        {"square", square(0.2, 0.2, 0.6), INPUT_USABLE},
        {"empty", {}, INPUT_BAD_COUNT},
        {"one vertex", {{0.5, 0.5}}, INPUT_BAD_COUNT},
        {"two vertices", {{0.1, 0.1}, {0.9, 0.9}}, INPUT_BAD_COUNT},
        {"bow-tie", {{0.1, 0.1}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.9}}, INPUT_NOT_SIMPLE},
        {"repeated vertex",
         {{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}},
         INPUT_NOT_SIMPLE},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        Polygon poly;
        setPolygon(&poly, c.points);
        EXPECT_EQ(polygonUsable(poly), c.expected);
    }
    Polygon overfull = {};
    overfull.count = MAX_VERTICES + 1;
    EXPECT_EQ(polygonUsable(overfull), INPUT_BAD_COUNT);
}

}  // namespace
