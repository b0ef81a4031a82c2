#include "engine/ring_locator.h"

#include <algorithm>

#include "engine/meeting_tests.h"
#include "geometry/point_in_polygon.h"
#include "geometry/tolerance.h"

namespace {

constexpr double REACH = 2 * EPSILON;

// How many times the edges would be filed into count bands.
size_t filings(const std::vector<Box>& boxes, const HeightBands& bands) {
    size_t total = 0;
    for (const Box& box : boxes) {
        total += static_cast<size_t>(bandOf(bands, box.maxY + REACH) -
                                     bandOf(bands, box.minY - REACH) + 1);
    }
    return total;
}

}  // namespace

void RingLocator::prepare(const std::vector<Segment>& allEdges, const std::vector<Box>& allBoxes) {
    edges = &allEdges;
    boxes = &allBoxes;
    double bottom = 0;
    double top = 0;
    for (size_t i = 0; i < allBoxes.size(); i++) {
        bottom = i == 0 ? allBoxes[i].minY : std::min(bottom, allBoxes[i].minY);
        top = i == 0 ? allBoxes[i].maxY : std::max(top, allBoxes[i].maxY);
    }
    // A band per two edges, fewer where long edges would be filed in too many.
    int count = static_cast<int>(std::clamp<size_t>(allBoxes.size() / 2, 1, 1 << 22));
    for (;;) {
        bands = heightBands(bottom - REACH, top + REACH, count);
        if (count == 1 || filings(allBoxes, bands) <= 8 * allBoxes.size() + 64) {
            break;
        }
        count /= 2;
    }
    bandStart.assign(static_cast<size_t>(count) + 1, 0);
    for (const Box& box : allBoxes) {
        const int last = bandOf(bands, box.maxY + REACH);
        for (int b = bandOf(bands, box.minY - REACH); b <= last; b++) {
            bandStart[static_cast<size_t>(b) + 1]++;
        }
    }
    for (int b = 0; b < count; b++) {
        bandStart[static_cast<size_t>(b) + 1] += bandStart[static_cast<size_t>(b)];
    }
    bandEdges.resize(bandStart.back());
    std::vector<uint32_t> fill(bandStart.begin(), bandStart.end() - 1);
    for (uint32_t i = 0; i < allBoxes.size(); i++) {
        const int last = bandOf(bands, allBoxes[i].maxY + REACH);
        for (int b = bandOf(bands, allBoxes[i].minY - REACH); b <= last; b++) {
            bandEdges[fill[static_cast<size_t>(b)]++] = i;
        }
    }
}

template <bool boundaryTest>
int16_t RingLocator::classify(Point p) const {
    const size_t band = static_cast<size_t>(bandOf(bands, p.y));
    int crossings = 0;
    for (uint32_t k = bandStart[band]; k < bandStart[band + 1]; k++) {
        const uint32_t i = bandEdges[k];
        const Box& box = (*boxes)[i];
        if (p.y < box.minY - REACH || p.y > box.maxY + REACH) {
            continue;
        }
        const Segment& edge = (*edges)[i];
        double unused;
        if (boundaryTest && p.x >= box.minX - REACH && p.x <= box.maxX + REACH &&
            onSegment(p, edge, &unused, MeetingRule::ByDistance)) {
            return 0;
        }
        if (box.maxX >= p.x) {
            crossings += halfOpenCrossing(p, edge);
        }
    }
    return crossings % 2 == 1 ? 1 : -1;
}

int16_t RingLocator::locate(Point p) const {
    return classify<true>(p);
}

int16_t RingLocator::side(Point p) const {
    return classify<false>(p);
}
