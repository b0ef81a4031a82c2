#pragma once

// The program's one way into the engine: the operation with the program's code on the
// program's records. polygonA and polygonB are copied into the engine, which computes them;
// the components come back into resultPolygons and resultIsHole, their number (or -1 after a
// failure) into resultCount, and polygonB is left turned as the engine turned it, as the
// program keeps it for its views, listings and later runs. currentOperation is set to the code.
//
// The caller guarantees: both polygons pass polygonUsable (operation_input.h), the code is
// OP_INTERSECTION .. OP_B_MINUS_A, and the engine is in program mode. Only the caller's own
// records are touched, so one program runs one such operation at a time.

#include <cstdint>

#include "engine/engine.h"
#include "engine/outcome.h"

Outcome runProgramOperation(Engine& engine, int16_t operation);
