#pragma once

// One run of voxtela-batch as the arguments ask: a pair in unbound mode (pair_run.h), a pair
// as the interactive program computes it (program_run.h), or a stream of pairs
// (stream_run.h). Returns the exit status (exit_status.h).

#include "apps/batch/arguments.h"

int runBatch(const BatchArguments& arguments);
