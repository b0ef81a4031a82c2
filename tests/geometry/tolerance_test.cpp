/*
 * Pins down the comparisons the geometry code rests on, from single numbers up to a point on a
 * segment. Input is placed just within and just beyond the tolerance, mostly 5e-8 and 2e-7 away,
 * so a changed bound or a changed strictness fails a case. The later tests show where the bound
 * applies to an area or to a segment parameter and not to a distance.
 */
#include "geometry/tolerance.h"

#include <gtest/gtest.h>

namespace {

struct Comparison {
    const char* name;
    int (*compare)(double, double);
    double a;
    double b;
    int expected;
};

TEST(ToleranceTest, ScalarComparisonsApplyTheAbsoluteTolerance) {
    const Comparison cases[] = {
        {"nearlyEqual within", nearlyEqual, 0.5, 0.5 + 5e-8, 1},
        {"nearlyEqual beyond", nearlyEqual, 0.5, 0.5 + 2e-7, 0},
        {"nearlyEqual beyond, below", nearlyEqual, 0.5, 0.5 - 2e-7, 0},
        {"clearlyGreater within", clearlyGreater, 0.5 + 5e-8, 0.5, 0},
        {"clearlyGreater beyond", clearlyGreater, 0.5 + 2e-7, 0.5, 1},
        {"clearlyGreater reversed", clearlyGreater, 0.5, 0.5 + 2e-7, 0},
        {"greaterOrNearlyEqual just below", greaterOrNearlyEqual, 0.5 - 5e-8, 0.5, 1},
        {"greaterOrNearlyEqual clearly below", greaterOrNearlyEqual, 0.5 - 2e-7, 0.5, 0},
        {"greaterOrNearlyEqual clearly above", greaterOrNearlyEqual, 0.5 + 2e-7, 0.5, 1},
    };
    for (const Comparison& c : cases) {
        EXPECT_EQ(c.compare(c.a, c.b), c.expected) << c.name;
    }
}

TEST(ToleranceTest, SamePointNeedsBothCoordinatesWithinTolerance) {
    EXPECT_EQ(samePoint(0.3, 0.3, 0.3 + 5e-8, 0.3 - 5e-8), 1);
    EXPECT_EQ(samePoint(0.3, 0.3, 0.3 + 2e-7, 0.3), 0);
    EXPECT_EQ(samePoint(0.3, 0.3, 0.3, 0.3 - 2e-7), 0);
}

// For the middle point (0.5, 0.5001) the cross product is 0.5 - 0.5001 = -1e-4, well beyond the
// bound. The tiny triangle gives 1e-4 * 1e-4 = 1e-8, which is within it.
TEST(ToleranceTest, CollinearBoundsTheCrossProduct) {
    EXPECT_EQ(collinear(0, 0, 0.5, 0.5, 1, 1), 1);
    EXPECT_EQ(collinear(0, 0, 0.5, 0.5001, 1, 1), 0);
    // The bound is on the area, not the distance: far off the line, but a tiny triangle.
    EXPECT_EQ(collinear(0.5, 0.5, 0.5001, 0.5, 0.5, 0.5001), 1);
}

constexpr double NOT_WRITTEN = -999.0;

struct OnSegmentCase {
    const char* name;
    Point p;
    Segment s;
    int expected;
    double t;  // NOT_WRITTEN when *t must keep its previous value
};

// t is written once the point is found to be on the line, even if it lies past an end: (1.1 - 0.2)
// / 0.6 = 1.5 comes with result 0. For the short oblique segment, 5e-5 off the line means a cross
// product of 5e-8 and passes, while 2e-4 means 2e-7 and fails.
TEST(ToleranceTest, PointOnSegmentResultAndParameter) {
    const OnSegmentCase cases[] = {
        {"zero length, same point", {0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}, 1, NOT_WRITTEN},
        {"zero length, 2e-7 away", {0.5, 0.5000002}, {0.5, 0.5, 0.5, 0.5}, 0, NOT_WRITTEN},
        {"vertical, middle", {0.5, 0.5}, {0.5, 0.2, 0.5, 0.8}, 1, 0.5},
        {"vertical, off the line", {0.5 + 2e-7, 0.5}, {0.5, 0.2, 0.5, 0.8}, 0, NOT_WRITTEN},
        {"vertical, t along y beyond the end", {0.5, 1.1}, {0.5, 0.2, 0.5, 0.8}, 0, 1.5},
        {"horizontal, quarter", {0.35, 0.2}, {0.2, 0.2, 0.8, 0.2}, 1, 0.25},
        {"horizontal, off the line", {0.35, 0.2 + 2e-7}, {0.2, 0.2, 0.8, 0.2}, 0, NOT_WRITTEN},
        {"oblique, beyond the end", {0.9, 0.9}, {0.1, 0.1, 0.5, 0.5}, 0, 2.0},
        {"oblique, just before the start",
         {0.1 - 2e-8, 0.1 - 2e-8},
         {0.1, 0.1, 0.5, 0.5},
         1,
         -5e-8},
        {"oblique, clearly before the start",
         {0.1 - 2e-7, 0.1 - 2e-7},
         {0.1, 0.1, 0.5, 0.5},
         0,
         -5e-7},
        {"short oblique, 5e-5 off the line",
         {0.50034, 0.50037},
         {0.5, 0.5, 0.5006, 0.5008},
         1,
         0.34 / 0.6},
        {"short oblique, 2e-4 off the line",
         {0.50046, 0.50028},
         {0.5, 0.5, 0.5006, 0.5008},
         0,
         NOT_WRITTEN},
        // Inside the band beside a steep segment t is measured along x (0.5 along y).
        {"steep, t along x", {0.50005 + 1.5e-7, 0.5}, {0.5, 0.2, 0.5001, 0.8}, 1, 0.5015},
    };
    for (const OnSegmentCase& c : cases) {
        double t = NOT_WRITTEN;
        EXPECT_EQ(pointOnSegment(c.p, c.s, &t), c.expected) << c.name;
        // Exact comparison works here because an untouched t still holds the very same constant.
        if (c.t == NOT_WRITTEN) {
            EXPECT_EQ(t, NOT_WRITTEN) << c.name;
        } else {
            EXPECT_NEAR(t, c.t, 1e-9) << c.name;
        }
    }
}

}  // namespace
