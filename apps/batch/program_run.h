#pragma once

// One pair as the interactive program computes it (--as-program): a polygon data file or
// dataset read by the program's own reader, of at most 100 vertices a polygon, checked as the
// operation command checks it, computed by the program's engine with its limits of 100 sides
// and 20 components, and refused with the program's messages.

#include "apps/batch/arguments.h"

int runProgramPair(const BatchArguments& arguments);
