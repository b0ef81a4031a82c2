#pragma once

// Where points lie against a set of rings (an operand of the unbound mode): the crossings of a
// horizontal ray counted exactly by the half-open rule over every ring, after a boundary test
// by distance. Edges are filed by height bands, as many as keep the filing near-linear, so that
// a point visits only the edges that reach its height.

#include <cstdint>
#include <vector>

#include "engine/height_bands.h"
#include "geometry/point.h"
#include "geometry/segment_intersection.h"

class RingLocator {
  public:
    // Files the edges; they must outlive the locator's use.
    void prepare(const std::vector<Segment>& edges, const std::vector<Box>& boxes);
    // 1 inside, 0 within EPSILON of an edge, -1 outside.
    int16_t locate(Point p) const;
    // 1 inside, -1 outside by the crossings alone.
    int16_t side(Point p) const;

  private:
    template <bool boundaryTest>
    int16_t classify(Point p) const;

    const std::vector<Segment>* edges = nullptr;
    const std::vector<Box>* boxes = nullptr;
    HeightBands bands = {0, 0, 1};
    std::vector<uint32_t> bandStart;  // band b's edges: bandEdges[bandStart[b] .. bandStart[b+1]]
    std::vector<uint32_t> bandEdges;
};
