/*
 * Checks the crossing of two segments at two levels: lineIntersection, which gives one point or
 * reports parallels, and segmentIntersection, which also handles overlaps and can return two
 * points. Both tests fill the output with a marker value before each call, so a case without a
 * result also proves that the output was left alone. Offsets of 5e-8 and 2e-7 lie on either side
 * of the tolerance.
 */
#include "geometry/segment_intersection.h"

#include <gtest/gtest.h>

namespace {

// Far from every coordinate in the tables, so a stray write cannot pass for an untouched output.
constexpr double NOT_WRITTEN = -999.0;
constexpr Segment UNTOUCHED = {NOT_WRITTEN, NOT_WRITTEN, NOT_WRITTEN, NOT_WRITTEN};

// The expected result is 1 for a crossing within both segments, 0 for one outside either of them,
// and -1 for parallel or collinear lines.
struct LineCase {
    const char* name;
    Segment a;
    Segment b;
    int expected;
    Point out;  // ignored unless expected is 1
};

TEST(LineIntersectionTest, CrossingParallelAndOutside) {
    const LineCase cases[] = {
        {"diagonals cross", {0, 0, 1, 1}, {0, 1, 1, 0}, 1, {0.5, 0.5}},
        {"parallel", {0, 0, 1, 0}, {0, 0.5, 1, 0.5}, -1, {}},
        {"collinear", {0, 0, 0.6, 0}, {0.4, 0, 1, 0}, -1, {}},
        {"lines cross beyond a's end", {0, 0, 1, 0}, {2, -1, 2, 1}, 0, {}},
        {"lines cross beyond b's end", {0, 0, 1, 0}, {0.5, 0.5, 0.5, 1}, 0, {}},
        // s is allowed just past 1; the point is computed on a, so it lies past a's end too.
        {"crossing 5e-8 past a's end", {0, 0, 1, 0}, {1 + 5e-8, -1, 1 + 5e-8, 1}, 1, {1 + 5e-8, 0}},
        {"crossing 2e-7 past a's end", {0, 0, 1, 0}, {1 + 2e-7, -1, 1 + 2e-7, 1}, 0, {}},
        // abs(D) = 2e-8: two short crossing segments count as parallel.
        {"short crossing segments", {0.5, 0.5, 0.5001, 0.5001}, {0.5, 0.5001, 0.5001, 0.5}, -1, {}},
    };
    for (const LineCase& c : cases) {
        Point out = {NOT_WRITTEN, NOT_WRITTEN};
        EXPECT_EQ(lineIntersection(&out, c.a, c.b), c.expected) << c.name;
        // Any result other than 1 must leave the point unwritten, so the marker itself becomes the
        // expected value.
        Point expected = c.expected == 1 ? c.out : Point{NOT_WRITTEN, NOT_WRITTEN};
        EXPECT_NEAR(out.x, expected.x, 1e-12) << c.name;
        EXPECT_NEAR(out.y, expected.y, 1e-12) << c.name;
    }
}

// A single crossing is stored twice, in both halves of out. Collinear segments that share just an
// endpoint still give 2, with the same point in each half.
struct SegmentCase {
    const char* name;
    Segment a;
    Segment b;
    int expected;
    Segment out;  // UNTOUCHED when the result is 0
};

// Ends of a that lie on b come first, then ends of b that lie on a, each in its segment's own
// order. For a from 0 to 0.6 and b from 0.4 to 1 that gives 0.6, then 0.4; with a and b swapped it
// gives 0.4, then 0.6. Identical segments return the ends of a.
TEST(SegmentIntersectionTest, ResultAndOrderOfCollectedPoints) {
    const SegmentCase cases[] = {
        {"diagonals", {0, 0, 1, 1}, {0, 1, 1, 0}, 1, {0.5, 0.5, 0.5, 0.5}},
        {"touch at an endpoint at an angle", {0, 0, 1, 0}, {1, 0, 1, 1}, 1, {1, 0, 1, 0}},
        {"T-junction", {0, 0, 1, 0}, {0.5, 0, 0.5, 1}, 1, {0.5, 0, 0.5, 0}},
        {"5e-8 beyond a's end",
         {0, 0, 1, 0},
         {1 + 5e-8, -1, 1 + 5e-8, 1},
         1,
         {1 + 5e-8, 0, 1 + 5e-8, 0}},
        {"boxes 2e-7 apart", {0, 0, 1, 0}, {1 + 2e-7, -1, 1 + 2e-7, 1}, 0, UNTOUCHED},
        {"boxes overlap, lines cross outside b", {0, 0, 1, 1}, {1, 0, 0.6, 0.4}, 0, UNTOUCHED},
        {"collinear partial overlap", {0, 0, 0.6, 0}, {0.4, 0, 1, 0}, 2, {0.6, 0, 0.4, 0}},
        {"overlap found from b's side", {0.4, 0, 1, 0}, {0, 0, 0.6, 0}, 2, {0.4, 0, 0.6, 0}},
        {"collinear, shared endpoint only", {0, 0, 0.5, 0}, {0.5, 0, 1, 0}, 2, {0.5, 0, 0.5, 0}},
        {"identical", {0.1, 0.2, 0.7, 0.9}, {0.1, 0.2, 0.7, 0.9}, 2, {0.1, 0.2, 0.7, 0.9}},
        {"identical, opposite sense",
         {0.1, 0.2, 0.7, 0.9},
         {0.7, 0.9, 0.1, 0.2},
         2,
         {0.1, 0.2, 0.7, 0.9}},
        {"b inside a", {0, 0, 1, 0}, {0.7, 0, 0.3, 0}, 2, {0.7, 0, 0.3, 0}},
        {"a inside b", {0.3, 0, 0.7, 0}, {0, 0, 1, 0}, 2, {0.3, 0, 0.7, 0}},
        {"collinear, apart", {0, 0, 0.4, 0}, {0.6, 0, 1, 0}, 0, UNTOUCHED},
        {"parallel 0.5 apart", {0, 0, 1, 0}, {0, 0.5, 1, 0.5}, 0, UNTOUCHED},
        {"short crossing segments count as parallel",
         {0.5, 0.5, 0.5001, 0.5001},
         {0.5, 0.5001, 0.5001, 0.5},
         2,
         {0.5, 0.5, 0.5001, 0.5001}},
        {"short oblique parallels 7e-6 apart overlap",
         {0.5, 0.5, 0.5001, 0.5001},
         {0.50001, 0.5, 0.50011, 0.5001},
         2,
         {0.5001, 0.5001, 0.50001, 0.5}},
        {"short horizontals 5e-5 apart",
         {0.5, 0.5, 0.5001, 0.5},
         {0.5, 0.50005, 0.5001, 0.50005},
         0,
         UNTOUCHED},
    };
    for (const SegmentCase& c : cases) {
        Segment out = UNTOUCHED;
        EXPECT_EQ(segmentIntersection(&out, c.a, c.b), c.expected) << c.name;
        EXPECT_NEAR(out.x1, c.out.x1, 1e-12) << c.name;
        EXPECT_NEAR(out.y1, c.out.y1, 1e-12) << c.name;
        EXPECT_NEAR(out.x2, c.out.x2, 1e-12) << c.name;
        EXPECT_NEAR(out.y2, c.out.y2, 1e-12) << c.name;
    }
}

}  // namespace
