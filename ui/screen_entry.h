#pragma once

// Polygon entry on the drawing page: A and then B are marked vertex by vertex with a
// cross-hair cursor driven by the keypad keys or the mouse, held as pixels until both
// are complete, then converted into the unit square.

#include <cstdint>

#include "geometry/workspace.h"

// A polygon as marked: pixel columns and rows, exactly as the cursor stood.
struct ScreenPolygon {
    int16_t count;
    int16_t x[MAX_VERTICES];
    int16_t y[MAX_VERTICES];
};

// The completed pixel copies; screenPolygonsToWorld alone reads them.
extern ScreenPolygon screenA;
extern ScreenPolygon screenB;

// The cursor point, always within columns 10 .. maxX - 10 and rows 10 .. maxY - 20.
extern int16_t cursorX;
extern int16_t cursorY;
constexpr int16_t cursorHomeX = 10;
constexpr int16_t cursorHomeY = 329;
// Keyboard step in pixels (1, 10 or 100); kept from one entry to the next.
extern int16_t cursorStep;

// The polygon being marked.
extern int16_t markedCount;
extern int16_t markedX[MAX_VERTICES];
extern int16_t markedY[MAX_VERTICES];
extern int16_t markingColor;
constexpr int16_t markingColorA = 10;  // light green
constexpr int16_t markingColorB = 12;  // light red

// 1 when both polygons were marked, 0 when the user abandoned the entry.
int markPolygonPair();
// The number of vertices marked (0 to 100) when the user finishes, -1 after Esc.
int markPolygon();
void addMarkedVertex();
void removeMarkedVertex();
// The cursor is an XOR image: the same put draws it and erases it.
void toggleCursor();
void moveCursor(int16_t x, int16_t y);
void moveCursorByKey(int16_t key);  // a readKey value
void showCursorCoordinates();
void screenPolygonsToWorld();
