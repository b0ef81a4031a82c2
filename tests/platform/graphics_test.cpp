#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/fonts.h"
#include "platform/host.h"
#include "tests/support/page_pixels.h"

namespace {

void openGraphics() {
    int adapter = 0;
    int mode = 0;
    detectgraph(&adapter, &mode);
    initgraph(&adapter, &mode, "");
    ASSERT_TRUE(graphicsActive());
}

std::vector<uint8_t> pageCopy(int page) {
    return std::vector<uint8_t>(pagePixels(page), pagePixels(page) + SCREEN_WIDTH * SCREEN_HEIGHT);
}

int countOnPage(int page, int colour) {
    return countPixels(page, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, colour);
}

// A picture with every colour in it, so that XOR and copy faults show.
void drawPattern() {
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            putpixel(100 + x, 100 + y, (x * 7 + y * 3) % 16);
        }
    }
}

}  // namespace

TEST(VirtualEga, OpensTheTwoPageModeOnADisplay) {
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

TEST(VirtualEga, ReportsNoAdapterWithoutADisplay) {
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

TEST(VirtualEga, BarIncludesBothCornersInEitherOrder) {
    openGraphics();
    setfillstyle(FILL_SOLID, 9);
    bar(10, 20, 14, 22);
    bar(34, 42, 30, 40);
    EXPECT_EQ(countOnPage(0, 9), 2 * 5 * 3);
    EXPECT_EQ(countPixels(0, 10, 20, 14, 22, 9), 15);
    EXPECT_EQ(countPixels(0, 30, 40, 34, 42, 9), 15);
}

TEST(VirtualEga, EmptyFillPaintsBlack) {
    openGraphics();
    setfillstyle(FILL_SOLID, 7);
    bar(0, 0, 99, 99);
    setfillstyle(FILL_EMPTY, 7);
    bar(10, 10, 19, 19);
    EXPECT_EQ(countPixels(0, 10, 10, 19, 19, 0), 100);
    EXPECT_EQ(countOnPage(0, 7), 100 * 100 - 100);
}

TEST(VirtualEga, FlatBar3dIsAFilledBarOutlinedInTheDrawingColour) {
    openGraphics();
    setfillstyle(FILL_SOLID, 7);
    setcolor(15);
    bar3d(0, 336, 639, 349, 0, 0);
    EXPECT_EQ(countPixels(0, 1, 337, 638, 348, 7), 638 * 12);
    const int outline = 2 * 640 + 2 * 12;
    EXPECT_EQ(countOnPage(0, 15), outline);
    EXPECT_EQ(pixelAt(0, 0, 336), 15);
    EXPECT_EQ(pixelAt(0, 639, 349), 15);
}

TEST(VirtualEga, Bar3dWithDepthDrawsTheSideAndOnRequestTheTop) {
    openGraphics();
    setfillstyle(FILL_SOLID, 1);
    setcolor(14);
    bar3d(100, 100, 150, 150, 8, 0);
    EXPECT_EQ(pixelAt(0, 158, 120), 14);  // the right side, six rows higher
    EXPECT_EQ(pixelAt(0, 120, 94), 0);    // no top
    bar3d(300, 100, 350, 150, 8, 1);
    EXPECT_EQ(pixelAt(0, 320, 94), 14);
}

TEST(VirtualEga, LinesAreOneOrThreePixelsWide) {
    openGraphics();
    setcolor(12);
    line(10, 10, 60, 10);
    EXPECT_EQ(countOnPage(0, 12), 51);
    setlinestyle(LINE_SOLID, 0, LINE_THICK);
    line(10, 50, 60, 50);    // flat: three rows
    line(100, 10, 100, 60);  // steep: three columns
    EXPECT_EQ(countPixels(0, 10, 49, 60, 51, 12), 3 * 51);
    EXPECT_EQ(countPixels(0, 99, 10, 101, 60, 12), 3 * 51);
    EXPECT_EQ(countOnPage(0, 12), 51 + 2 * 3 * 51);
}

TEST(VirtualEga, DiagonalLineMeetsBothEnds) {
    openGraphics();
    setcolor(10);
    line(20, 30, 5, 12);
    EXPECT_EQ(pixelAt(0, 20, 30), 10);
    EXPECT_EQ(pixelAt(0, 5, 12), 10);
    EXPECT_EQ(countOnPage(0, 10), 19);  // one pixel per row of the steeper direction
}

TEST(VirtualEga, FillpolyFillsInsideAndOutlinesInTheLineStyle) {
    openGraphics();
    setlinestyle(LINE_SOLID, 0, LINE_THICK);
    setfillstyle(FILL_SOLID, 7);
    setcolor(14);
    const int box[] = {32, 40, 157, 40, 157, 131, 32, 131, 32, 40};
    fillpoly(5, box);
    EXPECT_EQ(pixelAt(0, 32, 40), 14);
    EXPECT_EQ(countPixels(0, 32, 39, 157, 41, 14), 126 * 3);   // the top side, three rows
    EXPECT_EQ(countPixels(0, 34, 42, 155, 129, 7), 122 * 88);  // all of the inside
    EXPECT_EQ(pixelAt(0, 159, 80), 0);
    EXPECT_EQ(pixelAt(0, 80, 133), 0);
}

TEST(VirtualEga, FillpolyFillsATriangleAndClosesIt) {
    openGraphics();
    setfillstyle(FILL_SOLID, 2);
    setcolor(4);
    const int triangle[] = {200, 200, 300, 200, 250, 100};
    fillpoly(3, triangle);
    EXPECT_EQ(pixelAt(0, 250, 180), 2);
    EXPECT_EQ(pixelAt(0, 210, 120), 0);
    EXPECT_EQ(pixelAt(0, 225, 150), 4);  // on the closing edge from the apex back
}

TEST(VirtualEga, ImageIsSmallAndXorTwiceRestores) {
    openGraphics();
    EXPECT_EQ(imagesize(0, 0, 9, 9), 104u);
    EXPECT_EQ(imagesize(1, 1, 0, 0), 8u);
    drawPattern();
    unsigned char image[4 + 20 * 15];
    getimage(110, 105, 129, 119, image);
    const std::vector<uint8_t> before = pageCopy(0);
    putimage(140, 120, image, PUT_XOR);
    EXPECT_NE(pageCopy(0), before);
    putimage(140, 120, image, PUT_XOR);
    EXPECT_EQ(pageCopy(0), before);
}

TEST(VirtualEga, CopyPutReproducesTheCapturedPixels) {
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

TEST(VirtualEga, ViewportOffsetsAndClipsEveryOperation) {
    openGraphics();
    setviewport(100, 100, 199, 149, 1);
    setcolor(14);
    setfillstyle(FILL_SOLID, 14);
    line(-50, 20, 500, 20);
    bar(90, 40, 300, 300);
    putpixel(0, 0, 14);
    putpixel(100, 0, 14);
    outtextxy(96, 10, "XY");
    unsigned char image[4 + 30 * 30];
    std::memset(image + 4, 14, 30 * 30);
    image[0] = 30;
    image[1] = 0;
    image[2] = 30;
    image[3] = 0;
    putimage(-10, -10, image, PUT_COPY);
    EXPECT_EQ(pixelAt(0, 100, 100), 14);
    EXPECT_EQ(pixelAt(0, 150, 120), 14);
    EXPECT_EQ(countOnPage(0, 14), countPixels(0, 100, 100, 199, 149, 14));
    setviewport(0, 0, 639, 349, 1);
    setfillstyle(FILL_SOLID, 3);
    bar(0, 0, 639, 349);
    setviewport(100, 100, 199, 149, 1);
    clearviewport();
    EXPECT_EQ(countOnPage(0, 0), 100 * 50);
    EXPECT_EQ(countPixels(0, 100, 100, 199, 149, 0), 100 * 50);
}

TEST(VirtualEga, TextAdvancesEightPixelsAndDrawsNoBackground) {
    openGraphics();
    EXPECT_EQ(textwidth("Enter filename: "), 128);
    EXPECT_EQ(textheight("H"), 8);
    setfillstyle(FILL_SOLID, 7);
    bar(0, 0, 639, 99);
    setcolor(4);
    outtextxy(40, 20, "AB");
    setactivepage(1);
    setfillstyle(FILL_SOLID, 7);
    bar(0, 0, 639, 99);
    setcolor(4);
    outtextxy(40, 20, "A");
    moveto(48, 20);
    outtext("B");
    EXPECT_EQ(getx(), 56);
    EXPECT_EQ(gety(), 20);
    EXPECT_EQ(pageCopy(0), pageCopy(1));
    // Only the glyph's own pixels change; they stay within the characters' 8 x 8 cells.
    const int lit = countPixels(0, 40, 20, 55, 27, 4);
    int glyphBits = 0;
    for (unsigned char c : {'A', 'B'}) {
        for (int row = 0; row < 8; ++row) {
            glyphBits += __builtin_popcount(graphicsFont[c][row]);
        }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(lit, glyphBits);
    EXPECT_EQ(countOnPage(0, 4), lit);
    EXPECT_EQ(countOnPage(0, 7), 640 * 100 - lit);
}

TEST(VirtualEga, PagesKeepTheirOwnPictures) {
    openGraphics();
    setactivepage(1);
    setfillstyle(FILL_SOLID, 5);
    bar(0, 0, 9, 9);
    EXPECT_EQ(countOnPage(0, 5), 0);
    EXPECT_EQ(countOnPage(1, 5), 100);
    setactivepage(0);
    setfillstyle(FILL_SOLID, 6);
    bar(0, 0, 639, 349);
    setactivepage(1);
    cleardevice();
    EXPECT_EQ(countOnPage(1, 0), 640 * 350);
    EXPECT_EQ(countOnPage(0, 6), 640 * 350);
    setvisualpage(1);
    EXPECT_EQ(visualPage(), 1);
    EXPECT_EQ(getpixel(3, 3), 0);
}

TEST(VirtualEga, SetgraphmodeClearsBothPagesAndRestoresDefaults) {
    openGraphics();
    setfillstyle(FILL_SOLID, 2);
    bar(0, 0, 639, 349);
    setactivepage(1);
    bar(0, 0, 639, 349);
    setviewport(10, 10, 20, 20, 1);
    setcolor(3);
    setlinestyle(LINE_SOLID, 0, LINE_THICK);
    restorecrtmode();
    EXPECT_FALSE(graphicsActive());
    EXPECT_EQ(getgraphmode(), -1);
    setgraphmode(MODE_640X350);
    EXPECT_TRUE(graphicsActive());
    EXPECT_EQ(countOnPage(0, 0), 640 * 350);
    EXPECT_EQ(countOnPage(1, 0), 640 * 350);
    EXPECT_EQ(getcolor(), 15);
    line(0, 200, 639, 200);  // whole-screen viewport, thin line, page 0
    EXPECT_EQ(countOnPage(0, 15), 640);
}
