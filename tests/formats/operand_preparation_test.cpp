// An operand's way to the engine: the cleaning says what it dropped, and the checks refuse
// every operand the engine cannot take with the rings, edges and point that show why.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formats/operand_checks.h"
#include "formats/prepared_operand.h"
#include "formats/ring_geometry.h"
#include "formats/unit_frame.h"
#include "formats/wkt_reader.h"

namespace {

Shape shapeOf(const std::string& wkt) {
    Shape shape;
    std::string problem;
    EXPECT_TRUE(readWktShape(wkt, &shape, &problem)) << problem;
    return shape;
}

// The operand alone, in its own frame, as the batch tool prepares one of a pair.
struct Prepared {
    Shape shape;
    UnitFrame frame;
    CleaningNotes notes;
    PreparedOperand rings;

    explicit Prepared(const std::string& wkt) : shape(shapeOf(wkt)) {
        EXPECT_TRUE(frameOfPair({shape, {}}, false, &frame));
        rings = prepareOperand(shape, frame, "A", &notes);
    }
    std::string fault() const {
        std::string text;
        return checkOperand(rings, frame, &text) ? "" : text;
    }
};

struct CheckCase {
    const char* name;
    std::string wkt;
    std::string fault;  // empty: usable
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class OperandCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(OperandCheck, RefusesWithItsReason) {
    const Prepared prepared(GetParam().wkt);
    EXPECT_EQ(prepared.fault(), GetParam().fault);
}

const std::string frame = "(0 0, 10 0, 10 10, 0 10, 0 0)";

INSTANTIATE_TEST_SUITE_P(
    Operands, OperandCheck,
    ::testing::Values(
        CheckCase{"square", "POLYGON " + std::string("(") + frame + ")", ""},
        CheckCase{"no_ring", "MULTIPOLYGON EMPTY", ""},
        CheckCase{"hole_inside", "POLYGON (" + frame + ", (2 2, 2 4, 4 4, 4 2, 2 2))", ""},
        CheckCase{"hole_touching_its_outer_ring_at_a_vertex",
                  "POLYGON (" + frame + ", (0 5, 4 4, 4 6, 0 5))", ""},
        CheckCase{"parts_touching_at_a_corner",
                  "MULTIPOLYGON (((0 0, 1 0, 1 1, 0 1)), ((1 1, 2 1, 2 2, 1 2)))", ""},
        CheckCase{"island_in_the_hole_of_another",
                  "MULTIPOLYGON ((" + frame + ", (2 2, 8 2, 8 8, 2 8)), ((4 4, 6 4, 6 6, 4 6)))",
                  ""},
        CheckCase{"bow_tie", "POLYGON ((0 0, 10 10, 10 0, 0 10))",
                  "ring 1 crosses itself: edge 1 (0 0, 10 10) and edge 3 (10 0, 0 10) meet at 5 5"},
        CheckCase{"ring_touching_itself", "POLYGON ((0 0, 10 0, 5 5, 10 10, 0 10, 5 5))",
                  "ring 1 crosses itself: edge 2 (10 0, 5 5) and edge 5 (0 10, 5 5) meet at 5 5"},
        CheckCase{"spike_back_along_an_edge", "POLYGON ((0 0, 10 0, 10 10, 10 5))",
                  "ring 1 crosses itself: edge 2 (10 0, 10 10) and edge 4 (10 5, 0 0) meet at "
                  "10 5"},
        CheckCase{"hole_crossing_its_outer_ring",
                  "POLYGON (" + frame + ", (8 2, 12 2, 12 4, 8 4, 8 2))",
                  "ring 1 and ring 2 cross: edge 2 (10 0, 10 10) of ring 1 and edge 1 (8 2, 12 2) "
                  "of ring 2 meet at 10 2"},
        CheckCase{"parts_crossing_through_a_vertex",
                  "MULTIPOLYGON (((0 0, 4 0, 4 4, 0 4)), ((4 2, 6 1, 6 3, 2 2)))",
                  "ring 1 and ring 2 cross: edge 2 (4 0, 4 4) of ring 1 and edge 3 (6 3, 2 2) of "
                  "ring 2 meet at 4 2.5"},
        CheckCase{"parts_along_each_other",
                  "MULTIPOLYGON (((0 0, 4 0, 4 4, 0 4)), ((4 1, 6 1, 6 3, 4 3)))",
                  "ring 1 and ring 2 cross: edge 2 (4 0, 4 4) of ring 1 and edge 4 (4 3, 4 1) of "
                  "ring 2 meet at 4 3"},
        CheckCase{"hole_outside_its_outer_ring",
                  "POLYGON ((0 0, 4 0, 4 4, 0 4), (6 6, 6 8, 8 8, 8 6))",
                  "ring 2, a hole, lies outside its outer ring 1"},
        CheckCase{"outer_ring_inside_another",
                  "MULTIPOLYGON ((" + frame + "), ((4 4, 6 4, 6 6, 4 6)))",
                  "ring 2, an outer ring, lies inside another part's outer ring"},
        CheckCase{"hole_inside_a_hole",
                  "POLYGON (" + frame + ", (2 2, 2 8, 8 8, 8 2), (4 4, 4 6, 6 6, 6 4))",
                  "ring 3, a hole, lies inside another hole"}),
    [](const ::testing::TestParamInfo<CheckCase>& c) { return std::string(c.param.name); });

// Closing vertices and repeats within the tolerance (1e-7 of the operand's size) go with a
// note; rings that enclose nothing go with a warning, an outer ring's holes with it.
TEST(OperandCleaning, DropsAndSaysWhat) {
    const Prepared prepared(
        "MULTIPOLYGON (((0 0, 100 0, 100 0.000001, 100 100, 0 100, 0 0)),"
        " ((200 0, 300 0, 200 0, 200 0), (210 1, 220 1, 210 2)),"
        " ((0 200, 50 200, 100 200, 0 200)), ((0 300, 0.000001 300, 0 300.000001)))");
    ASSERT_EQ(prepared.rings.size(), 1u);
    EXPECT_EQ(prepared.rings[0].vertices.size(), 4u);
    EXPECT_EQ(prepared.rings[0].source, (std::vector<uint32_t>{0, 1, 3, 4}));
    EXPECT_EQ(
        prepared.notes.dropped,
        (std::vector<std::string>{"A, ring 1: the closing vertex and 1 repeated vertex dropped",
                                  "A, ring 2: the closing vertex and 1 repeated vertex dropped",
                                  "A, ring 4: the closing vertex dropped",
                                  "A, ring 5: 2 repeated vertices dropped"}));
    EXPECT_EQ(prepared.notes.warnings,
              (std::vector<std::string>{
                  "warning: A, ring 2 dropped: fewer than 3 distinct vertices, and the hole in it",
                  "warning: A, ring 4 dropped: no area",
                  "warning: A, ring 5 dropped: fewer than 3 distinct vertices"}));
}

// Each ring is mapped into the unit frame and, for the engine's rings, turned to its sense.
TEST(OperandCleaning, MapsAndTurns) {
    Prepared prepared("POLYGON ((10 10, 10 30, 30 30, 30 10), (15 15, 25 15, 25 25, 15 25))");
    turnRingsToTheirSense(&prepared.rings);
    ASSERT_EQ(prepared.rings.size(), 2u);
    EXPECT_GT(ringTwiceArea(prepared.rings[0].vertices), 0);
    EXPECT_LT(ringTwiceArea(prepared.rings[1].vertices), 0);
    EXPECT_EQ(prepared.rings[1].outer, 0);
    EXPECT_DOUBLE_EQ(std::fabs(ringTwiceArea(prepared.rings[0].vertices)), 2.0);
    EXPECT_EQ(prepared.rings[1].vertices[0].x, 0.25);
    EXPECT_EQ(prepared.rings[1].source, (std::vector<uint32_t>{3, 2, 1, 0}));
}

// The check stays near-linear: a ring of 100 000 vertices and its hole go through in a
// moment where meeting every pair of edges would take hours. A fault near the end of the
// ring is still found.
TEST(OperandCheckAtScale, LargeRingsAreChecked) {
    std::string wkt = "POLYGON ((";
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * M_PI * i / n;
        wkt += i ? ", " : "";
        wkt += std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle));
    }
    const std::string ring = wkt + "), (0 0, 0.1 0, 0.1 0.1))";
    EXPECT_EQ(Prepared(ring).fault(), "");
    const std::string crossing = wkt + "), (0 0, 2 0, 0 0.1))";
    EXPECT_EQ(Prepared(crossing).fault().substr(0, 26), "ring 1 and ring 2 cross: e");
}

}  // namespace
