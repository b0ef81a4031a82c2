#pragma once

// The result check's share of the program-mode operation at 10 to 100 vertices: the check
// timed alone on the engine's results of each row, against the whole operation on the same
// pairs in the same run.

#include <cstdio>
#include <vector>

#include "bench_rows.h"
#include "unbound_table.h"

constexpr double CHECK_SHARE_GOAL = 0.10;

void writeCheckShares(FILE* out, const std::vector<BenchRow>& rows, const Samples& samples,
                      bool markdown);
