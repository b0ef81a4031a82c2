/*
 * Marks polygons on the drawing screen with scripted keys and mouse clicks, then checks the pixel
 * polygons, the polygons scaled from them and the menu state. A is marked first, and Enter or the
 * right button ends a polygon; with keys, B starts from the home position again. A polygon with
 * too few vertices sends the user back to the start of A, and Esc gives up the pair. The cursor
 * step is a global that survives from one entry to the next.
 */
#include "ui/entry/screen_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "geometry/workspace.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/entry/entry_cursor.h"
#include "ui/entry/vertex_marking.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {

// With step 100 from home (10, 329): A = (10,329) (110,329) (110,229),
// B = (10,229) (210,229) (210,329).
const std::string keyedPair =
    "key s\n"
    "key +\n"
    "key Ins\nkey Right\nkey Ins\nkey Up\nkey Ins\nkey Enter\n"
    "key Up\nkey Ins\nkey Right\nkey Right\nkey Ins\nkey Down\nkey Ins\nkey Enter\n";

void expectScreenPolygon(const ScreenPolygon& p, std::initializer_list<std::pair<int, int>> v) {
    // The count is checked first, so a wrong one ends the helper before vertices are compared; the
    // calling test continues.
    ASSERT_EQ(p.count, static_cast<int>(v.size()));
    int i = 0;
    for (auto [x, y] : v) {
        EXPECT_EQ(p.x[i], x) << "vertex " << i;
        EXPECT_EQ(p.y[i], y) << "vertex " << i;
        i++;
    }
}

void expectEnteredByHand() {
    EXPECT_STREQ(sourceName, "");
    EXPECT_STREQ(sourceTitle, "            ");
}

void expectDrawingPageBlank() {
    // Both corners belong to the rectangle, so a blank page counts width times height black
    // pixels.
    EXPECT_EQ(countPixels(DRAWING_PAGE, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, BLACK),
              SCREEN_WIDTH * SCREEN_HEIGHT);
}

class ScreenEntry : public FreshStart {};

TEST_F(ScreenEntry, KeysMarkAPairThatBecomesTheLoadedPair) {
    setPreviousPair();
    runScriptedProgram(keyedPair + "key x\nkey Esc\n");
    EXPECT_EQ(polygonsLoaded, 1);
    EXPECT_EQ(resultCount, 0);
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);
    EXPECT_EQ(selectedColumn, 1);
    expectEnteredByHand();
    expectScreenPolygon(screenA, {{10, 329}, {110, 329}, {110, 229}});
    expectScreenPolygon(screenB, {{10, 229}, {210, 229}, {210, 329}});
    ASSERT_EQ(polygonA.count, 3);
    ASSERT_EQ(polygonB.count, 3);
    for (int i = 0; i < 3; i++) {
        // Column 629 maps to 1 and row 329 to 0, with y turned upwards: (110, 229) becomes 110 /
        // 629, about 0.175, and 1 - 229 / 329, about 0.304.
        EXPECT_DOUBLE_EQ(polygonA.x[i], screenA.x[i] / 629.0);
        EXPECT_DOUBLE_EQ(polygonA.y[i], 1.0 - screenA.y[i] / 329.0);
        EXPECT_DOUBLE_EQ(polygonB.x[i], screenB.x[i] / 629.0);
        EXPECT_DOUBLE_EQ(polygonB.y[i], 1.0 - screenB.y[i] / 329.0);
    }
    // Exact equality holds here because 329 / 329 is exactly 1.
    EXPECT_EQ(polygonA.y[0], 0.0);
    expectDrawingPageBlank();
}

TEST_F(ScreenEntry, TheMouseMarksWithTheLeftButtonAndFinishesWithTheRight) {
    runScriptedProgram(
        "key s\n"
        // Beyond the corner: the cursor stops at column 629, row 10.
        "mouse move 639 0\nmouse down left\nmouse up left\n"
        "mouse move 629 329\nmouse down left\nmouse up left\n"
        "mouse move 300 329\nmouse down left\nmouse up left\n"
        "mouse down right\nmouse up right\n"
        "mouse move 20 20\nmouse down left\nmouse up left\n"
        "mouse move 40 20\nmouse down left\nmouse up left\n"
        "mouse move 40 40\nmouse down left\nmouse up left\n"
        "mouse down right\nmouse up right\n"
        "key x\nkey Esc\n");
    EXPECT_EQ(polygonsLoaded, 1);
    expectScreenPolygon(screenA, {{629, 10}, {629, 329}, {300, 329}});
    expectScreenPolygon(screenB, {{20, 20}, {40, 20}, {40, 40}});
    EXPECT_DOUBLE_EQ(polygonA.x[0], 1.0);
    EXPECT_DOUBLE_EQ(polygonA.y[0], 1.0 - 10.0 / 329.0);
    EXPECT_DOUBLE_EQ(polygonA.y[1], 0.0);
}

