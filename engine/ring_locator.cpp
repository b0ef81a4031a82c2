/*
 * Places a point by visiting only the edges filed in one band. prepare has to run first, and again
 * after a change to the edges, because classify reads the caller's vectors through pointers
 * alongside bands built from them. locate and side share classify; side skips the boundary test,
 * so it never returns 0.
 */
#include "engine/ring_locator.h"

#include "engine/meeting_tests.h"
#include "geometry/point_in_polygon.h"
#include "geometry/tolerance.h"

namespace {

// Widens both the filing and the box tests, so an edge the box test admits is in the visited band.
constexpr double REACH = 2 * EPSILON;

}  // namespace

void RingLocator::prepare(const std::vector<Segment>& allEdges, const std::vector<Box>& allBoxes) {
    edges = &allEdges;
    boxes = &allBoxes;
    byHeight.prepare(allEdges, REACH);
    exchanged.resize(allEdges.size());
    for (size_t i = 0; i < allEdges.size(); i++) {
        const Segment& e = allEdges[i];
        exchanged[i] = {e.y1, e.x1, e.y2, e.x2};
    }
    byWidth.prepare(exchanged, REACH);
}

// Along the less crowded axis. The upward ray is the rightward one with x and y exchanged, a
// mirror, which keeps every place inside or outside.
template <bool boundaryTest>
int16_t RingLocator::classify(Point p) const {
    const bool upwards = byWidth.sizeAt(p.x) < byHeight.sizeAt(p.y);
    const Point q = upwards ? Point{p.y, p.x} : p;
    const std::vector<Segment>& frame = upwards ? exchanged : *edges;
    int crossings = 0;
    bool onBoundary = false;
    auto visit = [&](uint32_t i) {
        // visitAt has no early stop, so the edges left after a boundary hit return here.
        if (onBoundary) {
            return;
        }
        const Box& given = (*boxes)[i];
        const Box box = upwards ? Box{given.minY, given.maxY, given.minX, given.maxX} : given;
        if (q.y < box.minY - REACH || q.y > box.maxY + REACH) {
            return;
        }
        const Segment& edge = frame[i];
        double unused;
        if (boundaryTest && q.x >= box.minX - REACH && q.x <= box.maxX + REACH &&
            onSegment(q, edge, &unused, MeetingRule::ByDistance)) {
            onBoundary = true;
            return;
        }
        if (box.maxX >= q.x) {
            crossings += halfOpenCrossing(q, edge);
        }
    };
    if (upwards) {
        byWidth.visitAt(q.y, visit);
    } else {
        byHeight.visitAt(q.y, visit);
    }
    if (onBoundary) {
        return 0;
    }
    // From (2, 2) in a square 0 to 4 with a square hole 1 to 3, the ray crosses two edges: even,
    // so -1.
    return crossings % 2 == 1 ? 1 : -1;
}

int16_t RingLocator::locate(Point p) const {
    return classify<true>(p);
}

int16_t RingLocator::side(Point p) const {
    return classify<false>(p);
}
