#pragma once

// How many times the boundaries of a pair cross: the k of "bytes per vertex and meeting
// point". Counted apart from every contestant, by a sweep along x over the edges' boxes.

#include <cstdint>

#include "tests/support/large_pairs.h"

// The points where an edge of A crosses an edge of B (touching without crossing aside).
int64_t meetingPoints(const LargePair& pair);
