#include "engine/point_location.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_in_polygon.h"
#include "geometry/tolerance.h"

namespace {

// How far past an edge's box the point-on-segment test can still accept a point. Its
// parameter, measured along x unless the edge is vertical, may pass either end by EPSILON of
// the edge's extent; a vertical or point-like edge takes points EPSILON across. Across an
// oblique edge it bounds a cross product, so the band reaches EPSILON / |dx| further in y.
// The ray's quick rejection gives up at EPSILON past the box, which the same margins cover.
// Twice the bound leaves room for the rounding of the tests; the comparisons against the
// limits need none, since rounding a sum keeps its order.
double marginAcrossX(double dx) {
    return 2 * EPSILON * std::max(1.0, std::fabs(dx));
}

double marginAcrossY(double dx, double dy) {
    double margin = 2 * EPSILON * std::max(1.0, std::fabs(dy));
    if (!nearlyEqual(dx, 0.0)) {
        margin += 2 * EPSILON / std::fabs(dx);
    }
    return margin;
}

}  // namespace

void prepareLocator(const Polygon& poly, PointLocator* locator, CrossingRule crossings,
                    MeetingRule boundaryTest) {
    const int n = poly.count;
    locator->edgeCount = static_cast<int16_t>(n);
    locator->crossings = crossings;
    locator->boundaryTest = boundaryTest;
    locator->rayEndX = rayEndX(poly);
    double bottom = 0;
    double top = 0;
    for (int i = 0; i < n; i++) {
        const int j = i + 1 < n ? i + 1 : 0;
        LocatorEdge& edge = locator->edges[i];
        edge.segment = {poly.x[i], poly.y[i], poly.x[j], poly.y[j]};
        edge.box = segmentBox(edge.segment);
        const double dx = edge.segment.x2 - edge.segment.x1;
        const double dy = edge.segment.y2 - edge.segment.y1;
        const double acrossX = marginAcrossX(dx);
        const double acrossY = marginAcrossY(dx, dy);
        edge.onLeft = edge.box.minX - acrossX;
        edge.onRight = edge.box.maxX + acrossX;
        edge.reachBottom = edge.box.minY - acrossY;
        edge.reachTop = edge.box.maxY + acrossY;
        bottom = i == 0 ? edge.reachBottom : std::min(bottom, edge.reachBottom);
        top = i == 0 ? edge.reachTop : std::max(top, edge.reachTop);
    }
    // A band per two edges, so that a small polygon does not spend more on filing its edges
    // than its points save; any count files every edge where it can answer.
    const int bandCount = std::clamp(n / 2, 4, LOCATOR_BANDS);
    locator->bands = heightBands(bottom, top, bandCount);
    std::fill(locator->bandSize, locator->bandSize + bandCount, 0);
    for (int i = 0; i < n; i++) {
        const int last = bandOf(locator->bands, locator->edges[i].reachTop);
        for (int b = bandOf(locator->bands, locator->edges[i].reachBottom); b <= last; b++) {
            locator->bandEdges[b][locator->bandSize[b]++] = static_cast<uint8_t>(i);
        }
    }
}

namespace {

// The edges that can reach p's height, each through the boundary test where asked for, and
// the ray's crossings counted by the given rule. The point comes as two numbers: a Point
// passed by value went through memory to be read back as one pair, and the read waited on
// the two writes each time.
template <bool boundaryTest>
int16_t classify(const PointLocator& locator, double x, double y, CrossingRule rule) {
    if (locator.edgeCount == 0) {
        return -1;
    }
    const Point p = {x, y};
    const Segment ray = {p.x, p.y, locator.rayEndX, p.y};
    const int band = bandOf(locator.bands, p.y);
    int crossings = 0;
    for (int k = 0; k < locator.bandSize[band]; k++) {
        const LocatorEdge& edge = locator.edges[locator.bandEdges[band][k]];
        if (p.y < edge.reachBottom || p.y > edge.reachTop) {
            continue;
        }
        double unused;
        if (boundaryTest && p.x >= edge.onLeft && p.x <= edge.onRight &&
            onSegment(p, edge.segment, &unused, locator.boundaryTest)) {
            return 0;
        }
        crossings += rule == CrossingRule::Tolerant
                         ? rayCountsBoxedEdge(ray, edge.segment, edge.box)
                         : halfOpenCrossing(p, edge.segment);
    }
    return crossings % 2 == 1 ? 1 : -1;
}

}  // namespace

int16_t locatePoint(const PointLocator& locator, Point p) {
    return classify<true>(locator, p.x, p.y, locator.crossings);
}

int16_t sideOfBoundary(const PointLocator& locator, Point p) {
    return classify<false>(locator, p.x, p.y, CrossingRule::HalfOpen);
}
