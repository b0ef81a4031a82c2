#pragma once

// Two loops of a result can run along one stretch in opposite directions when the two
// boundaries cut that stretch at different points: each offers its own pieces, no piece has
// its exact reverse stored, and the stretch that should cancel out splits one component into
// two. Before the result is refused as having too many components, the stored edges are
// offered again, each cut at every end of another edge lying on it, so that the pieces along a
// shared stretch meet their reverses and cancel, and the loops are chained afresh.

#include "engine/program_work.h"

// Offers every edge not cancelled again, in its order, cut at the ends of the other edges
// that lie on it; used flags cleared.
void cutEdgesAtSharedEnds(ProgramWork* work);
