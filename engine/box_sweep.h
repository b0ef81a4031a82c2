#pragma once

// The pairs of boxes, one from each of two sets, that overlap once widened by a margin: a
// sweep along x, each box against the boxes of the other set still open where it opens. The
// cost is the sorting plus the pairs of boxes whose stretches of x overlap.

#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/segment_intersection.h"

// The sweep's working lists, kept by a caller that sweeps again and again.
struct SweepScratch {
    struct Opening {
        double x;
        uint32_t index;
        bool second;
    };
    std::vector<Opening> openings;
    std::vector<uint32_t> openFirst;
    std::vector<uint32_t> openSecond;
};

// Appends to *pairs every (i, j) with first[i] and second[j] within margin of each other, in
// no particular order.
void overlappingBoxes(const std::vector<Box>& first, const std::vector<Box>& second, double margin,
                      std::vector<std::pair<uint32_t, uint32_t>>* pairs);
void overlappingBoxes(const std::vector<Box>& first, const std::vector<Box>& second, double margin,
                      std::vector<std::pair<uint32_t, uint32_t>>* pairs, SweepScratch* scratch);
