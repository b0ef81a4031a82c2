#pragma once

// Stored edges filed by the x of their start point, so that the edges starting at a point
// (samePoint with it) are found among a few instead of by a scan of edgeList. samePoint is
// no equivalence, so nothing is keyed on a snapped point: edges are filed by a stretch of x
// much wider than the tolerance, a query visits every stretch that the point's x, widened
// by the tolerance, touches, and the caller applies samePoint itself to what it finds.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/tolerance.h"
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
inline int bucketsNear(double x, int buckets[START_BUCKETS]);

// Every query goes through this, so it is defined here to be inlined.

// Stretches of 1/1024: any point's widened x touches at most two of them. The scaling is
// exact and floor keeps order, so an x between two others falls between their stretches.
inline int64_t startStretchOf(double x) {
    const double limit = 0x1.0p52;
    return static_cast<int64_t>(std::floor(std::clamp(x * 1024.0, -limit, limit)));
}

inline int startBucketOf(int64_t stretch) {
    return static_cast<int>(stretch & (START_BUCKETS - 1));
}

// nearlyEqual(x, s) holds only when |x - s| < EPSILON up to one rounding, so s lies within
// twice that of x; rounding x -/+ 2 EPSILON keeps its order against every such s.
inline int bucketsNear(double x, int buckets[START_BUCKETS]) {
    const int64_t first = startStretchOf(x - 2 * EPSILON);
    const int64_t last = std::min(startStretchOf(x + 2 * EPSILON), first + START_BUCKETS - 1);
    int count = 0;
    for (int64_t s = first; s <= last; s++) {
        buckets[count++] = startBucketOf(s);
    }
    return count;
}
