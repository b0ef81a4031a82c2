#include "platform/picture_fit.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace {

struct FitCase {
    int windowWidth, windowHeight;
    int x, y, width, height, scaleX, scaleY;
    bool smooth;
};

}  // namespace

TEST(PictureFit, KeepsTheShapeAndSharpensByWholeFactors) {
    const FitCase cases[] = {
        // The opening size of a small desktop: columns one to one, rows 350 -> 480 smoothly.
        {640, 480, 0, 0, 640, 480, 1, 1, true},
        // Twice that: whole factors 2 x 2, the rest of the rows smoothly.
        {1280, 960, 0, 0, 1280, 960, 2, 2, true},
        // Whole factors 3 x 4 come within 3 % of the 4:3 place: pixel for pixel, bars of 20.
        {1920, 1440, 0, 20, 1920, 1400, 3, 4, false},
        {3840, 2880, 0, 40, 3840, 2800, 6, 8, false},
        // A wide window: bars left and right.
        {1280, 700, 173, 0, 933, 700, 1, 2, true},
        {2560, 1600, 213, 0, 2133, 1600, 3, 4, true},
        // A tall window: bars above and below.
        {800, 1000, 0, 200, 800, 600, 1, 1, true},
        // Smaller than the screen: one step, smoothly down.
        {320, 240, 0, 0, 320, 240, 1, 1, true},
        {640, 350, 87, 0, 466, 350, 1, 1, true},
        // A window of no size still gets a picture to draw.
        {0, 0, 0, 0, 1, 1, 1, 1, true},
    };
    for (const FitCase& c : cases) {
        const PictureFit fit = fitPicture(c.windowWidth, c.windowHeight);
        SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight);
        EXPECT_EQ(fit.x, c.x);
        EXPECT_EQ(fit.y, c.y);
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ(fit.height, c.height);
        EXPECT_EQ(fit.scaleX, c.scaleX);
        EXPECT_EQ(fit.scaleY, c.scaleY);
        EXPECT_EQ(fit.smooth, c.smooth);
    }
}

TEST(PictureFit, OpensAtTheLargestMultipleThatFitsWithItsFrame) {
    struct {
        int usableWidth, usableHeight, frameWidth, frameHeight, width, height;
    } const cases[] = {
        {1024, 768, 0, 0, 640, 480},
        {1920, 1080, 0, 0, 1280, 960},
        {1920, 1050, 2, 30, 1280, 960},
        {2560, 1600, 0, 24, 1920, 1440},
        {1920, 1440, 0, 24, 1280, 960},  // the frame takes the third row of multiples
        {3840, 2160, 0, 30, 2560, 1920},
        {600, 400, 0, 0, 640, 480},  // never below the first multiple
    };
    for (const auto& c : cases) {
        int width = 0;
        int height = 0;
        openingSize(c.usableWidth, c.usableHeight, c.frameWidth, c.frameHeight, &width, &height);
        EXPECT_EQ(width, c.width) << c.usableWidth << " x " << c.usableHeight;
        EXPECT_EQ(height, c.height) << c.usableWidth << " x " << c.usableHeight;
    }
}

TEST(PictureFit, EveryScreenPixelMapsToAWindowPixelThatMapsBack) {
    for (const auto& size : {std::pair{640, 480}, {1920, 1440}, {2560, 1600}, {1280, 700}}) {
        const PictureFit fit = fitPicture(size.first, size.second);
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            for (int y = 0; y < SCREEN_HEIGHT; y += 7) {
                int windowX = 0;
                int windowY = 0;
                int backX = 0;
                int backY = 0;
                screenToWindow(fit, x, y, &windowX, &windowY);
                windowToScreen(fit, windowX, windowY, &backX, &backY);
                ASSERT_EQ(backX, x) << size.first << " x " << size.second << " at " << x;
                ASSERT_EQ(backY, y) << size.first << " x " << size.second << " at " << y;
            }
        }
    }
}

TEST(PictureFit, TheBarsMapToThePicturesEdges) {
    const PictureFit fit = fitPicture(2560, 1600);  // bars of 213 at the sides
    int x = 0;
    int y = 0;
    windowToScreen(fit, 5, -3, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    windowToScreen(fit, 212, 0, &x, &y);
    EXPECT_EQ(x, 0);
    windowToScreen(fit, 213, 0, &x, &y);
    EXPECT_EQ(x, 0);
    windowToScreen(fit, 2559, 1599, &x, &y);
    EXPECT_EQ(x, SCREEN_WIDTH - 1);
    EXPECT_EQ(y, SCREEN_HEIGHT - 1);
}
