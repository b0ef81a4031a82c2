#pragma once

// engine_probe started from the bench: one contestant's first runs of a row's operation in a
// process of its own, stopped when it outlasts its time limit.

#include <string>
#include <vector>

#include "unbound_rows.h"

struct Probe {
    bool answered = false;        // the process ended by itself within the limit
    std::vector<double> areas;    // a pair each, as far as it went; -1 where no result
    std::vector<double> seconds;  // CPU seconds a pair
    double heapBytes = 0;         // the first pair's peak heap above the process's before
};

// The probe program beside the running engine_bench.
std::string probeProgram();

// Runs `contestant` (an index into unboundContestants) on the row's pairs, each pair's run
// stopping the probe when it takes longer than `budget` CPU seconds; ended after
// `limitSeconds` of wall time.
Probe probeRun(const std::string& program, int contestant, const UnboundRow& row, double budget,
               double limitSeconds);
