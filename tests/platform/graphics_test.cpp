/*
 * Draws with the graphics calls and reads the pages back, mostly as exact pixel counts, so that
 * one pixel too many fails as surely as one missing. Corners are inclusive, which is why a span
 * from 10 to 14 counts as five. Most tests start with openGraphics; the two about opening make the
 * detect and init calls themselves. Counting a colour both in a rectangle and on its whole page
 * shows that nothing was painted outside.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/fonts.h"
#include "platform/host.h"
#include "platform/palette.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"

namespace {

// A failed assertion here leaves only this helper; the calling test still runs on, with its
// failure recorded.
void openGraphics() {
    int adapter = 0;
    int mode = 0;
    detectgraph(&adapter, &mode);
    initgraph(&adapter, &mode, "");
    ASSERT_TRUE(graphicsActive());
}

// Takes a copy, one byte per pixel, because pagePixels points at the page itself, which later
// drawing changes.
std::vector<uint8_t> pageCopy(int page) {
    return std::vector<uint8_t>(pagePixels(page), pagePixels(page) + SCREEN_WIDTH * SCREEN_HEIGHT);
}

// A picture with every colour in it, so that XOR and copy faults show.
void drawPattern() {
    // 7 has no factor in common with 16, so any 16 neighbours in a row hold all 16 colours: row 0
    // starts 0, 7, 14, 5. The pattern covers columns 100 to 159 and rows 100 to 139.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            putpixel(100 + x, 100 + y, (x * 7 + y * 3) % 16);
        }
    }
}

}  // namespace

class VirtualEga : public FreshStart {};

TEST_F(VirtualEga, OpensTheTwoPageModeOnADisplay) {
    int adapter = 0;
    int mode = 0;
    detectgraph(&adapter, &mode);
    EXPECT_EQ(adapter, ADAPTER_VGA);
    EXPECT_EQ(mode, MODE_640X480);
    EXPECT_GE(registerEgaVgaDriver(), 0);
    mode = MODE_640X350;
    initgraph(&adapter, &mode, "");
    EXPECT_EQ(mode, MODE_640X350);
    EXPECT_TRUE(graphicsActive());
    EXPECT_EQ(getgraphmode(), MODE_640X350);
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 349);
}

TEST_F(VirtualEga, ReportsNoAdapterWithoutADisplay) {
    // Static, so that the host outlives the test body and its address stays valid during the
    // fixture's teardown.
    static const Host noDisplay = {"test",          [] { return false; },
                                   nullptr,         [](HostRequest, int) { return HOST_CLOSED; },
                                   [](int, int) {}, [] {}};
    installHost(&noDisplay);
    int adapter = 0;
    int mode = 0;
    detectgraph(&adapter, &mode);
    EXPECT_EQ(adapter, ADAPTER_NONE);
    initgraph(&adapter, &mode, "");
    EXPECT_EQ(adapter, ADAPTER_NONE);
    EXPECT_FALSE(graphicsActive());
}

// The second bar has its corners swapped in both directions. Each bar is 5 by 3 pixels, so the
// page holds 30 in all.
TEST_F(VirtualEga, BarIncludesBothCornersInEitherOrder) {
    openGraphics();
    setfillstyle(FILL_SOLID, LIGHT_BLUE);
    bar(10, 20, 14, 22);
    bar(34, 42, 30, 40);
    EXPECT_EQ(countPixelsOnPage(0, LIGHT_BLUE), 2 * 5 * 3);
    EXPECT_EQ(countPixels(0, 10, 20, 14, 22, LIGHT_BLUE), 15);
    EXPECT_EQ(countPixels(0, 30, 40, 34, 42, LIGHT_BLUE), 15);
}

TEST_F(VirtualEga, EmptyFillPaintsBlack) {
    openGraphics();
    setfillstyle(FILL_SOLID, LIGHT_GREY);
    bar(0, 0, 99, 99);
    // The colour passed with the empty fill is grey on purpose: the hole must come out black all
    // the same.
    setfillstyle(FILL_EMPTY, LIGHT_GREY);
    bar(10, 10, 19, 19);
    EXPECT_EQ(countPixels(0, 10, 10, 19, 19, BLACK), 100);
    EXPECT_EQ(countPixelsOnPage(0, LIGHT_GREY), 100 * 100 - 100);
}

TEST_F(VirtualEga, FlatBar3dIsAFilledBarOutlinedInTheDrawingColour) {
    openGraphics();
    setfillstyle(FILL_SOLID, LIGHT_GREY);
    setcolor(WHITE);
    bar3d(0, 336, 639, 349, 0, 0);
    EXPECT_EQ(countPixels(0, 1, 337, 638, 348, LIGHT_GREY), 638 * 12);
    // The frame is 640 by 14 pixels. The corners belong to the two long sides, which leaves 12
    // rows for each short one: 1280 + 24 = 1304.
    const int outline = 2 * 640 + 2 * 12;
    EXPECT_EQ(countPixelsOnPage(0, WHITE), outline);
    EXPECT_EQ(pixelAt(0, 0, 336), WHITE);
    EXPECT_EQ(pixelAt(0, 639, 349), WHITE);
}

TEST_F(VirtualEga, Bar3dWithDepthDrawsTheSideAndOnRequestTheTop) {
    openGraphics();
    setfillstyle(FILL_SOLID, BLUE);
    setcolor(YELLOW);
    // Depth 8 moves the back edge 8 columns right and 6 rows up, so the side's far edge is column
    // 158, rows 94 to 144, and a top would have its back edge on row 94.
    bar3d(100, 100, 150, 150, 8, 0);
    EXPECT_EQ(pixelAt(0, 158, 120), YELLOW);  // the right side, six rows higher
    EXPECT_EQ(pixelAt(0, 120, 94), BLACK);    // no top
    bar3d(300, 100, 350, 150, 8, 1);
    EXPECT_EQ(pixelAt(0, 320, 94), YELLOW);
}

TEST_F(VirtualEga, LinesAreOneOrThreePixelsWide) {
    openGraphics();
    setcolor(LIGHT_RED);
    line(10, 10, 60, 10);
    EXPECT_EQ(countPixelsOnPage(0, LIGHT_RED), 51);
    setlinestyle(LINE_SOLID, 0, LINE_THICK);
    line(10, 50, 60, 50);    // flat: three rows
    line(100, 10, 100, 60);  // steep: three columns
    EXPECT_EQ(countPixels(0, 10, 49, 60, 51, LIGHT_RED), 3 * 51);
    EXPECT_EQ(countPixels(0, 99, 10, 101, 60, LIGHT_RED), 3 * 51);
    // The three lines do not touch, so their counts simply add up: 51 + 306 = 357.
    EXPECT_EQ(countPixelsOnPage(0, LIGHT_RED), 51 + 2 * 3 * 51);
}

TEST_F(VirtualEga, DiagonalLineMeetsBothEnds) {
    openGraphics();
    setcolor(LIGHT_GREEN);
    // Drawn up and to the left, over 15 columns and 18 rows; the rows decide, and both ends count,
    // hence 19.
    line(20, 30, 5, 12);
    EXPECT_EQ(pixelAt(0, 20, 30), LIGHT_GREEN);
    EXPECT_EQ(pixelAt(0, 5, 12), LIGHT_GREEN);
    EXPECT_EQ(countPixelsOnPage(0, LIGHT_GREEN), 19);  // one pixel per row of the steeper direction
}

TEST_F(VirtualEga, FillpolyFillsInsideAndOutlinesInTheLineStyle) {
    openGraphics();
    setlinestyle(LINE_SOLID, 0, LINE_THICK);
    setfillstyle(FILL_SOLID, LIGHT_GREY);
    setcolor(YELLOW);
    // The first corner is repeated as the fifth point. The thick outline reaches one pixel to
    // either side of the edge, so the inside starts at column 34 and row 42, and columns from 159
    // and rows from 133 stay black.
    const int box[] = {32, 40, 157, 40, 157, 131, 32, 131, 32, 40};
    fillpoly(5, box);
    EXPECT_EQ(pixelAt(0, 32, 40), YELLOW);
    EXPECT_EQ(countPixels(0, 32, 39, 157, 41, YELLOW), 126 * 3);        // the top side, three rows
    EXPECT_EQ(countPixels(0, 34, 42, 155, 129, LIGHT_GREY), 122 * 88);  // all of the inside
    EXPECT_EQ(pixelAt(0, 159, 80), BLACK);
    EXPECT_EQ(pixelAt(0, 80, 133), BLACK);
}

TEST_F(VirtualEga, FillpolyFillsATriangleAndClosesIt) {
    openGraphics();
    setfillstyle(FILL_SOLID, GREEN);
    setcolor(RED);
    // Only three points, the first not repeated, so the edge from (250, 100) to (200, 200) exists
    // only if fillpoly closes the shape. Its middle is (225, 150).
    const int triangle[] = {200, 200, 300, 200, 250, 100};
    fillpoly(3, triangle);
    EXPECT_EQ(pixelAt(0, 250, 180), GREEN);
    EXPECT_EQ(pixelAt(0, 210, 120), BLACK);
    EXPECT_EQ(pixelAt(0, 225, 150), RED);  // on the closing edge from the apex back
}

TEST_F(VirtualEga, ImageIsSmallAndXorTwiceRestores) {
    openGraphics();
    // An image takes 4 bytes of header and one byte per pixel: 4 + 100. Swapped corners still
    // measure 2 by 2, which gives 4 + 4.
    EXPECT_EQ(imagesize(0, 0, 9, 9), 104u);
    EXPECT_EQ(imagesize(1, 1, 0, 0), 8u);
    drawPattern();
    unsigned char image[4 + 20 * 15];
    getimage(110, 105, 129, 119, image);
    const std::vector<uint8_t> before = pageCopy(0);
    // The target lies within the pattern, so XOR meets pixels of many colours. The check for a
    // difference catches a put that does nothing, which the second check alone would pass.
    putimage(140, 120, image, PUT_XOR);
    EXPECT_NE(pageCopy(0), before);
    putimage(140, 120, image, PUT_XOR);
    EXPECT_EQ(pageCopy(0), before);
}

TEST_F(VirtualEga, CopyPutReproducesTheCapturedPixels) {
    openGraphics();
    drawPattern();
    unsigned char image[4 + 10 * 10];
    getimage(100, 100, 109, 109, image);
    putimage(400, 200, image, PUT_COPY);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(pixelAt(0, 400 + x, 200 + y), pixelAt(0, 100 + x, 100 + y));
        }
    }
}

TEST_F(VirtualEga, ViewportOffsetsAndClipsEveryOperation) {
    openGraphics();
    // From here on coordinates count from (100, 100) and the visible part is 100 by 50. Every
    // shape but the single pixels crosses an edge, and the pixel at column 100 lies just beyond
    // the last column, 99.
    setviewport(100, 100, 199, 149, 1);
    setcolor(YELLOW);
    setfillstyle(FILL_SOLID, YELLOW);
    line(-50, 20, 500, 20);
    bar(90, 40, 300, 300);
    putpixel(0, 0, YELLOW);
    putpixel(100, 0, YELLOW);
    outtextxy(96, 10, "XY");
    unsigned char image[4 + 30 * 30];
    std::memset(image + 4, 14, 30 * 30);
    // A header built by hand: both sides are 30, each stored as two bytes, low byte first.
    image[0] = 30;
    image[1] = 0;
    image[2] = 30;
    image[3] = 0;
    putimage(-10, -10, image, PUT_COPY);
    EXPECT_EQ(pixelAt(0, 100, 100), YELLOW);
    EXPECT_EQ(pixelAt(0, 150, 120), YELLOW);
    EXPECT_EQ(countPixelsOnPage(0, YELLOW), countPixels(0, 100, 100, 199, 149, YELLOW));
    // The bar is clipped too, so the viewport must be widened to paint the whole page before the
    // small one is set again and cleared.
    setviewport(0, 0, 639, 349, 1);
    setfillstyle(FILL_SOLID, CYAN);
    bar(0, 0, 639, 349);
    setviewport(100, 100, 199, 149, 1);
    clearviewport();
    EXPECT_EQ(countPixelsOnPage(0, BLACK), 100 * 50);
    EXPECT_EQ(countPixels(0, 100, 100, 199, 149, BLACK), 100 * 50);
}

TEST_F(VirtualEga, TextAdvancesEightPixelsAndDrawsNoBackground) {
    openGraphics();
    EXPECT_EQ(textwidth("Enter filename: "), 128);
    EXPECT_EQ(textheight("H"), 8);
    setfillstyle(FILL_SOLID, LIGHT_GREY);
    bar(0, 0, 639, 99);
    setcolor(RED);
    outtextxy(40, 20, "AB");
    // Page 1 gets the same picture by another route: "A" at a given place, then "B" from the
    // current position, 48 = 40 + 8. The pages must match pixel for pixel.
    setactivepage(1);
    setfillstyle(FILL_SOLID, LIGHT_GREY);
    bar(0, 0, 639, 99);
    setcolor(RED);
    outtextxy(40, 20, "A");
    moveto(48, 20);
    outtext("B");
    EXPECT_EQ(getx(), 56);
    EXPECT_EQ(gety(), 20);
    EXPECT_EQ(pageCopy(0), pageCopy(1));
    // Only the glyph's own pixels change; they stay within the characters' 8 x 8 cells.
    const int lit = countPixels(0, 40, 20, 55, 27, RED);
    // Each glyph row is one byte with a bit per pixel, so the set bits of both glyphs are the
    // number of red pixels expected.
    int glyphBits = 0;
    for (unsigned char c : {static_cast<unsigned char>('A'), static_cast<unsigned char>('B')}) {
        for (int row = 0; row < 8; ++row) {
            glyphBits += __builtin_popcount(graphicsFont[c][row]);
        }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(lit, glyphBits);
    EXPECT_EQ(countPixelsOnPage(0, RED), lit);
    EXPECT_EQ(countPixelsOnPage(0, LIGHT_GREY), 640 * 100 - lit);
}

TEST_F(VirtualEga, PagesKeepTheirOwnPictures) {
    openGraphics();
    setactivepage(1);
    setfillstyle(FILL_SOLID, MAGENTA);
    bar(0, 0, 9, 9);
    EXPECT_EQ(countPixelsOnPage(0, MAGENTA), 0);
    EXPECT_EQ(countPixelsOnPage(1, MAGENTA), 100);
    setactivepage(0);
    setfillstyle(FILL_SOLID, BROWN);
    bar(0, 0, 639, 349);
    setactivepage(1);
    cleardevice();
    EXPECT_EQ(countPixelsOnPage(1, BLACK), 640 * 350);
    EXPECT_EQ(countPixelsOnPage(0, BROWN), 640 * 350);
    setvisualpage(1);
    EXPECT_EQ(visualPage(), 1);
    // Page 0 is brown at this point, so black shows that the read came from page 1.
    EXPECT_EQ(getpixel(3, 3), BLACK);
}

TEST_F(VirtualEga, SetgraphmodeClearsBothPagesAndRestoresDefaults) {
    openGraphics();
    setfillstyle(FILL_SOLID, GREEN);
    bar(0, 0, 639, 349);
    setactivepage(1);
    bar(0, 0, 639, 349);
    // Leaves viewport, colour, line style and active page all changed. The one line at the end
    // tests them together: the old viewport would clip it away, a thick line would count 1920, and
    // page 1 would leave page 0 without white.
    setviewport(10, 10, 20, 20, 1);
    setcolor(CYAN);
    setlinestyle(LINE_SOLID, 0, LINE_THICK);
    restorecrtmode();
    EXPECT_FALSE(graphicsActive());
    EXPECT_EQ(getgraphmode(), -1);
    setgraphmode(MODE_640X350);
    EXPECT_TRUE(graphicsActive());
    EXPECT_EQ(countPixelsOnPage(0, BLACK), 640 * 350);
    EXPECT_EQ(countPixelsOnPage(1, BLACK), 640 * 350);
    EXPECT_EQ(getcolor(), WHITE);
    line(0, 200, 639, 200);  // whole-screen viewport, thin line, page 0
    EXPECT_EQ(countPixelsOnPage(0, WHITE), 640);
}
