#pragma once

// One run of voxtela-batch: load the pair, check it as the operation command does,
// compute, write what the arguments ask for. Returns the exit status (exit_status.h).

#include "apps/batch/arguments.h"

int runBatch(const BatchArguments& arguments);
