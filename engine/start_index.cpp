#include "engine/start_index.h"

#include <algorithm>

#include "geometry/tolerance.h"

void clearStartIndex(StartIndex* index) {
    index->count = 0;
}

void addToStartIndex(StartIndex* index, int16_t edge) {
    const double x = edgeList[edge].x1;
    int k = index->count;
    while (k > 0 && index->startX[k - 1] > x) {
        index->startX[k] = index->startX[k - 1];
        index->edge[k] = index->edge[k - 1];
        k--;
    }
    index->startX[k] = x;
    index->edge[k] = edge;
    index->count++;
}

// nearlyEqual(x, s) holds only when |x - s| < EPSILON up to one rounding, so s lies within
// twice that of x; rounding x -/+ 2 EPSILON keeps its order against every such s.
StartRange startsNear(const StartIndex& index, double x) {
    const double* begin = index.startX;
    const double* end = index.startX + index.count;
    const double* first = std::lower_bound(begin, end, x - 2 * EPSILON);
    const double* last = std::upper_bound(first, end, x + 2 * EPSILON);
    return {static_cast<int>(first - begin), static_cast<int>(last - begin)};
}
