/*
 * Sends operation keys to the menu and checks both what the user sees and what is left in the
 * globals. The paths covered are no polygons, unusable polygons, an empty result, a found result
 * and an engine failure. Where a message is expected, a picture is taken while it shows, and most
 * tests take another after the key that dismisses it, where the message row must have no white
 * left. resultCount tells the outcomes apart: 0 for an empty result, -1 for a failure, otherwise
 * the number of polygons found.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "geometry/point.h"
#include "geometry/workspace.h"
#include "tests/support/comb.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_program.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"
#include "ui/menu.h"

namespace {

// Shares the side x = 0.5, from y = 0.2 to 0.5, with rightSquare and lies clear of farSquare,
// which starts at 0.7.
const std::vector<Point> leftSquare = {{0.2, 0.2}, {0.5, 0.2}, {0.5, 0.5}, {0.2, 0.5}};
const std::vector<Point> rightSquare = {{0.5, 0.2}, {0.8, 0.2}, {0.8, 0.5}, {0.5, 0.5}};
const std::vector<Point> farSquare = {{0.7, 0.7}, {0.9, 0.7}, {0.9, 0.9}, {0.7, 0.9}};
// The first and third sides cross at (0.5, 0.5), so this is refused although it has four vertices.
const std::vector<Point> bowTie = {{0.1, 0.1}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.9}};

// Every message is dismissed with Down: a key that reached the menu would move the highlight.
class OperationCommand : public ScratchFolder {};

TEST_F(OperationCommand, NothingLoadedSendsTheUserToScreen) {
    ASSERT_EQ(runScriptedProgram("key i\nshot message.png\nkey Down\nshot after.png\nkey Esc\n"),
              0);
    expectShotText(loadShot("message.png"), messageX, messageY, WHITE,
                   "No polygons loaded. Press any key to continue.");
    EXPECT_EQ(countShotColour(loadShot("after.png"), messageX, messageY, 639, messageY + 8, WHITE),
              0);
    EXPECT_EQ(selectedItem, ITEM_SCREEN);
    EXPECT_EQ(selectedColumn, 0);
    EXPECT_EQ(currentOperation, OP_INTERSECTION);
}

struct RefusedPair {
    const char* name;
    std::vector<Point> a;
    std::vector<Point> b;
};

void PrintTo(const RefusedPair& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPairs : public ScratchFolder, public ::testing::WithParamInterface<RefusedPair> {};

// The refusal changes the operation code and nothing of the result.
TEST_P(RefusedPairs, OnlySimplePolygonsOfThreeOrMoreVertices) {
    loadPair(GetParam().a, GetParam().b);
    // A made-up count, with no operation run to produce it; finding 2 afterwards means the refusal
    // kept it.
    resultCount = 2;
    ASSERT_EQ(runScriptedProgram("key u\nshot message.png\nkey Down\nkey Esc\n"), 0);
    expectShotText(loadShot("message.png"), messageX, messageY, WHITE,
                   "Only simple polygons can be used. Press any key to continue.");
    EXPECT_EQ(selectedItem, ITEM_SCREEN);
    EXPECT_EQ(currentOperation, OP_UNION);
    EXPECT_EQ(resultCount, 2);
}

// A bad polygon is tried both as A and as B, since a check of one alone would let the other
// through.
INSTANTIATE_TEST_SUITE_P(
    Pairs, RefusedPairs,
    ::testing::Values(RefusedPair{"SelfIntersectingA", bowTie, leftSquare},
                      RefusedPair{"SelfIntersectingB", leftSquare, bowTie},
                      RefusedPair{"TwoVertices", {{0.2, 0.2}, {0.5, 0.5}}, rightSquare},
                      RefusedPair{"NoVertices", leftSquare, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct EmptyResult {
    // Also the name of the test case, so it must be unique among the cases and made of letters,
    // digits or underscores.
    const char* key;
    std::vector<Point> b;
    const char* message;
};

void PrintTo(const EmptyResult& c, std::ostream* os) {
    *os << c.key;
}

class EmptyResults : public ScratchFolder, public ::testing::WithParamInterface<EmptyResult> {};

// The name keeps its blanks: the message is built from the 12-character display name.
TEST_P(EmptyResults, NotFoundMessageThenViewPolys) {
    loadPair(leftSquare, GetParam().b);
    ASSERT_EQ(runScriptedProgram(std::string("key ") + GetParam().key +
                                 "\nshot message.png\nkey Down\nshot after.png\nkey Esc\n"),
              0);
    expectShotText(loadShot("message.png"), messageX, messageY, WHITE, GetParam().message);
    EXPECT_EQ(countShotColour(loadShot("after.png"), messageX, messageY, 639, messageY + 8, WHITE),
              0);
    EXPECT_EQ(resultCount, 0);
    EXPECT_EQ(selectedItem, ITEM_VIEW_POLYS);
    EXPECT_EQ(selectedColumn, 1);
}

// "A-B" is padded to 12 characters, so nine blanks and the separating one come before "not found";
// "Intersection" fills the 12 by itself. A square minus itself leaves nothing, which makes the
// second case empty.
INSTANTIATE_TEST_SUITE_P(
    Operations, EmptyResults,
    ::testing::Values(
        EmptyResult{"i", farSquare, "Intersection not found. Press any key to continue"},
        EmptyResult{"a", leftSquare, "A-B          not found. Press any key to continue"}),
    [](const auto& testCase) { return std::string(testCase.param.key); });

// The second run starts from clean edges: the shared side, cancelled in the first run,
// is cancelled again and nothing else.
TEST_F(OperationCommand, UnionRunTwiceGivesOneOutlineAndGoesToGraphicsScreen) {
    loadPair(leftSquare, rightSquare);
    ASSERT_EQ(runScriptedProgram("key u\nkey u\nshot after.png\nkey Esc\n"), 0);
    EXPECT_EQ(countShotColour(loadShot("after.png"), messageX, messageY, 639, messageY + 8, WHITE),
              0);
    ASSERT_EQ(resultCount, 1);
    // The corners at x = 0.5 are gone: (0.2, 0.2), (0.8, 0.2), (0.8, 0.5) and (0.2, 0.5) remain.
    EXPECT_EQ(resultPolygons[0].count, 4);
    EXPECT_EQ(resultIsHole[0], 0);
    EXPECT_EQ(selectedItem, ITEM_GRAPHICS_SCREEN);
    EXPECT_EQ(selectedColumn, 2);
}

// A comb of 21 teeth across a bar: 21 components, one more than a result holds.
TEST_F(OperationCommand, EngineFailureShowsItsOwnMessageOnly) {
    loadPair(comb(21), {{0.02, 0.5}, {0.98, 0.5}, {0.98, 0.6}, {0.02, 0.6}});
    ASSERT_EQ(runScriptedProgram("key i\nshot message.png\nkey F1\nshot after.png\nkey Esc\n"), 0);
    expectShotText(loadShot("message.png"), messageX, messageY, WHITE,
                   "Too many components in result. Press any key to continue");
    EXPECT_EQ(countShotColour(loadShot("after.png"), messageX, messageY, 639, messageY + 8, WHITE),
              0);
    // A failure leaves -1, not 0, yet the highlight goes to the same item as for an empty result.
    EXPECT_EQ(resultCount, -1);
    EXPECT_EQ(selectedItem, ITEM_VIEW_POLYS);
}

}  // namespace
