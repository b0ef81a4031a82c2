/*
 * Checks how polygons are marked on the drawing page, from single cursor moves up to the whole
 * markPolygon loop. EntryPage prepares the page and the shared cursor position and shows the
 * cursor; its tests then call the move and mark functions directly. The MarkPolygon tests supply a
 * script of keys or mouse events instead. Results are read from the shared cursor and
 * marked-vertex variables and from pixel counts, which show whether drawing and undrawing left
 * anything behind.
 */
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/entry/entry_cursor.h"
#include "ui/entry/screen_entry.h"
#include "ui/entry/vertex_marking.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace {

// The drawing page as the entry sets it up, with the cursor shown at (x, y).
class EntryPage : public FreshStart {
  protected:
    void start(const char* script, int16_t x, int16_t y) {
        ASSERT_TRUE(startScriptedScreen(script));
        // The page is chosen first because cleardevice clears the active page.
        showPage(DRAWING_PAGE);
        cleardevice();
        setfillstyle(FILL_SOLID, LIGHT_GREY);
        markingColor = LIGHT_GREEN;
        // The position must be set before toggleCursor, so that the cursor first appears there and
        // a later move can remove it from the same place.
        cursorX = x;
        cursorY = y;
        toggleCursor();
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        ASSERT_NO_FATAL_FAILURE(start("", 100, 100));
    }

    // Stops just above the prompt strip, whose frame and coordinates use white and light green
    // too.
    static int drawingAreaPixels(int colour) {
        return countPixels(DRAWING_PAGE, 0, 0, maxX, promptTop - 1, colour);
    }
};

struct CursorMove {
    // Start point, step and key; the next line holds the point where the cursor must end.
    int16_t x, y, step, key;
    int16_t endX, endY;
};

TEST_F(EntryPage, KeysMoveTheCursorByTheStepWithinTheLimits) {
    // The cursor stays within x 10 to 629 and y 10 to 329, and each axis is clamped by itself:
    // PgUp from (625, 15) with step 100 ends at (629, 10). Home, End, PgUp and PgDn move
    // diagonally. '7' goes to (10, 329) whatever the step, and the last three keys do not move the
    // cursor.
    const CursorMove moves[] = {
        {300, 100, 10, KEY_UP, 300, 90},    {300, 100, 10, KEY_DOWN, 300, 110},
        {300, 100, 10, KEY_LEFT, 290, 100}, {300, 100, 10, KEY_RIGHT, 310, 100},
        {300, 100, 10, KEY_HOME, 290, 90},  {300, 100, 10, KEY_PGUP, 310, 90},
        {300, 100, 10, KEY_END, 290, 110},  {300, 100, 10, KEY_PGDN, 310, 110},
        {300, 100, 1, KEY_RIGHT, 301, 100}, {300, 200, 100, KEY_UP, 300, 100},
        {10, 200, 10, KEY_LEFT, 10, 200},   {300, 329, 10, KEY_DOWN, 300, 329},
        {625, 15, 100, KEY_PGUP, 629, 10},  {15, 15, 100, KEY_HOME, 10, 10},
        {20, 320, 100, KEY_END, 10, 329},   {300, 100, 10, '7', 10, 329},
        {629, 10, 100, '7', 10, 329},       {300, 100, 10, 'x', 300, 100},
        {300, 100, 10, KEY_F1, 300, 100},   {300, 100, 10, KEY_INS, 300, 100},
    };
    for (const CursorMove& m : moves) {
        // Every row sets its own start and step, so the rows do not depend on one another.
        moveCursor(m.x, m.y);
        cursorStep = m.step;
        moveCursorByKey(m.key);
        EXPECT_EQ(cursorX, m.endX) << "key " << m.key << " from " << m.x << "," << m.y;
        EXPECT_EQ(cursorY, m.endY) << "key " << m.key << " from " << m.x << "," << m.y;
    }
}

TEST_F(EntryPage, PlusAndMinusStepThroughOneTenAndHundred) {
    cursorStep = 10;
    const struct {
        int16_t key;
        int16_t step;
    } presses[] = {{'+', 100}, {'+', 100}, {'-', 10}, {'-', 1}, {'-', 1}, {'+', 10}};
    for (const auto& p : presses) {
        moveCursorByKey(p.key);
        EXPECT_EQ(cursorStep, p.step);
    }
    EXPECT_EQ(cursorX, 100);
    EXPECT_EQ(cursorY, 100);
}

TEST_F(EntryPage, MovingTheCursorTakesItAwayFromWhereItWas) {
    moveCursor(310, 100);
    EXPECT_EQ(pixelAt(DRAWING_PAGE, 100, 98), BLACK);
    EXPECT_EQ(pixelAt(DRAWING_PAGE, 310, 98), WHITE);
    // Four arms of three pixels, at distances 2 to 4 from the centre. More than 12 would mean that
    // part of the old cursor remained.
    EXPECT_EQ(drawingAreaPixels(WHITE), 12);
}

