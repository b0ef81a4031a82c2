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

// Each bucket is a chain through its edges in the order entered. A link is an edgeList
// index plus one, so that 0 ends a chain and an index of zeros, as at program start, is
// empty.
struct StartIndex {
    int32_t firstLink[START_BUCKETS];
    int32_t lastLink[START_BUCKETS];  // meaningful only where firstLink is not 0
    int32_t nextLink[MAX_EDGES];
};
static_assert(MAX_EDGES < INT32_MAX, "a link must hold every edge index plus one");

void clearStartIndex(StartIndex* index);
// Enters edgeList[edge], by its start x as it stands now.
void addToStartIndex(StartIndex* index, int edge);

// Calls visit(i) for every entered edge i whose start x may be within EPSILON of x: bucket
// by bucket, each bucket's edges in the order entered, each edge once. visit returns 0 to
// pass over the rest of that bucket.
template <typename Visit>
inline void visitStartsNear(const StartIndex& index, double x, Visit visit);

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
// twice that of x; rounding x -/+ 2 EPSILON keeps its order against every such s. Far out,
// the stretches touched may be more than the buckets, and then every bucket is visited once.
template <typename Visit>
inline void visitStartsNear(const StartIndex& index, double x, Visit visit) {
    const int64_t first = startStretchOf(x - 2 * EPSILON);
    const int64_t last = std::min(startStretchOf(x + 2 * EPSILON), first + START_BUCKETS - 1);
    for (int64_t s = first; s <= last; s++) {
        for (int32_t link = index.firstLink[startBucketOf(s)]; link != 0;
             link = index.nextLink[link - 1]) {
            if (!visit(static_cast<int>(link - 1))) {
                break;
            }
        }
    }
}
