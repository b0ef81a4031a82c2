#pragma once

// One pair in unbound mode: read from INPUT (or A and B from two files) in any of the
// formats, solved, and written as the arguments ask.

#include "apps/batch/arguments.h"

int runPair(const BatchArguments& arguments);
