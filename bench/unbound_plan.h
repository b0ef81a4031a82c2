#pragma once

// What the bench learns of every contestant on every unbound row before it times any: each
// contestant's first runs of the row's operation in a probe process of its own give its
// areas, its peak memory and whether it finishes within the bench's time. A contestant whose
// run takes longer than RUN_BUDGET on a row is timed neither there nor at the family's larger
// sizes; GEOS, whose areas are the others' reference, is still probed at the size where it
// went over, but not beyond. A probe that outlasts its time limit is stopped, and its
// contestant probed no further in that family.

#include <cstdint>
#include <functional>
#include <vector>

#include "probe_runs.h"
#include "unbound_rows.h"

constexpr double RUN_BUDGET = 5.0;  // CPU seconds of one operation on one pair

enum class Standing {
    Unmeasured,  // filtered out of this run
    Timed,
    OverBudget,  // its probe finished, but a run took longer than the budget
    Stopped,     // its probe outlasted the time limit
    Skipped,     // over the budget at a smaller size, or stopped before
};

struct ContestantOnRow {
    Standing standing = Standing::Unmeasured;
    Probe probe;  // empty when it was not probed
};

struct PlannedRow {
    UnboundRow row;
    bool measured = false;
    std::vector<ContestantOnRow> contestants;  // as unboundContestants
    int64_t meetingPoints = 0;                 // of the first pair
};

// Wall time a probe of the row may take before it is stopped.
double probeLimit(const UnboundRow& row);

// The rows, with the probes run for every row `measured` selects.
std::vector<PlannedRow> planRows(std::vector<UnboundRow> rows,
                                 const std::function<bool(const UnboundRow&)>& measured);
