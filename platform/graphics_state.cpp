#include "platform/graphics_state.h"

// The virtual EGA's pages and settings: viewport, colours, line and fill style, clearing,
// and the clipped pixel writes every drawing operation goes through.

#include <algorithm>
#include <cstring>

#include "platform/display.h"

EgaState ega;
uint8_t egaPages[PAGE_COUNT][PAGE_PIXELS];

namespace {

bool validPage(int page) {
    return page >= 0 && page < PAGE_COUNT;
}

// Clipping keeps to the viewport when it is on, and always to the screen.
bool inside(int absoluteX, int absoluteY) {
    if (ega.clip) {
        return absoluteX >= ega.viewLeft && absoluteX <= ega.viewRight &&
               absoluteY >= ega.viewTop && absoluteY <= ega.viewBottom;
    }
    return absoluteX >= 0 && absoluteX < SCREEN_WIDTH && absoluteY >= 0 &&
           absoluteY < SCREEN_HEIGHT;
}

void paintRectangle(int left, int top, int right, int bottom, int colour) {
    uint8_t* page = egaPages[ega.activePage];
    for (int y = top; y <= bottom; ++y) {
        std::memset(page + y * SCREEN_WIDTH + left, colour, static_cast<size_t>(right - left + 1));
    }
    noteDisplayChange();
}

}  // namespace

void plot(int x, int y, int colour) {
    const int absoluteX = ega.viewLeft + x;
    const int absoluteY = ega.viewTop + y;
    if (inside(absoluteX, absoluteY)) {
        egaPages[ega.activePage][absoluteY * SCREEN_WIDTH + absoluteX] =
            static_cast<uint8_t>(colour & 15);
        noteDisplayChange();
    }
}

void plotRun(int x1, int x2, int y, int colour) {
    const int absoluteY = ega.viewTop + y;
    int left = ega.viewLeft + x1;
    int right = ega.viewLeft + x2;
    const int leastX = ega.clip ? ega.viewLeft : 0;
    const int greatestX = ega.clip ? ega.viewRight : SCREEN_WIDTH - 1;
    left = std::max(left, leastX);
    right = std::min(right, greatestX);
    if (left > right || !inside(left, absoluteY)) {
        return;
    }
    std::memset(egaPages[ega.activePage] + absoluteY * SCREEN_WIDTH + left, colour & 15,
                static_cast<size_t>(right - left + 1));
    noteDisplayChange();
}

int fillPaint() {
    return ega.fillPattern == FILL_EMPTY ? 0 : ega.fillColour;
}

void setactivepage(int page) {
    if (validPage(page)) {
        ega.activePage = page;
    }
}

void setvisualpage(int page) {
    if (validPage(page)) {
        ega.visualPage = page;
        noteDisplayChange();
    }
}

// A viewport that is not a rectangle on the screen is refused and the old one kept.
void setviewport(int left, int top, int right, int bottom, int clip) {
    if (left < 0 || top < 0 || right >= SCREEN_WIDTH || bottom >= SCREEN_HEIGHT || left > right ||
        top > bottom) {
        return;
    }
    ega.viewLeft = left;
    ega.viewTop = top;
    ega.viewRight = right;
    ega.viewBottom = bottom;
    ega.clip = clip != 0;
    ega.penX = 0;
    ega.penY = 0;
}

void clearviewport() {
    paintRectangle(ega.viewLeft, ega.viewTop, ega.viewRight, ega.viewBottom, 0);
    ega.penX = 0;
    ega.penY = 0;
}

void cleardevice() {
    paintRectangle(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 0);
    ega.penX = 0;
    ega.penY = 0;
}

void setcolor(int colour) {
    ega.colour = colour & 15;
}
int getcolor() {
    return ega.colour;
}

// Only solid lines are drawn; the thickness is 1 or 3, anything else keeps the old one.
void setlinestyle(int /*style*/, unsigned /*pattern*/, int thickness) {
    if (thickness == LINE_THIN || thickness == LINE_THICK) {
        ega.thickness = thickness;
    }
}

void setfillstyle(int pattern, int colour) {
    ega.fillPattern = pattern == FILL_EMPTY ? FILL_EMPTY : FILL_SOLID;
    ega.fillColour = colour & 15;
}

void resetGraphics() {
    ega = EgaState{};
    std::memset(egaPages, 0, sizeof egaPages);
    noteDisplayChange();
}

bool graphicsActive() {
    return ega.graphicsOn;
}
int visualPage() {
    return ega.visualPage;
}
const uint8_t* pagePixels(int page) {
    return egaPages[validPage(page) ? page : 0];
}
