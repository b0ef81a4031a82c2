#pragma once

// When the first computation of a pair fails to close a loop, cannot place a meeting point,
// or offers a piece along the other boundary that the other ring lacks, the pair is computed
// again on snapped copies under the second pass's rules (pass_rules.h). The given polygons
// stay as they are; the result's vertices come from the copies, each within 1e-6 of them.

#include "engine/report.h"
#include "geometry/workspace.h"

// What the last operation did beyond its first pass, for the tests that replay it.
struct SecondPassRecord {
    int ran;    // 1 when the pair was computed a second time
    int kept;   // 1 when the workspace holds the second pass's outcome
    Polygon a;  // the snapped copies it ran on
    Polygon b;
};

extern SecondPassRecord secondPass;

// No second pass recorded, as at program start.
void resetSecondPass();

// Whether the first pass's outcome (status 1 or -1, with its held report) calls for a second.
int needsSecondPass(int status, const HeldReport& report);
// The limits of a result (sides of a component, number of components), which a second pass
// cannot lift: the message that says so tells more than a failure to compute.
int isResultLimit(const HeldReport& report);
