#pragma once

// The state of the virtual EGA, shared by the files that implement graphics.h.

#include <cstdint>

#include "platform/graphics.h"
#include "platform/palette.h"

constexpr int PAGE_COUNT = 2;
constexpr int PAGE_PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;

// The settings start as a freshly opened mode has them: whole-screen viewport, white, thin
// solid lines, solid white fill, the 8 x 8 font at size 1, the pen at the origin.
struct EgaState {
    bool graphicsOn = false;
    int mode = MODE_640X350;
    int activePage = 0;
    int visualPage = 0;
    // Viewport, absolute pixels, corners included.
    int viewLeft = 0;
    int viewTop = 0;
    int viewRight = SCREEN_WIDTH - 1;
    int viewBottom = SCREEN_HEIGHT - 1;
    bool clip = true;
    int colour = WHITE;
    int thickness = LINE_THIN;
    int fillPattern = FILL_SOLID;
    int fillColour = WHITE;
    int textSize = 1;
    int penX = 0;  // current position, relative to the viewport
    int penY = 0;
};

extern EgaState ega;
extern uint8_t egaPages[PAGE_COUNT][PAGE_PIXELS];

// One pixel at viewport-relative (x, y) on the active page, clipped.
void plot(int x, int y, int colour);
// A horizontal run x1..x2 (x1 <= x2) at viewport-relative y, clipped.
void plotRun(int x1, int x2, int y, int colour);
// The colour bar and fillpoly paint with: the fill colour, or 0 for the empty fill.
int fillPaint();