// The click that brings the page or the window to the front lands in the menu; the entry
// that starts afterwards must not take it for a vertex.
TEST_F(ScreenEntry, AClickBeforeTheEntryMarksNoVertex) {
    // The substr drops keyedPair up to and including A's "key Enter", ten characters with its
    // newline, and keeps B's keys. Had the click counted, (300, 100) would be A's first vertex and
    // its count four.
    runScriptedProgram(
        "mouse move 300 100\nmouse down left\nmouse up left\n"
        "key s\nkey +\nkey Right\nkey Ins\nkey Up\nkey Ins\nkey Left\nkey Ins\nkey Enter\n" +
        keyedPair.substr(keyedPair.find("key Enter\n") + 10) + "key x\nkey Esc\n");
    EXPECT_EQ(polygonsLoaded, 1);
    expectScreenPolygon(screenA, {{110, 329}, {110, 229}, {10, 229}});
    expectScreenPolygon(screenB, {{10, 229}, {210, 229}, {210, 329}});
}

TEST_F(ScreenEntry, TooFewVerticesStartTheWholePairAgain) {
    // A with one vertex, then A complete and B with two: each time the pair starts over.
    runScriptedProgram(
        "key s\nkey +\n"
        "key Ins\nkey Enter\nkey x\n"
        "key Up\nkey Ins\nkey Right\nkey Ins\nkey Down\nkey Ins\nkey Enter\n"
        "key Ins\nkey Up\nkey Ins\nkey Enter\nkey Down\n" +
        keyedPair.substr(std::string("key s\nkey +\n").size()) + "key x\nkey Esc\n");
    EXPECT_EQ(polygonsLoaded, 1);
    // The complete A that was marked before the short B began at (10, 229); finding keyedPair's A
    // instead shows that a short B throws A away too. The opening keys are cut from keyedPair
    // because the entry is still open and the step already 100.
    expectScreenPolygon(screenA, {{10, 329}, {110, 329}, {110, 229}});
    expectScreenPolygon(screenB, {{10, 229}, {210, 229}, {210, 329}});
}

struct AbandonCase {
    const char* name;
    // Played once the entry is open and the step is 100; the test adds the last Esc itself.
    const char* script;
    // True where A was finished before Esc, so that screenA already has its three vertices.
    bool replacesScreenA;
};

void PrintTo(const AbandonCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenEntryAbandoned : public FreshStart,
                             public ::testing::WithParamInterface<AbandonCase> {};

TEST_P(ScreenEntryAbandoned, LeavesNoPairAndTheMenuAsItWas) {
    setPreviousPair();
    // Cleared so that a count of 3 afterwards can come from nothing but this entry.
    screenA.count = 0;
    runScriptedProgram(std::string("key s\nkey +\n") + GetParam().script + "key Esc\n");
    EXPECT_EQ(polygonsLoaded, 0);
    EXPECT_EQ(resultCount, 2);
    EXPECT_EQ(selectedItem, ITEM_SCREEN);
    EXPECT_EQ(selectedColumn, 0);
    expectEnteredByHand();
    // Even with a new A in screenA, polygonA still has the earlier pair's values: finishing A
    // alone does not replace it.
    EXPECT_EQ(polygonA.count, 3);
    EXPECT_EQ(polygonA.x[0], 0.25);
    EXPECT_EQ(screenA.count, GetParam().replacesScreenA ? 3 : 0);
    expectDrawingPageBlank();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ScreenEntryAbandoned,
    testing::Values(
        AbandonCase{"EscWhileMarkingA", "key Ins\nkey Right\nkey Ins\nkey Esc\n", false},
        AbandonCase{"EscAtTheRestartMessage", "key Ins\nkey Enter\nkey Esc\n", false},
        AbandonCase{"EscWhileMarkingB",
                    "key Ins\nkey Right\nkey Ins\nkey Up\nkey Ins\nkey Enter\nkey Up\nkey Ins\n"
                    "key Esc\n",
                    true}),
    [](const testing::TestParamInfo<AbandonCase>& testCase) { return testCase.param.name; });

TEST_F(ScreenEntry, TheStepChosenInOneEntryHoldsInTheNext) {
    // The second entry has no "key +", so Right moving from column 10 to 110 relies on the step
    // set in the first.
    runScriptedProgram(
        "key s\nkey +\nkey Esc\n"
        "key s\nkey Ins\nkey Right\nkey Ins\nkey Up\nkey Ins\nkey Enter\n"
        "key Up\nkey Ins\nkey Right\nkey Ins\nkey Down\nkey Ins\nkey Enter\nkey x\nkey Esc\n");
    EXPECT_EQ(cursorStep, 100);
    expectScreenPolygon(screenA, {{10, 329}, {110, 329}, {110, 229}});
}

}  // namespace
