#pragma once

// Stored edges ordered by the x of their start point, so that the edges starting at a point
// (samePoint with it) are found among a few neighbours instead of by a scan of edgeList.
// samePoint is no equivalence, so nothing is keyed on a snapped point: a query returns every
// edge whose start x may lie within EPSILON of the point's, and the caller applies samePoint
// itself, in whatever order its rule needs.

#include <cstdint>

#include "geometry/workspace.h"

struct StartIndex {
    int16_t count;
    double startX[MAX_EDGES];  // ascending
    int16_t edge[MAX_EDGES];   // edgeList index of each entry
};

void clearStartIndex(StartIndex* index);
// Enters edgeList[edge], by its start x as it stands now.
void addToStartIndex(StartIndex* index, int16_t edge);

// Entries first .. last - 1 hold every entered edge whose start x is within EPSILON of x.
struct StartRange {
    int first;
    int last;
};
StartRange startsNear(const StartIndex& index, double x);