// The coordinates must read as the text drawn by hand at the same place on the other page.
void expectCoordinatesRead(const char* expected) {
    // The menu page serves only as scratch space for the reference. The drawing page must be
    // active again before the caller goes on moving the cursor.
    setactivepage(MENU_PAGE);
    setfillstyle(FILL_SOLID, LIGHT_GREY);
    bar(496, 337, 637, 348);
    setcolor(LIGHT_GREEN);
    outtextxy(496, 339, expected);
    setactivepage(DRAWING_PAGE);
    for (int y = 337; y <= 348; ++y) {
        for (int x = 496; x <= 637; ++x) {
            // ASSERT stops at the first difference; otherwise one wrong digit would be reported
            // for many of the 1704 pixels.
            ASSERT_EQ(pixelAt(DRAWING_PAGE, x, y), pixelAt(MENU_PAGE, x, y))
                << expected << " at " << x << "," << y;
        }
    }
}

// The values fit x / 629 and (329 - y) / 329, with y counted upwards from the bottom. Home gives
// 10 / 629 = 0.016, shown as 0.02, and 0. The opposite corner gives 1 and 319 / 329 = 0.970.
TEST_F(EntryPage, CoordinatesShowTheCursorPointInTheUnitSquare) {
    moveCursor(cursorHomeX, cursorHomeY);
    expectCoordinatesRead("0.02  0.00");
    moveCursor(629, 10);
    expectCoordinatesRead("1.00  0.97");
    // Redrawing the coordinates must leave the strip's right-hand frame whole: 14 rows, from 336
    // to 349.
    EXPECT_EQ(countPixels(DRAWING_PAGE, maxX, promptTop, maxX, maxY, WHITE), 14);
}

TEST_F(EntryPage, FirstVertexMarkShowsWhileExactlyOneVertexIsMarked) {
    addMarkedVertex();
    // The mark is a block of two by two pixels with the vertex at its top left.
    EXPECT_EQ(countPixels(DRAWING_PAGE, 100, 100, 101, 101, LIGHT_GREEN), 4);
    EXPECT_EQ(drawingAreaPixels(LIGHT_GREEN), 4);

    removeMarkedVertex();
    EXPECT_EQ(markedCount, 0);
    EXPECT_EQ(drawingAreaPixels(LIGHT_GREEN), 0);

    removeMarkedVertex();  // nothing left: no change, no mark toggled back
    EXPECT_EQ(markedCount, 0);
    EXPECT_EQ(drawingAreaPixels(LIGHT_GREEN), 0);

    // A mark made after moving must appear at the new cursor point, and the old place must stay
    // empty: still four green pixels in all.
    moveCursorByKey(KEY_RIGHT);
    addMarkedVertex();
    EXPECT_EQ(drawingAreaPixels(LIGHT_GREEN), 4);
    EXPECT_EQ(countPixels(DRAWING_PAGE, 110, 100, 111, 101, LIGHT_GREEN), 4);
}

TEST_F(EntryPage, SecondVertexTakesTheMarkAwayAndDeletingItBringsItBack) {
    addMarkedVertex();
    moveCursorByKey(KEY_RIGHT);
    moveCursorByKey(KEY_RIGHT);
    addMarkedVertex();
    // The edge (100,100)-(120,100); the cursor's left arm covers 116..118 by XOR.
    EXPECT_EQ(countPixels(DRAWING_PAGE, 100, 100, 115, 100, LIGHT_GREEN), 16);
    // The mark's lower row lies below the edge, so it shows that the mark was removed and not
    // merely drawn over.
    EXPECT_EQ(countPixels(DRAWING_PAGE, 100, 101, 101, 101, BLACK), 2);

    removeMarkedVertex();
    EXPECT_EQ(markedCount, 1);
    // Counting starts at 102 because the returning mark covers columns 100 and 101.
    EXPECT_EQ(countPixels(DRAWING_PAGE, 102, 100, 115, 100, BLACK), 14);
    EXPECT_EQ(countPixels(DRAWING_PAGE, 100, 100, 101, 101, LIGHT_GREEN), 4);
    // The cursor was lifted while the edge was blanked, so its arms are whole.
    EXPECT_EQ(countPixels(DRAWING_PAGE, 116, 100, 118, 100, WHITE), 3);
    EXPECT_EQ(drawingAreaPixels(WHITE), 12);
}

