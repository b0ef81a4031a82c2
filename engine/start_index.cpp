#include "engine/start_index.h"

#include <algorithm>

void clearStartIndex(StartIndex* index) {
    std::fill(index->bucketSize, index->bucketSize + START_BUCKETS, 0);
    index->count = 0;
}

void addToStartIndex(StartIndex* index, int16_t edge) {
    const int bucket = startBucketOf(startStretchOf(edgeList[edge].x1));
    index->bucketEdges[bucket][index->bucketSize[bucket]++] = edge;
    index->count++;
}
