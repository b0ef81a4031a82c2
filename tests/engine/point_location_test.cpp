#include "engine/point_location.h"

#include <gtest/gtest.h>

#include <vector>

#include "adversarial_inputs.h"
#include "engine_test_support.h"
#include "reference_steps.h"

namespace {

std::string describePolygon(const Polygon& poly) {
    return describe(polygonPoints(poly));
}

// A nearly vertical oblique side: the point-on-segment test accepts points up to
// EPSILON / 2e-6 = 0.05 above its upper end, far outside the side's box.
TEST(LocatePoint, PointInTheBandAboveASteepSideIsStillOnIt) {
    Polygon poly;
    setPolygon(&poly, {{0.5, 0.2}, {0.5 + 2e-6, 0.8}, {0.2, 0.5}});
    static PointLocator locator;
    prepareLocator(poly, &locator);
    for (double y : {0.81, 0.849}) {
        const Point above = {0.5 + 2e-6, y};
        ASSERT_EQ(referencePointInPolygon(poly, above), 0);
        EXPECT_EQ(locatePoint(poly, locator, above), 0) << y;
    }
}

// Whatever the polygon and the point, the answer is the plain edge-by-edge one.
TEST(LocatePoint, AnswersAsTheEdgeByEdgeClassification) {
    static PointLocator locator;
    Random random = {20261222};
    int answers[3] = {0, 0, 0};
    for (int shape = 0; shape < 3000; shape++) {
        const Polygon poly = adversarialPolygon(&random, shape % 10 == 0 ? MAX_VERTICES : 24);
        prepareLocator(poly, &locator);
        for (int k = 0; k < 120; k++) {
            const Point p = adversarialPoint(&random, poly);
            const int expected = referencePointInPolygon(poly, p);
            answers[expected + 1]++;
            ASSERT_EQ(locatePoint(poly, locator, p), expected)
                << "(" << p.x << ", " << p.y << ") against " << describePolygon(poly);
        }
    }
    // The inputs reach all three answers often, the boundary among them.
    for (int count : answers) {
        EXPECT_GT(count, 10000);
    }
}

TEST(LocatePoint, PolygonWithoutVerticesHasEverythingOutside) {
    Polygon empty = {};
    static PointLocator locator;
    prepareLocator(empty, &locator);
    EXPECT_EQ(locatePoint(empty, locator, {0.5, 0.5}), -1);
}

}  // namespace
