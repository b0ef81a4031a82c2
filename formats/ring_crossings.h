#pragma once

// Whether the rings of an operand cross, found in near-linear time: the edges are filed in a
// grid of about as many cells as there are edges, and only edges that share a cell are met
// (a few edges are swept across x instead).
//
// Within a ring no two edges may meet except neighbours at their shared vertex (and those
// must not fold back along each other). Two rings may touch at points but not cross, nor run
// along each other: at a point where one ring's vertex lies on the other, the first ring's two
// edges there must leave to the same side of the other.

#include <cstddef>
#include <cstdint>

#include "formats/prepared_operand.h"

struct RingCrossing {
    size_t ring[2];    // indices into the operand
    uint32_t edge[2];  // edge k runs from vertex k to vertex k + 1 of its ring
    Point at;          // in the unit frame
};

// true with the first crossing found (in the order of the grid's cells).
bool findRingCrossing(const PreparedOperand& rings, RingCrossing* crossing);
