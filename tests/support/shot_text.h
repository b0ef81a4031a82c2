#pragma once

// Checking screenshots taken while a command waits for a key: colours by palette index,
// and texts compared cell by cell with the same text rendered by the platform's font.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "tests/support/png_image.h"
#include "ui/colours.h"
#include "ui/screen.h"

inline RgbImage loadShot(const std::string& path) {
    RgbImage image;
    std::string error;
    EXPECT_TRUE(readPng(path, &image, &error)) << path << ": " << error;
    return image;
}

inline int countShotColour(const RgbImage& shot, int left, int top, int right, int bottom,
                           int colour) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            count += shot.at(x, y) == egaPalette[colour] ? 1 : 0;
        }
    }
    return count;
}

// The glyph pixels of text, 8 x 8 per character, rendered on the drawing page, which
// must be blank (as it is between commands); it is blank again afterwards.
inline std::vector<bool> glyphMask(const char* text) {
    const int width = 8 * static_cast<int>(strlen(text));
    setactivepage(DRAWING_PAGE);
    setcolor(WHITE);
    outtextxy(0, 0, text);
    std::vector<bool> mask(static_cast<size_t>(width * 8));
    const uint8_t* pixels = pagePixels(DRAWING_PAGE);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < width; ++x) {
            mask[static_cast<size_t>(y * width + x)] = pixels[y * SCREEN_WIDTH + x] == WHITE;
        }
    }
    cleardevice();
    setcolor(normalColor);
    setactivepage(MENU_PAGE);
    return mask;
}

// The text stands at (x, y) in colour: its glyph pixels have the colour, the other pixels
// of its cells do not.
inline void expectShotText(const RgbImage& shot, int x, int y, int colour, const char* text) {
    const int width = 8 * static_cast<int>(strlen(text));
    const std::vector<bool> mask = glyphMask(text);
    int wrong = 0;
    for (int dy = 0; dy < 8; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            const bool glyph = mask[static_cast<size_t>(dy * width + dx)];
            wrong += (shot.at(x + dx, y + dy) == egaPalette[colour]) != glyph ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << '"' << text << "\" at " << x << "," << y << " in colour " << colour;
}
