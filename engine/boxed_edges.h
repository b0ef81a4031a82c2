#pragma once

// What the intersection pass keeps of B's edges for one run: each edge with its bounding
// box, and the edges filed by height bands, so that an edge of A tries only the edges of B
// its box can reach.

#include <cstdint>

#include "geometry/point.h"
#include "geometry/segment_intersection.h"
#include "geometry/workspace.h"

struct BoxedEdge {
    Segment segment;
    Box box;
};

// Bit j of a band's mask is set when edge j's box, widened by twice the tolerance, reaches
// into the band.
// At most; fewer for small polygons.
constexpr int PAIR_BANDS = 32;
constexpr int MASK_WORDS = (MAX_VERTICES + 63) / 64;

struct FiledEdges {
    BoxedEdge edges[MAX_VERTICES];
    uint64_t bandMasks[PAIR_BANDS][MASK_WORDS];
};
