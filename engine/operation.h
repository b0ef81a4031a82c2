#pragma once

// The engine's one entry point: currentOperation on polygonA and polygonB, into
// resultPolygons, resultIsHole and resultCount. Returns the number of components
// (0 to MAX_RESULTS) or -1 after a failure it has already reported.
//
// The caller guarantees: both polygons simple with at least 3 vertices, currentOperation
// 0 to 3, and the engine's state reset since the previous run (resetEngineState).

#include <cstdint>

int16_t computeOperation();

// One run as every caller makes it: the engine's state reset, currentOperation set to
// operation, the operation computed and its return stored in resultCount (-1 after a
// failure), which is also returned. The caller's guarantees on the polygons still hold.
int16_t runOperation(int16_t operation);
