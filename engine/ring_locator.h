#pragma once

// Where points lie against a set of rings (an operand of the unbound mode): the crossings of a
// ray counted exactly by the half-open rule over every ring, after a boundary test by distance.
// Edges are filed by bands of height and by bands of width, each as many as keep the filing
// near-linear, and each point casts its ray along the axis whose band holds fewer edges: to the
// right through its height's band, or upwards through its width's (rows of teeth, which crowd
// every band of one axis, leave the other's thin).

#include <cstdint>
#include <vector>

#include "engine/segment_bands.h"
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
    std::vector<Segment> exchanged;  // the edges with x and y exchanged, for the width bands
    SegmentBands byHeight;
    SegmentBands byWidth;
};
