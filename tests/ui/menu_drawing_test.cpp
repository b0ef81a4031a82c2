/*
 * Checks the pixels that drawMenu leaves on the menu page: the boxes, the item texts, the title
 * and help lines, and the drawing settings that stay in force afterwards. The fixture opens
 * graphics and draws the menu before each test, so a test starts from a finished page and reads it
 * with pixelAt and countPixels. Where a text's shape matters, its pixels are counted and compared
 * with a second drawing rather than with stored images.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {

class MenuDrawing : public FreshStart {
  protected:
    void SetUp() override {
        // A failed ASSERT in the base SetUp returns from that function alone; the wrapper stops
        // this one as well.
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        // The script is empty because these tests read no keys.
        ASSERT_TRUE(startScriptedScreen(""));
        drawMenu();
    }
};

TEST_F(MenuDrawing, BoxesAreOutlinedInYellowAndFilledInGrey) {
    // Width and height are the distance to the far edge, not a pixel count: the first box runs
    // from x 32 to 157 and from y 40 to 131.
    const struct {
        int x, y, width, height;
    } boxes[] = {{32, 40, 125, 91}, {244, 40, 109, 143}, {440, 40, 133, 91}};
    for (const auto& b : boxes) {
        const int right = b.x + b.width;
        const int bottom = b.y + b.height;
        // The four corners and the middles of the top and left edges; for the first box the top
        // middle is x 94.
        for (const auto& [x, y] : {std::pair{b.x, b.y},
                                   {right, b.y},
                                   {right, bottom},
                                   {b.x, bottom},
                                   {(b.x + right) / 2, b.y},
                                   {b.x, (b.y + bottom) / 2}}) {
            EXPECT_EQ(pixelAt(MENU_PAGE, x, y), menuBorderColor) << x << "," << y;
        }
        // Four pixels in from a corner lies past the border, and three pixels out must already be
        // background.
        EXPECT_EQ(pixelAt(MENU_PAGE, b.x + 4, b.y + 4), menuFillColor);
        EXPECT_EQ(pixelAt(MENU_PAGE, right - 4, bottom - 4), menuFillColor);
        EXPECT_EQ(pixelAt(MENU_PAGE, right + 3, bottom + 3), BLACK);
        EXPECT_EQ(pixelAt(MENU_PAGE, b.x - 3, b.y - 3), BLACK);
    }
}

// Redrawing an item in the highlight colour must cover the box's own text exactly, or
// the highlight would leave black fringes or paint beside the letters.
TEST_F(MenuDrawing, ItemPositionsMatchTheBoxText) {
    for (int16_t item = 0; item < ITEM_COUNT; ++item) {
        // The item's 8 x 8 character cells with a margin of 4 pixels on every side, so paint that
        // strays beside the letters is counted too.
        const int left = itemX[item] - 4;
        const int right = itemX[item] + 8 * static_cast<int>(strlen(itemText[item])) + 3;
        const int top = itemY[item] - 4;
        const int bottom = itemY[item] + 11;
        const int black = countPixels(MENU_PAGE, left, top, right, bottom, normalColor);
        ASSERT_GT(black, 0) << "item " << item;
        highlightItem(item);
        EXPECT_EQ(getcolor(), normalColor);
        EXPECT_EQ(countPixels(MENU_PAGE, left, top, right, bottom, normalColor), 0)
            << "item " << item;
        // With no black left and as many highlight pixels as there were black ones, the new text
        // covers the old one exactly.
        EXPECT_EQ(countPixels(MENU_PAGE, left, top, right, bottom, highlightColor), black)
            << "item " << item;
        unhighlightItem(item);
        EXPECT_EQ(countPixels(MENU_PAGE, left, top, right, bottom, normalColor), black);
        EXPECT_EQ(countPixels(MENU_PAGE, left, top, right, bottom, highlightColor), 0);
    }
}

TEST_F(MenuDrawing, TitleAndHelpStandInTheirColours) {
    const struct {
        const char* text;
        int x, y, colour;
    } texts[] = {
        {"VOXTELA", 272, 16, 15},
        {"Press initial letter of desired selection, or", 96, 322, 2},
        {"Use arrow keys to move highlight, then press Enter.", 96, 336, 2},
        {"Esc exits.", 560, 322, 15},
    };
    for (const auto& t : texts) {
        const int right = t.x + 8 * static_cast<int>(strlen(t.text)) - 1;
        const int drawn = countPixels(MENU_PAGE, t.x, t.y, right, t.y + 7, t.colour);
        // Without this, a text missing from both pages would pass the comparison below as 0 equal
        // to 0.
        EXPECT_GT(drawn, 0) << t.text;
        // The same text drawn again elsewhere in the same colour gives the same pixels.
        setactivepage(DRAWING_PAGE);
        setcolor(t.colour);
        outtextxy(t.x, t.y, t.text);
        EXPECT_EQ(countPixels(DRAWING_PAGE, t.x, t.y, right, t.y + 7, t.colour), drawn) << t.text;
        setactivepage(MENU_PAGE);
    }
}

// Drawing elsewhere relies on these: text in black, thin lines, and bars that clear.
TEST_F(MenuDrawing, LeavesTheSettingsOfBetweenCommands) {
    EXPECT_EQ(getcolor(), normalColor);
    bar(36, 44, 38, 46);  // inside box 0, above its first line
    // The bar covers 3 x 3 pixels of the grey fill, so nine black ones show that the fill colour
    // in force is black.
    EXPECT_EQ(countPixels(MENU_PAGE, 36, 44, 38, 46, BLACK), 9);
    setcolor(YELLOW);
    line(0, 200, 20, 200);
    // Columns 0 to 20 make 21 pixels. The rows above and below are counted as well, so a line
    // three pixels thick would give 63.
    EXPECT_EQ(countPixels(MENU_PAGE, 0, 199, 20, 201, YELLOW), 21);
}

TEST_F(MenuDrawing, RedrawingReplacesWhateverThePageHeld) {
    // A copy, since the page itself is painted over and drawn again before the comparison.
    const std::vector<uint8_t> menu(pagePixels(MENU_PAGE),
                                    pagePixels(MENU_PAGE) + SCREEN_WIDTH * SCREEN_HEIGHT);
    // Besides covering the page, this leaves magenta as the fill colour, so drawMenu must set its
    // own fills to reproduce the menu.
    setfillstyle(FILL_SOLID, MAGENTA);
    bar(0, 0, 639, 349);
    drawMenu();
    EXPECT_TRUE(std::equal(menu.begin(), menu.end(), pagePixels(MENU_PAGE)));
}

}  // namespace
