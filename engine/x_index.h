#pragma once

// Items with a point (stored edges by their start, vertex-list nodes) filed by the point's
// x, so that the items at a point (samePoint with it) are found among a few instead of by a
// scan of the whole list. samePoint is no equivalence, so nothing is keyed on a snapped
// point: items are filed by a stretch of x much wider than the tolerance, a query visits
// every stretch that the point's x, widened by the tolerance, touches, and the caller
// applies samePoint itself to what it finds.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geometry/tolerance.h"

constexpr int X_BUCKETS = 256;

// Each bucket is a chain through its items in the order entered. A link is an item's index
// plus one, so that 0 ends a chain and an index of zeros is empty. The links of the items
// grow with them and keep their room from run to run.
struct XIndex {
    using Link = uint32_t;
    Link firstLink[X_BUCKETS] = {};
    Link lastLink[X_BUCKETS] = {};  // meaningful only where firstLink is not 0
    std::vector<Link> nextLink;
};

using EdgeIndex = XIndex;
using NodeIndex = XIndex;

void clearXIndex(XIndex* index);
// Enters item (0, 1, 2, ... in turn) by the x of its point.
void addToXIndex(XIndex* index, uint32_t item, double x);
// Calls visit(item) for every entered item whose x may be within EPSILON of x: bucket by
// bucket, each bucket's items in the order entered, each item once. visit returns 0 to pass
// over the rest of that bucket.
template <typename Visit>
void visitXNear(const XIndex& index, double x, Visit visit);

// The two for one x, which a caller that looks for items near a point before entering it
// works out once: the stretches its widened x touches, and its own.
struct XStretches {
    int64_t first;
    int64_t last;
    int64_t own;
};
inline XStretches xStretchesNear(double x);
template <typename Visit>
void visitXStretches(const XIndex& index, const XStretches& near, Visit visit);
// addToXIndex with x's stretch.
void addToXStretch(XIndex* index, uint32_t item, int64_t stretch);

// Every query goes through these, so they are defined here to be inlined.

// Stretches of 1/1024: any point's widened x touches at most two of them. The scaling is
// exact and rounding down keeps order, so an x between two others falls between their
// stretches. The clamped value is finite unless x is not a number, and the conversion
// rounds it towards zero, so one step down where that went up gives floor.
inline double xScaled(double x) {
    const double limit = 0x1.0p52;
    return std::clamp(x * 1024.0, -limit, limit);
}

inline int64_t xStretchOf(double x) {
    const double scaled = xScaled(x);
    const int64_t truncated = static_cast<int64_t>(scaled);
    return truncated - (scaled < static_cast<double>(truncated) ? 1 : 0);
}

inline int xBucketOf(int64_t stretch) {
    return static_cast<int>(stretch & (X_BUCKETS - 1));
}

// nearlyEqual(x, s) holds only when |x - s| < EPSILON up to one rounding, so s lies within
// twice that of x; rounding x -/+ 2 EPSILON keeps its order against every such s. The three
// stretches are in order, as x - 2 EPSILON, x and x + 2 EPSILON are, and the stretches are
// whole numbers within 2^52, which a double holds exactly: so the last is the first when the
// widened x's upper end scales to below the first plus one, and then x's own is the first too.
inline XStretches xStretchesNear(double x) {
    const int64_t first = xStretchOf(x - 2 * EPSILON);
    if (xScaled(x + 2 * EPSILON) < static_cast<double>(first + 1)) {
        return {first, first, first};
    }
    return {first, xStretchOf(x + 2 * EPSILON), xStretchOf(x)};
}

// The links past the items entered since are never followed, so they stay as they are: the
// room for them is there from the last run on.
inline void clearXIndex(XIndex* index) {
    std::fill(index->firstLink, index->firstLink + X_BUCKETS, 0);
}

inline void addToXStretch(XIndex* index, uint32_t item, int64_t stretch) {
    const int bucket = xBucketOf(stretch);
    const XIndex::Link link = item + 1;
    if (index->nextLink.size() <= item) {
        index->nextLink.resize(std::max<size_t>(item + 1, 2 * index->nextLink.size()));
    }
    if (index->firstLink[bucket] == 0) {
        index->firstLink[bucket] = link;
    } else {
        index->nextLink[index->lastLink[bucket] - 1] = link;
    }
    index->lastLink[bucket] = link;
    index->nextLink[item] = 0;
}

inline void addToXIndex(XIndex* index, uint32_t item, double x) {
    addToXStretch(index, item, xStretchOf(x));
}

// Far out, the stretches touched may be more than the buckets, and then every bucket is
// visited once.
template <typename Visit>
inline void visitXStretches(const XIndex& index, const XStretches& near, Visit visit) {
    const int64_t last = std::min(near.last, near.first + X_BUCKETS - 1);
    for (int64_t s = near.first; s <= last; s++) {
        for (uint32_t link = index.firstLink[xBucketOf(s)]; link != 0;
             link = index.nextLink[link - 1]) {
            if (!visit(link - 1)) {
                break;
            }
        }
    }
}

template <typename Visit>
inline void visitXNear(const XIndex& index, double x, Visit visit) {
    visitXStretches(index, xStretchesNear(x), visit);
}
