#pragma once

// Stored edges filed by the x of their start point, so that the edges starting at a point
// (samePoint with it) are found among a few instead of by a scan of edgeList. samePoint is
// no equivalence, so nothing is keyed on a snapped point: edges are filed by a stretch of x
// much wider than the tolerance, a query visits every stretch that the point's x, widened
// by the tolerance, touches, and the caller applies samePoint itself to what it finds.

#include <cstdint>

#include "geometry/workspace.h"

constexpr int START_BUCKETS = 64;

struct StartIndex {
    int16_t bucketSize[START_BUCKETS];
    int16_t bucketEdges[START_BUCKETS][MAX_EDGES];  // edgeList indices, in the order entered
    int16_t count;
};

void clearStartIndex(StartIndex* index);
// Enters edgeList[edge], by its start x as it stands now.
void addToStartIndex(StartIndex* index, int16_t edge);

// The buckets that hold every entered edge whose start x is within EPSILON of x, each once:
// returns how many were written to buckets.
int bucketsNear(double x, int buckets[START_BUCKETS]);
