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
        ASSERT_EQ(referencePointInPolygon(poly, above, FIRST_PASS_RULES), 0);
        EXPECT_EQ(locatePoint(locator, above), 0) << y;
    }
}

// Whatever the polygon and the point, the answer is the plain edge-by-edge one, under the
// kernel's crossing rule and under the second pass's (half-open crossings, the boundary within
// EPSILON of an edge), and so is the side of the point.
TEST(LocatePoint, AnswersAsTheEdgeByEdgeClassification) {
    // The kernel's own crossing rule, which the locator still offers.
    const PassRules KERNEL_RULES = {CrossingRule::Tolerant, 0, 0, MeetingRule::Tolerant};
    static PointLocator tolerant;
    static PointLocator second;
    Random random = {20261222};
    int answers[3] = {0, 0, 0};
    int differ = 0;
    for (int shape = 0; shape < 3000; shape++) {
        const Polygon poly = adversarialPolygon(&random, shape % 10 == 0 ? MAX_VERTICES : 24);
        prepareLocator(poly, &tolerant, CrossingRule::Tolerant);
        prepareLocator(poly, &second, CrossingRule::HalfOpen, MeetingRule::ByDistance);
        for (int k = 0; k < 120; k++) {
            const Point p = adversarialPoint(&random, poly);
            const int expected = referencePointInPolygon(poly, p, KERNEL_RULES);
            const int exactly = referencePointInPolygon(poly, p, SECOND_PASS_RULES);
            answers[expected + 1]++;
            differ += expected != exactly;
            ASSERT_EQ(locatePoint(tolerant, p), expected)
                << "(" << p.x << ", " << p.y << ") against " << describePolygon(poly);
            ASSERT_EQ(locatePoint(second, p), exactly)
                << "(" << p.x << ", " << p.y << ") against " << describePolygon(poly);
            ASSERT_EQ(sideOfBoundary(second, p), referenceSideOfBoundary(poly, p))
                << "(" << p.x << ", " << p.y << ") against " << describePolygon(poly);
        }
    }
    // The inputs reach all three answers often, the boundary among them, and the two rules
    // part now and then.
    for (int count : answers) {
        EXPECT_GT(count, 10000);
    }
    EXPECT_GT(differ, 100);
}

TEST(LocatePoint, PolygonWithoutVerticesHasEverythingOutside) {
    Polygon empty = {};
    static PointLocator locator;
    prepareLocator(empty, &locator);
    EXPECT_EQ(locatePoint(locator, {0.5, 0.5}), -1);
}

}  // namespace
