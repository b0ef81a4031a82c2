#include "engine/start_index.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"

// Stretches of 1/1024: any point's widened x touches at most two of them. The scaling is
// exact and floor keeps order, so an x between two others falls between their stretches.
static int64_t stretchOf(double x) {
    const double limit = 0x1.0p52;
    return static_cast<int64_t>(std::floor(std::clamp(x * 1024.0, -limit, limit)));
}

static int bucketOf(int64_t stretch) {
    return static_cast<int>(stretch & (START_BUCKETS - 1));
}

void clearStartIndex(StartIndex* index) {
    std::fill(index->bucketSize, index->bucketSize + START_BUCKETS, 0);
    index->count = 0;
}

void addToStartIndex(StartIndex* index, int16_t edge) {
    const int bucket = bucketOf(stretchOf(edgeList[edge].x1));
    index->bucketEdges[bucket][index->bucketSize[bucket]++] = edge;
    index->count++;
}

// nearlyEqual(x, s) holds only when |x - s| < EPSILON up to one rounding, so s lies within
// twice that of x; rounding x -/+ 2 EPSILON keeps its order against every such s.
int bucketsNear(double x, int buckets[START_BUCKETS]) {
    const int64_t first = stretchOf(x - 2 * EPSILON);
    const int64_t last = stretchOf(x + 2 * EPSILON);
    if (last - first + 1 >= START_BUCKETS) {
        for (int b = 0; b < START_BUCKETS; b++) {
            buckets[b] = b;
        }
        return START_BUCKETS;
    }
    int count = 0;
    for (int64_t s = first; s <= last; s++) {
        buckets[count++] = bucketOf(s);
    }
    return count;
}
