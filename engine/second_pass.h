#pragma once

// When the first computation of a pair fails to close a loop, cannot place a meeting point,
// or offers a piece along the other boundary that the other ring lacks, the pair is computed
// again on snapped copies under the second pass's rules (pass_rules.h). The given polygons
// stay as they are; the result's vertices come from the copies, each within 1e-6 of them.

#include "engine/outcome.h"
#include "engine/program_work.h"

// Whether a pass with this outcome computed a result (of some components or none).
bool passSucceeded(Outcome outcome);

// Whether the first pass's outcome, with what its edge selection saw, calls for a second.
bool needsSecondPass(const ProgramWork& work, Outcome outcome);
// The limits of a result (sides of a component, number of components), which a second pass
// cannot lift: saying so tells more than a failure to compute.
bool isResultLimit(Outcome outcome);
