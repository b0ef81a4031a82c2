#pragma once

// The graphic views on the drawing page: outlines of polygons in the unit square, and a
// status bar with the source title and help at the bottom.

#include "geometry/workspace.h"

// The closed outline in colour, through the unit-square mapping; nothing for no vertices.
void drawPolygon(const Polygon& polygon, int colour);

// The result view with its Enter toggle to the input pair; only while resultCount > 0.
void showResultGraphics();

// The menu's View Polys and Graphics Screen items.
void viewPolysCommand();
void graphicsScreenCommand();
