#pragma once

// The program's computation of one operation: on the work's polygonA and polygonB, into its
// results, resultIsHole and resultCount. B is turned in place when the operation needs the
// other sense (turnedB says so), as the program keeps it. Returns what the run came to;
// resultCount is the number of components (0 to MAX_RESULTS), or -1 after a failure.
//
// The caller guarantees: both polygons simple with at least 3 vertices.

#include "engine/operation_rules.h"
#include "engine/outcome.h"
#include "engine/program_work.h"

Outcome computeOperation(ProgramWork* work, Operation operation);
