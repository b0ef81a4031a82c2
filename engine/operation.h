#pragma once

// The engine's one entry point: currentOperation on polygonA and polygonB, into
// resultPolygons, resultIsHole and resultCount. Returns the number of components
// (0 to MAX_RESULTS) or -1 after a failure it has already reported.
//
// The caller guarantees: both polygons simple with at least 3 vertices, currentOperation
// 0 to 3, edgeCount 0 and the edge flags of the previous run cleared.

#include <cstdint>

int16_t computeOperation();

// Clears the flags of the edges the previous run used and empties the edge list. Edges are
// appended later without touching their flags, so every caller does this before each run.
void clearEdgeState();
