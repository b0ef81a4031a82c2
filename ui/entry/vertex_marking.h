#pragma once

// Marking one polygon's vertices at the cursor, by key or mouse button, with its edges
// drawn as they are marked.

#include <cstdint>

#include "geometry/workspace.h"

// The polygon being marked.
extern int16_t markedCount;
extern int16_t markedX[MAX_VERTICES];
extern int16_t markedY[MAX_VERTICES];
extern int16_t markingColor;

// Nothing marked, as at program start.
void resetMarking();

// The number of vertices marked (0 to 100) when the user finishes, -1 after Esc.
int markPolygon();
void addMarkedVertex();
void removeMarkedVertex();
