#pragma once

// Reading the virtual EGA's pages in tests: one pixel, or how many pixels of a colour lie
// in a rectangle (corners included) or on a whole page.

#include "platform/graphics.h"

inline int pixelAt(int page, int x, int y) {
    return pagePixels(page)[y * SCREEN_WIDTH + x];
}

inline int countPixels(int page, int left, int top, int right, int bottom, int colour) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            count += pixelAt(page, x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

inline int countPixelsOnPage(int page, int colour) {
    return countPixels(page, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, colour);
}
