/*
 * Checks what starting the screen leaves behind: the graphics mode and its globals, a blank menu
 * page, the cursor and vertex mark images, the mouse limits and the mapping between the unit
 * square and pixels. Every test needs startScriptedScreen to have run first, either in its own
 * first line or through Mapping::SetUp. The image tests draw with XOR on the black page, read the
 * pixels back, and draw a second time to erase.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/graphics.h"
#include "platform/mouse.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/screen.h"

class SetupGraphics : public FreshStart {};

TEST_F(SetupGraphics, OpensTheTwoPageModeWithItsGeometry) {
    ASSERT_TRUE(startScriptedScreen(""));
    // The VGA proposes its one-page 640 x 480 mode; the program needs the two pages.
    EXPECT_EQ(graphMode, MODE_640X350);
    // Asking the graphics library as well catches a graphMode that disagrees with the mode really
    // set.
    EXPECT_EQ(getgraphmode(), MODE_640X350);
    EXPECT_EQ(maxX, 639);
    EXPECT_EQ(maxY, 349);
    // 639 - 10 and 349 - 20: the unit square ends at column 629 and row 329, clear of the prompt
    // area that starts at row 336.
    EXPECT_EQ(xScale, 629.0);
    EXPECT_EQ(yScale, 329.0);
    EXPECT_EQ(promptX, 8);
    EXPECT_EQ(promptTop, 336);
}

TEST_F(SetupGraphics, LeavesPageZeroBlankAfterBuildingTheImages) {
    ASSERT_TRUE(startScriptedScreen(""));
    EXPECT_EQ(countPixels(MENU_PAGE, 0, 0, 15, 15, BLACK), 16 * 16);
}

TEST_F(SetupGraphics, ImagesFitTheirBuffers) {
    ASSERT_TRUE(startScriptedScreen(""));
    // Corners are inclusive, so this is the size of a 10 x 10 image.
    EXPECT_LE(imagesize(0, 0, 9, 9), static_cast<unsigned>(IMAGE_BUFFER_SIZE));
}

TEST_F(SetupGraphics, CursorIsACrossHairCentredOnThePoint) {
    ASSERT_TRUE(startScriptedScreen(""));
    const int cx = 100;
    const int cy = 50;
    putimage(cx - 5, cy - 5, cursorImage, PUT_XOR);
    // The arms reach columns 96 to 104, the window 94 to 106, so stray pixels around the shape are
    // caught too.
    for (int y = cy - 6; y <= cy + 6; ++y) {
        for (int x = cx - 6; x <= cx + 6; ++x) {
            const int dx = std::abs(x - cx);
            const int dy = std::abs(y - cy);
            // Four arms of three pixels each; distances 0 and 1 stay dark, so the cursor does not
            // cover the point it marks.
            const bool onArm = (dx == 0 && dy >= 2 && dy <= 4) || (dy == 0 && dx >= 2 && dx <= 4);
            EXPECT_EQ(pixelAt(MENU_PAGE, x, y), onArm ? 15 : 0) << "at " << x << "," << y;
        }
    }
    // A second XOR at the same place restores what was there, which is how the image is erased.
    putimage(cx - 5, cy - 5, cursorImage, PUT_XOR);
    EXPECT_EQ(countPixels(MENU_PAGE, cx - 6, cy - 6, cx + 6, cy + 6, BLACK), 13 * 13);
}

TEST_F(SetupGraphics, VertexMarksAreTwoByTwoBlocksInThePolygonColours) {
    ASSERT_TRUE(startScriptedScreen(""));
    const struct {
        const unsigned char* image;
        int colour;
    } marks[] = {{markImageA, 10}, {markImageB, 12}};
    for (const auto& mark : marks) {
        putimage(200, 100, mark.image, PUT_XOR);
        EXPECT_EQ(countPixels(MENU_PAGE, 200, 100, 201, 101, mark.colour), 4);
        // The 4 x 4 window adds a one-pixel border to the mark: 16 pixels, 4 of them coloured.
        EXPECT_EQ(countPixels(MENU_PAGE, 199, 99, 202, 102, BLACK), 16 - 4);
        putimage(200, 100, mark.image, PUT_XOR);
        EXPECT_EQ(countPixels(MENU_PAGE, 199, 99, 202, 102, BLACK), 16);
    }
}

TEST_F(SetupGraphics, LimitsTheMouseToTheDrawingArea) {
    ASSERT_TRUE(startScriptedScreen("mouse move 0 0\nmouse move 639 349\n"));
    ASSERT_EQ(mousePresent, 1);
    int buttons = 0;
    int x = 0;
    int y = 0;
    // The first read must yield the scripted move to 0,0 and the second the move to 639,349, both
    // pulled inside the limits.
    mouseGetState(&buttons, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    mouseGetState(&buttons, &x, &y);
    EXPECT_EQ(x, 629);
    EXPECT_EQ(y, 329);
}

class Mapping : public FreshStart {
  protected:
    void SetUp() override {
        // A fatal assertion leaves only the function it is in; without this wrapper a failed base
        // SetUp would still go on to start the screen.
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        ASSERT_TRUE(startScriptedScreen(""));
    }
};

TEST_F(Mapping, WorldToScreenRoundsToTheNearestPixel) {
    const struct {
        double world;
        int column;
        int row;
    } cases[] = {
        {0.0, 0, 329},
        {0.5, 315, 165},  // 314.5 and 164.5 round up
        {1.0, 629, 0},
        {0.25, 157, 247},  // 157.25 and 246.75
    };
    for (const auto& c : cases) {
        EXPECT_EQ(worldToScreenX(c.world), c.column) << c.world;
        EXPECT_EQ(worldToScreenY(c.world), c.row) << c.world;
    }
}

TEST_F(Mapping, ScreenToWorldReachesTheCornersOfTheSquare) {
    EXPECT_NEAR(screenToWorldX(629), 1.0, 1e-12);
    EXPECT_EQ(screenToWorldX(0), 0.0);
    EXPECT_NEAR(screenToWorldY(329), 0.0, 1e-12);
    EXPECT_EQ(screenToWorldY(0), 1.0);
}

TEST_F(Mapping, EveryPixelOfTheSquareMapsBackToItself) {
    for (int px = 0; px <= 629; ++px) {
        EXPECT_EQ(worldToScreenX(screenToWorldX(px)), px);
    }
    for (int py = 0; py <= 329; ++py) {
        EXPECT_EQ(worldToScreenY(screenToWorldY(py)), py);
    }
}

// A data file can hold any number; none of them may turn into an undefined conversion.
TEST_F(Mapping, CoordinatesFarOutsideTheSquareStayInTheSixteenBitRange) {
    // Rows run against world y, so the signs of the expected limits swap between the X and Y
    // checks.
    EXPECT_EQ(worldToScreenX(1e300), 32767);
    EXPECT_EQ(worldToScreenX(-1e300), -32768);
    EXPECT_EQ(worldToScreenY(-1e300), 32767);
    EXPECT_EQ(worldToScreenY(1e300), -32768);
    EXPECT_EQ(worldToScreenX(std::numeric_limits<double>::quiet_NaN()), -32768);
    // Only the 16-bit range limits the result, not the screen: 2 x 629 = 1258 lies past maxX and
    // is kept.
    EXPECT_EQ(worldToScreenX(2.0), 1258);
}
