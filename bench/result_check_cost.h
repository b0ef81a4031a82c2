#pragma once

// The share of the result check in an operation: every result the engine returns has passed
// resultIsSound, so the check is timed alone on results computed beforehand, to be held
// against the whole operation on the same pairs.

#include <vector>

#include "engine/engine_mode.h"
#include "engine/operation_rules.h"
#include "engine/result_check.h"
#include "tests/support/large_pairs.h"

// One pair's operands and result as the check reads them.
struct CheckedResult {
    int16_t operation;  // the check's code
    std::vector<double> coordinates;
    std::vector<RingView> a;
    std::vector<RingView> b;
    std::vector<LoopView> loops;
};

// The engine's results for the operation on each pair, in the given mode; pairs it refuses
// or fails on are left out, as they never reach a check that passes.
std::vector<CheckedResult> checkedResults(EngineMode mode, const std::vector<LargePair>& pairs,
                                          Operation operation);

// The check on each of them; the number that pass.
int checkAll(const std::vector<CheckedResult>& results);
