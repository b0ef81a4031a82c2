/*
 * Places the picture in a window and converts points between the two. fitPicture makes the
 * rectangle and its whole factors; windowToScreen and screenToWindow scale by that same fit, so a
 * fit from an earlier window size gives wrong points.
 */
#include "platform/picture_fit.h"

#include <algorithm>

#include "platform/graphics.h"

namespace {

constexpr int SHAPE_WIDTH = 4;  // the monitor's shape
constexpr int SHAPE_HEIGHT = 3;
constexpr int OPENING_WIDTH = 640;  // 640 x 350 shown at 4:3
constexpr int OPENING_HEIGHT = 480;
constexpr int CLOSE_ENOUGH_PERCENT = 97;

bool closeEnough(int part, int whole) {
    return part <= whole && part * 100 >= whole * CLOSE_ENOUGH_PERCENT;
}

}  // namespace

PictureFit fitPicture(int windowWidth, int windowHeight) {
    PictureFit fit;
    // A side is at least 1, so windowToScreen never divides by zero on a fit made here.
    const int width = std::max(1, windowWidth);
    const int height = std::max(1, windowHeight);
    fit.width = std::max(1, std::min(width, height * SHAPE_WIDTH / SHAPE_HEIGHT));
    fit.height = std::max(1, std::min(height, width * SHAPE_HEIGHT / SHAPE_WIDTH));
    fit.scaleX = std::max(1, fit.width / SCREEN_WIDTH);
    fit.scaleY = std::max(1, fit.height / SCREEN_HEIGHT);
    const int wholeWidth = SCREEN_WIDTH * fit.scaleX;
    const int wholeHeight = SCREEN_HEIGHT * fit.scaleY;
    // A 1920 x 1440 window gives factors 3 and 4, so 1920 x 1400. 1400 is just over 97 % of 1440,
    // so that size is used, with 20 black rows above and below.
    if (closeEnough(wholeWidth, fit.width) && closeEnough(wholeHeight, fit.height)) {
        fit.width = wholeWidth;
        fit.height = wholeHeight;
    } else {
        fit.smooth = true;
    }
    fit.x = (width - fit.width) / 2;
    fit.y = (height - fit.height) / 2;
    return fit;
}

void openingSize(int usableWidth, int usableHeight, int frameWidth, int frameHeight, int* width,
                 int* height) {
    // When not even one 640 x 480 fits, the quotient is 0 or less and k stays 1.
    const int k = std::max(1, std::min((usableWidth - frameWidth) / OPENING_WIDTH,
                                       (usableHeight - frameHeight) / OPENING_HEIGHT));
    *width = OPENING_WIDTH * k;
    *height = OPENING_HEIGHT * k;
}

void windowToScreen(const PictureFit& fit, int windowX, int windowY, int* x, int* y) {
    // By the window pixel's centre, floored, so that a bar left of or above the picture
    // clamps to its edge.
    const auto scaled = [](int offset, int size, int span) {
        // Doubling keeps the half pixel in integers: offset 3 in a width of 1280 gives 7 * 640 /
        // 2560, which is 1.
        const long long centre = (2LL * offset + 1) * size;
        const long long twice = 2LL * span;
        return static_cast<int>(centre >= 0 ? centre / twice : (centre - twice + 1) / twice);
    };
    *x = std::clamp(scaled(windowX - fit.x, SCREEN_WIDTH, fit.width), 0, SCREEN_WIDTH - 1);
    *y = std::clamp(scaled(windowY - fit.y, SCREEN_HEIGHT, fit.height), 0, SCREEN_HEIGHT - 1);
}

void screenToWindow(const PictureFit& fit, int x, int y, int* windowX, int* windowY) {
    *windowX = fit.x + (2 * x + 1) * fit.width / (2 * SCREEN_WIDTH);
    *windowY = fit.y + (2 * y + 1) * fit.height / (2 * SCREEN_HEIGHT);
}
