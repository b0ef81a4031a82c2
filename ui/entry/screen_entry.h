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

// Both empty, as at program start.
void resetScreenPolygons();

// 1 when both polygons were marked, 0 when the user abandoned the entry.
int markPolygonPair();
void screenPolygonsToWorld();