// Only the vertex marked just before is compared. Marking (100, 100) twice counts once, but going
// to (110, 100) and back gives a third vertex.
TEST_F(EntryPage, AVertexIsNeverRepeatedDirectlyAfterItself) {
    addMarkedVertex();
    addMarkedVertex();
    EXPECT_EQ(markedCount, 1);
    moveCursorByKey(KEY_RIGHT);
    addMarkedVertex();
    moveCursorByKey(KEY_LEFT);
    addMarkedVertex();  // back on the first vertex: a vertex of its own
    EXPECT_EQ(markedCount, 3);
    EXPECT_EQ(markedX[2], 100);
    EXPECT_EQ(markedY[2], 100);
}

TEST_F(EntryPage, AFullPolygonIgnoresFurtherMarks) {
    // Makes one attempt more than fits. The surplus one lies 5 pixels further right, so the last
    // stored x would change if it replaced an entry.
    for (int i = 0; i <= MAX_VERTICES; ++i) {
        moveCursor(static_cast<int16_t>(10 + 5 * i), static_cast<int16_t>(i % 2 == 0 ? 50 : 60));
        addMarkedVertex();
    }
    EXPECT_EQ(markedCount, MAX_VERTICES);
    EXPECT_EQ(markedX[MAX_VERTICES - 1], 10 + 5 * (MAX_VERTICES - 1));
}

class MarkPolygon : public EntryPage {
  protected:
    // Passes over EntryPage's own set-up on purpose, because each test here calls start with its
    // own script.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp()); }
};

TEST_F(MarkPolygon, EnterClosesThePolygonAndSendsTheCursorHome) {
    // With step 10 the vertices are (100, 100), (120, 100) and (120, 110).
    ASSERT_NO_FATAL_FAILURE(
        start("key Ins\nkey Right\nkey Right\nkey Ins\nkey Down\nkey Ins\nkey Enter\n", 100, 100));
    EXPECT_EQ(markPolygon(), 3);
    EXPECT_EQ(cursorX, cursorHomeX);
    EXPECT_EQ(cursorY, cursorHomeY);
    EXPECT_EQ(getcolor(), BLACK);
    // The closing edge (120,110)-(100,100) has its middle at (110,105).
    EXPECT_EQ(pixelAt(DRAWING_PAGE, 110, 105), LIGHT_GREEN);
}

TEST_F(MarkPolygon, EscAbandonsWhateverWasMarked) {
    // The Enter after Esc would give 2 if Esc were ignored. The result -1 sets an abandoned
    // polygon apart from an empty one, which gives 0.
    ASSERT_NO_FATAL_FAILURE(start("key Ins\nkey Right\nkey Ins\nkey Esc\nkey Enter\n", 100, 100));
    EXPECT_EQ(markPolygon(), -1);
}

TEST_F(MarkPolygon, EnterWithNothingMarkedLeavesTheCursorWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(start("key Right\nkey Enter\n", 100, 100));
    EXPECT_EQ(markPolygon(), 0);
    // The cursor is still where Right put it; it goes home only when Enter closes a polygon, as in
    // the test above.
    EXPECT_EQ(cursorX, 110);
}

TEST_F(MarkPolygon, HoldingTheLeftButtonMarksOneVertexAtTheCursor) {
    ASSERT_NO_FATAL_FAILURE(
        start("mouse move 200 100\n"
              "mouse down left\n"
              "mouse move 300 150\n"
              "mouse move 320 160\n"
              "mouse up left\n"
              "mouse move 320 160\n"
              "mouse down left\n"
              "mouse up left\n"
              "mouse down right\n"
              "mouse up right\n",
              100, 100));
    // The first press marks (200, 100), and the two moves while the button is down add nothing.
    // The second press marks (320, 160), and the right button ends the polygon with two vertices.
    EXPECT_EQ(markPolygon(), 2);
    EXPECT_EQ(markedX[0], 200);
    EXPECT_EQ(markedY[0], 100);
    // The motion made while the button was held reaches the cursor once it is released.
    EXPECT_EQ(markedX[1], 320);
    EXPECT_EQ(markedY[1], 160);
}

TEST_F(MarkPolygon, HoldingTheRightButtonEndsOnlyOnePolygon) {
    ASSERT_NO_FATAL_FAILURE(
        start("mouse down left\nmouse up left\n"
              "mouse down right\nmouse move 150 150\nmouse up right\n"
              "mouse move 200 100\nmouse down left\nmouse up left\n"
              "mouse down right\nmouse up right\n",
              100, 100));
    // The right button goes down while the first polygon is open and ends it. If that same press
    // counted again, the next call would return 0 at once.
    EXPECT_EQ(markPolygon(), 1);
    // The next polygon starts with the button released, and waits for its own vertices.
    EXPECT_EQ(markPolygon(), 1);
    EXPECT_EQ(markedX[0], 200);
}

}  // namespace
