#pragma once

// A stream of pairs (--stream): lines read from INPUT or standard input in batches, answered
// by one worker thread a core (--jobs N), each with an engine of its own, and written in the
// order read, whatever order they are done in. Ends with a one-line summary on standard
// error and exit status 0 when every line had its result, 4 when some had an error.

#include "apps/batch/arguments.h"

int runStream(const BatchArguments& arguments);
