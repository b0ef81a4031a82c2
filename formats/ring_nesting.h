#pragma once

// Whether the rings of an operand nest as its parts say, for rings that do not cross
// (ring_crossings.h): each hole inside its own outer ring, and the inside of the operand what
// the engine counts by crossing parity, so an outer ring lies inside an even number of the
// other rings and a hole inside an odd number. Each ring is tried at the middle of its first
// edge against the other rings' edges, filed in bands of height.

#include "formats/prepared_operand.h"

enum class NestingFault {
    None,
    HoleOutsideItsOuterRing,
    OuterRingInsideAnother,  // an outer ring inside another part's outer ring, not in a hole
    HoleInsideAHole,
};

// The first ring (in the operand's order) that does not nest right, in *ring.
NestingFault findNestingFault(const PreparedOperand& rings, size_t* ring);
