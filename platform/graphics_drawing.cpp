// Lines, bars and filled polygons in the drawing colour, line style and fill setting, and
// single pixels. Coordinates are relative to the viewport; every rectangle's corners are
// part of it.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics_state.h"

namespace {

constexpr int MAX_POLYGON_POINTS = 256;

void thinLine(int x1, int y1, int x2, int y2, int colour) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) {
            return;
        }
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

// A thick line is three thin ones side by side: stacked for a flat line, next to each other
// for a steep one, so its width across the line is three pixels.
void styledLine(int x1, int y1, int x2, int y2) {
    if (ega.thickness != LINE_THICK) {
        thinLine(x1, y1, x2, y2, ega.colour);
        return;
    }
    const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (int offset = -1; offset <= 1; ++offset) {
        const int ox = flat ? 0 : offset;
        const int oy = flat ? offset : 0;
        thinLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, ega.colour);
    }
}

// Corners may be given either way round.
void orderCorners(int* left, int* top, int* right, int* bottom) {
    if (*left > *right) {
        std::swap(*left, *right);
    }
    if (*top > *bottom) {
        std::swap(*top, *bottom);
    }
}

void fillRectangle(int left, int top, int right, int bottom) {
    orderCorners(&left, &top, &right, &bottom);
    const int paint = fillPaint();
    for (int y = top; y <= bottom; ++y) {
        plotRun(left, right, y, paint);
    }
}

// Even-odd fill of the rows whose centres lie inside the outline; the outline drawn over
// it afterwards covers the boundary pixels.
void fillPolygonInterior(int count, const int* xy) {
    int top = xy[1];
    int bottom = xy[1];
    for (int i = 1; i < count; ++i) {
        top = std::min(top, xy[2 * i + 1]);
        bottom = std::max(bottom, xy[2 * i + 1]);
    }
    const int paint = fillPaint();
    double crossings[MAX_POLYGON_POINTS];
    for (int y = top; y <= bottom; ++y) {
        const double centre = y + 0.5;
        int found = 0;
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            const double ya = xy[2 * i + 1];
            const double yb = xy[2 * j + 1];
            if ((ya <= centre) == (yb <= centre)) {
                continue;
            }
            const double xa = xy[2 * i];
            const double xb = xy[2 * j];
            crossings[found++] = xa + (centre - ya) * (xb - xa) / (yb - ya);
        }
        std::sort(crossings, crossings + found);
        for (int k = 0; k + 1 < found; k += 2) {
            const int left = static_cast<int>(std::ceil(crossings[k] - 0.5));
            const int right = static_cast<int>(std::floor(crossings[k + 1] - 0.5));
            if (left <= right) {
                plotRun(left, right, y, paint);
            }
        }
    }
}

}  // namespace

void line(int x1, int y1, int x2, int y2) {
    styledLine(x1, y1, x2, y2);
}

void putpixel(int x, int y, int colour) {
    plot(x, y, colour);
}

int getpixel(int x, int y) {
    const int absoluteX = ega.viewLeft + x;
    const int absoluteY = ega.viewTop + y;
    if (absoluteX < 0 || absoluteX >= SCREEN_WIDTH || absoluteY < 0 || absoluteY >= SCREEN_HEIGHT) {
        return 0;
    }
    return egaPages[ega.activePage][absoluteY * SCREEN_WIDTH + absoluteX];
}

void bar(int left, int top, int right, int bottom) {
    fillRectangle(left, top, right, bottom);
}

// The front face filled and outlined; a depth adds the right side and, with topFlag, the
// top, receding up and to the right at three quarters of the depth in height.
void bar3d(int left, int top, int right, int bottom, int depth, int topFlag) {
    orderCorners(&left, &top, &right, &bottom);
    fillRectangle(left, top, right, bottom);
    styledLine(left, top, right, top);
    styledLine(right, top, right, bottom);
    styledLine(right, bottom, left, bottom);
    styledLine(left, bottom, left, top);
    if (depth <= 0) {
        return;
    }
    const int rise = depth * 3 / 4;
    styledLine(right, bottom, right + depth, bottom - rise);
    styledLine(right + depth, bottom - rise, right + depth, top - rise);
    styledLine(right, top, right + depth, top - rise);
    if (topFlag != 0) {
        styledLine(left, top, left + depth, top - rise);
        styledLine(left + depth, top - rise, right + depth, top - rise);
    }
}

// Filled with the fill setting, then outlined in the drawing colour and line style; the
// outline closes from the last point back to the first. More points than a polygon of the
// program ever has are refused.
void fillpoly(int numPoints, const int* xy) {
    if (numPoints <= 0 || numPoints > MAX_POLYGON_POINTS) {
        return;
    }
    fillPolygonInterior(numPoints, xy);
    for (int i = 0; i < numPoints; ++i) {
        const int j = (i + 1) % numPoints;
        styledLine(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]);
    }
}
