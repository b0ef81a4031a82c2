/*
 * Finds the overlapping pairs by sorting the left edges of both sets into one list and walking it
 * from left to right. Each box is tested against the open boxes of the other set and then joins
 * its own set's open list, so a pair is reported once, when the later of its two boxes opens. The
 * lists live in the scratch, which is cleared at the start of a sweep but keeps its memory.
 */
#include "engine/box_sweep.h"

#include <algorithm>

namespace {

// Drops the boxes of an open list that close before x, keeping the order of the rest.
void closeBefore(std::vector<uint32_t>* open, const std::vector<Box>& boxes, double x,
                 double margin) {
    std::erase_if(*open, [&](uint32_t k) { return boxes[k].maxX + margin < x; });
}

}  // namespace

void overlappingBoxes(const std::vector<Box>& first, const std::vector<Box>& second, double margin,
                      std::vector<std::pair<uint32_t, uint32_t>>* pairs) {
    SweepScratch scratch;
    overlappingBoxes(first, second, margin, pairs, &scratch);
}

void overlappingBoxes(const std::vector<Box>& first, const std::vector<Box>& second, double margin,
                      std::vector<std::pair<uint32_t, uint32_t>>* pairs, SweepScratch* scratch) {
    using Opening = SweepScratch::Opening;
    std::vector<Opening>& openings = scratch->openings;
    openings.clear();
    for (uint32_t i = 0; i < first.size(); i++) {
        openings.push_back({first[i].minX, i, false});
    }
    for (uint32_t j = 0; j < second.size(); j++) {
        openings.push_back({second[j].minX, j, true});
    }
    // Boxes with equal minX may come in either order: whichever comes second finds the other one
    // open.
    std::sort(openings.begin(), openings.end(),
              [](const Opening& p, const Opening& q) { return p.x < q.x; });
    std::vector<uint32_t>& openFirst = scratch->openFirst;
    std::vector<uint32_t>& openSecond = scratch->openSecond;
    openFirst.clear();
    openSecond.clear();
    // Closed boxes are dropped in batches, so that a long list is not rewritten at every box.
    size_t sinceSweep = 0;
    for (const Opening& o : openings) {
        if (++sinceSweep >= 16) {
            closeBefore(&openFirst, first, o.x, margin);
            closeBefore(&openSecond, second, o.x, margin);
            sinceSweep = 0;
        }
        const Box& box = o.second ? second[o.index] : first[o.index];
        const std::vector<Box>& others = o.second ? first : second;
        for (uint32_t k : o.second ? openFirst : openSecond) {
            const Box& other = others[k];
            // The x test is repeated because a closed box can stay listed until the next batch.
            // With margin 0.5, a box ending at 2 still meets one opening at 2.4, but not one at
            // 2.6.
            if (other.maxX + margin < box.minX || other.minY > box.maxY + margin ||
                box.minY > other.maxY + margin) {
                continue;
            }
            pairs->push_back(o.second ? std::pair{k, o.index} : std::pair{o.index, k});
        }
        (o.second ? openSecond : openFirst).push_back(o.index);
    }
}
