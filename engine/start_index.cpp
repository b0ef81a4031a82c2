/*
 * Appends edges to bucket chains threaded through nextLink, keeping entry order.
 */
#include "engine/start_index.h"

#include <algorithm>

void clearStartIndex(StartIndex* index) {
    // Zeroing firstLink is enough: lastLink is read only behind a nonzero firstLink, and nextLink
    // is written on entry.
    std::fill(index->firstLink, index->firstLink + START_BUCKETS, 0);
}

void addToStartIndex(StartIndex* index, int edge) {
    const int bucket = startBucketOf(startStretchOf(edgeList[edge].x1));
    const int32_t link = edge + 1;
    if (index->firstLink[bucket] == 0) {
        index->firstLink[bucket] = link;
    } else {
        index->nextLink[index->lastLink[bucket] - 1] = link;
    }
    index->lastLink[bucket] = link;
    index->nextLink[edge] = 0;
}
