/*
 * Checks the message strip and the page switching on a freshly drawn menu. Most tests paint or
 * write something first, call one screen function, and then count pixels in and around the strip.
 * This shows both that the function cleared or drew enough and that it stopped at the strip's
 * borders. Two of them also require the drawing colour to be back at normalColor afterwards.
 */
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/menu.h"
#include "ui/screen.h"

class Messages : public FreshStart {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        ASSERT_TRUE(startScriptedScreen(""));
        drawMenu();
    }
};

TEST_F(Messages, ShowMessageReturnsWhereTheInputFieldBegins) {
    // The field begins one empty cell after the text, at 8 pixels a character: 100 + 2 * 8 + 8 =
    // 124. Empty text still gets the cell, hence 8 from 0.
    const struct {
        int x;
        const char* text;
        int fieldStart;
    } cases[] = {
        {messageX, "Enter filename: ", 168},
        {0, "", 8},
        {100, "Hi", 124},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(showMessage(c.x, messageY, 14, c.text), c.fieldStart) << c.text;
    }
}

TEST_F(Messages, ShowMessageReplacesTheWholeStripToTheRightEdge) {
    // The long message is white and the short one yellow, so leftovers of the first can be told
    // from the second by colour.
    showMessage(messageX, messageY, 15, "A long message that fills the line up to here");
    showMessage(messageX, messageY, 14, "Short");
    EXPECT_EQ(getcolor(), normalColor);
    const int textRight = messageX + 5 * 8 - 1;
    EXPECT_GT(countPixels(MENU_PAGE, messageX, messageY, textRight, messageY + 8, YELLOW), 0);
    EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, WHITE), 0);
    // "Short" ends at x 71, which leaves 568 columns over nine rows that must be black up to the
    // edge.
    EXPECT_EQ(countPixels(MENU_PAGE, textRight + 1, messageY, 639, messageY + 8, BLACK),
              (639 - textRight) * 9);
}

TEST_F(Messages, ClearingTouchesOnlyTheStrip) {
    setfillstyle(FILL_SOLID, CYAN);
    // The cyan bar covers the nine rows of the strip and one more above and below, so clearing a
    // row too many would show.
    bar(0, messageY - 1, 639, messageY + 9);
    // Taken back to an empty black fill so that cyan is not still the current fill when the strip
    // is cleared.
    setfillstyle(FILL_EMPTY, BLACK);
    clearMessage(messageX, messageY);
    // Clearing starts at messageX, which is 32, and leaves the columns to its left alone.
    EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, BLACK), (640 - 32) * 9);
    EXPECT_EQ(countPixels(MENU_PAGE, 0, messageY - 1, 639, messageY - 1, CYAN), 640);
    EXPECT_EQ(countPixels(MENU_PAGE, 0, messageY + 9, 639, messageY + 9, CYAN), 640);
    EXPECT_EQ(countPixels(MENU_PAGE, 0, messageY, messageX - 1, messageY + 8, CYAN), 32 * 9);
}

TEST_F(Messages, DrawTextfDrawsTheFormattedText) {
    drawTextf(messageX, messageY, 14, "Calculating %s %d%%", "Union", 42);
    EXPECT_EQ(getcolor(), normalColor);
    setcolor(YELLOW);
    // The expected text is drawn by hand 20 rows lower and compared pixel by pixel, so the test
    // needs no knowledge of the font. "%%" must come out as a single percent sign.
    outtextxy(messageX, messageY + 20, "Calculating Union 42%");
    for (int y = 0; y < 8; ++y) {
        for (int x = messageX; x < 639; ++x) {
            ASSERT_EQ(pixelAt(MENU_PAGE, x, messageY + y), pixelAt(MENU_PAGE, x, messageY + 20 + y))
                << "at " << x << "," << messageY + y;
        }
    }
}

TEST_F(Messages, ShowPageMakesThePageActiveAndVisible) {
    showPage(DRAWING_PAGE);
    EXPECT_EQ(visualPage(), DRAWING_PAGE);
    // visualPage tells only which page is shown. Drawing a point and finding it on one page but
    // not the other shows which page is active.
    putpixel(5, 5, YELLOW);
    EXPECT_EQ(pixelAt(DRAWING_PAGE, 5, 5), YELLOW);
    EXPECT_EQ(pixelAt(MENU_PAGE, 5, 5), BLACK);
    showPage(MENU_PAGE);
    EXPECT_EQ(visualPage(), MENU_PAGE);
}
