// The second pass's point-on-segment and meeting tests against the kernel's: the same where
// the kernel's band is narrow, a distance and an angle where a short side widens it.

#include "engine/meeting_tests.h"

#include <gtest/gtest.h>

#include <cstring>

#include "adversarial_inputs.h"

namespace {

struct OnSegmentCase {
    const char* name;
    Point p;
    Segment s;
    int tolerant;
    int byDistance;
    double t;  // the parameter the distance test writes; -1 where it writes none
};

// A side of length 0.01: the kernel's band across it is EPSILON / 0.01 = 1e-5 wide.
const Segment SHORT = {0.5, 0.5, 0.508, 0.506};
// A nearly vertical side: the kernel measures the parameter along x, 2e-6 of extent.
const Segment STEEP = {0.5, 0.2, 0.5 + 2e-6, 0.8};

const OnSegmentCase onSegmentCases[] = {
    {"WithinTheToleranceOfAShortSide", {0.504 - 3e-8, 0.503 + 4e-8}, SHORT, 1, 1, 0.5},
    {"AMicronOffAShortSide", {0.504 - 6e-7, 0.503 + 8e-7}, SHORT, 1, 0, -1},
    {"BeyondTheEndOfAShortSide", {0.508 + 8e-6, 0.506 + 6e-6}, SHORT, 0, 0, 1.001},
    {"FarAboveTheEndOfASteepSide", {0.5 + 2e-6, 0.849}, STEEP, 1, 0, -1},
    {"OnAHorizontalSide", {0.3, 0.2 + 5e-8}, {0.2, 0.2, 0.8, 0.2}, 1, 1, 1.0 / 6},
    {"OnAPointSide", {0.3 + 5e-8, 0.3}, {0.3, 0.3, 0.3, 0.3}, 1, 1, -1},
};

class OnSegmentCases : public ::testing::TestWithParam<OnSegmentCase> {};

TEST_P(OnSegmentCases, DistanceBandAgainstTheKernelsBand) {
    const OnSegmentCase& c = GetParam();
    double t = -1;
    EXPECT_EQ(onSegment(c.p, c.s, &t, MeetingRule::Tolerant), c.tolerant);
    t = -1;
    EXPECT_EQ(onSegment(c.p, c.s, &t, MeetingRule::ByDistance), c.byDistance);
    EXPECT_NEAR(t, c.t, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnSegmentCases, ::testing::ValuesIn(onSegmentCases),
                         [](const auto& c) { return std::string(c.param.name); });

// Two short sides crossing at right angles: their lengths multiply to 2e-8, so the kernel
// takes them as parallel and finds a's two ends on b; by the angle they cross in their middle.
TEST(SegmentsMeet, ShortSidesCrossByTheAngle) {
    const Segment a = {0.5, 0.5, 0.5001, 0.5001};
    const Segment b = {0.5, 0.5001, 0.5001, 0.5};
    Segment out;
    EXPECT_EQ(segmentsMeet(&out, a, b, MeetingRule::Tolerant), 2);
    EXPECT_EQ(out.x1, 0.5);
    EXPECT_EQ(out.x2, 0.5001);
    ASSERT_EQ(segmentsMeet(&out, a, b, MeetingRule::ByDistance), 1);
    EXPECT_NEAR(out.x1, 0.50005, 1e-12);
    EXPECT_NEAR(out.y1, 0.50005, 1e-12);
}

// A side along another, within the tolerance of it, shares a stretch under both rules; one that
// runs across it at a slight angle crosses it by the angle; a short side a micron off another
// meets nothing by distance.
TEST(SegmentsMeet, SharedStretchesByDistance) {
    const Segment a = {0.2, 0.2, 0.8, 0.2};
    const Segment along = {0.4, 0.2 + 5e-8, 0.6, 0.2 + 5e-8};
    Segment out;
    EXPECT_EQ(segmentsMeet(&out, a, along, MeetingRule::Tolerant), 2);
    ASSERT_EQ(segmentsMeet(&out, a, along, MeetingRule::ByDistance), 2);
    EXPECT_EQ(out.x1, 0.4);
    EXPECT_EQ(out.x2, 0.6);
    const Segment across = {0.4, 0.2 + 5e-8, 0.6, 0.2 - 5e-8};
    EXPECT_EQ(segmentsMeet(&out, a, across, MeetingRule::Tolerant), 2);
    ASSERT_EQ(segmentsMeet(&out, a, across, MeetingRule::ByDistance), 1);
    EXPECT_NEAR(out.x1, 0.5, 1e-9);
    const Segment shortSide = {0.504, 0.503, 0.508, 0.506};
    const Segment off = {0.5, 0.5 + 1e-6, 0.504, 0.503 + 1e-6};
    EXPECT_EQ(segmentsMeet(&out, shortSide, off, MeetingRule::Tolerant), 2);
    EXPECT_EQ(segmentsMeet(&out, shortSide, off, MeetingRule::ByDistance), 0);
}

// A segment of a hostile polygon, now and then shrunk to a point, to within the tolerance of
// one, or blown up until its squared length overflows.
Segment hostileSegment(Random* random, const Polygon& poly, int i) {
    const int j = (i + 1) % poly.count;
    Segment s = {poly.x[i], poly.y[i], poly.x[j], poly.y[j]};
    switch (random->below(6)) {
        case 0:
            s.x2 = s.x1;
            s.y2 = s.y1;
            break;
        case 1:
            s.x2 = s.x1 + nearOffset(random);
            s.y2 = s.y1 + nearOffset(random);
            break;
        case 2:
            s = {s.x1 * 1e160, s.y1 * 1e160, s.x2 * 1e160, s.y2 * 1e160};
            break;
        default:
            break;
    }
    return s;
}

// The prepared test gives every point what onSegment gives it, bit for bit, the parameter
// written or left alone alike, under both rules: near and beyond the ends, across the
// tolerance band, on vertical, horizontal, short and zero-length segments.
TEST(PreparedSegment, EveryPointAsOnSegment) {
    Random random = {2718};
    int outcomes[2] = {0, 0};
    for (int run = 0; run < 20000; run++) {
        const MeetingRule rule = run % 2 == 0 ? MeetingRule::Tolerant : MeetingRule::ByDistance;
        const Polygon poly = adversarialPolygon(&random, 8);
        const int i = random.below(poly.count);
        const Segment s = hostileSegment(&random, poly, i);
        const PreparedSegment prepared = prepareSegment(s, rule);
        for (int q = 0; q < 8; q++) {
            const double along = random.below(5) * 0.25 + nearOffset(&random);
            Point p = {s.x1 + along * (s.x2 - s.x1) + nearOffset(&random),
                       s.y1 + along * (s.y2 - s.y1) + nearOffset(&random)};
            if (q == 0) {
                p = random.below(2) == 0 ? segmentStart(s) : segmentEnd(s);
            } else if (q == 1) {
                p = adversarialPoint(&random, poly);
            }
            double expected = -7.0;
            double t = -7.0;
            const int result = onSegment(p, s, &expected, rule);
            ASSERT_EQ(onPreparedSegment(prepared, p, &t), result)
                << "run " << run << " (" << p.x << ", " << p.y << ")";
            ASSERT_EQ(std::memcmp(&t, &expected, sizeof t), 0)
                << "run " << run << " (" << p.x << ", " << p.y << ") " << t << " " << expected;
            outcomes[result]++;
        }
    }
    // Both answers are common.
    EXPECT_GT(outcomes[0], 50000) << outcomes[0] << " " << outcomes[1];
    EXPECT_GT(outcomes[1], 30000) << outcomes[0] << " " << outcomes[1];
}

}  // namespace
