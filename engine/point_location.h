#pragma once

// pointInPolygon for many points against one polygon. The classification tests every edge,
// and most of the engine's time went there. Each edge gets, once per polygon, the band of
// heights and the stretch along x outside which neither its point-on-segment test nor its
// ray crossing can answer, and edges are listed by height bands, so that a point visits only
// the edges whose band holds its height. The answer is the one pointInPolygon gives: a
// skipped test is one whose outcome is known, and the outcome never depends on edge order
// (any edge holding the point answers 0, the others only count).

#include <cstdint>

#include "engine/height_bands.h"
#include "engine/meeting_tests.h"
#include "geometry/point.h"
#include "geometry/segment_intersection.h"
#include "geometry/workspace.h"

// At most; fewer for small polygons.
constexpr int LOCATOR_BANDS = 64;

// How the ray's crossings are counted: by the kernel's classification, with its vertex rule
// and tolerances, or exactly, by the half-open rule (halfOpenCrossing).
enum class CrossingRule { Tolerant, HalfOpen };

// One edge as the classification takes it.
struct LocatorEdge {
    Segment segment;
    // Exact box, as the ray's quick rejection takes it.
    Box box;
    // Past these the edge's point-on-segment test cannot accept a point.
    double onLeft;
    double onRight;
    // Below or above these the edge plays no part at all.
    double reachBottom;
    double reachTop;
};

struct PointLocator {
    int16_t edgeCount;
    CrossingRule crossings;
    MeetingRule boundaryTest;
    double rayEndX;
    LocatorEdge edges[MAX_VERTICES];
    // The edges whose reach meets each height band, in edge order.
    HeightBands bands;
    int16_t bandSize[LOCATOR_BANDS];
    uint8_t bandEdges[LOCATOR_BANDS][MAX_VERTICES];
};

// The boundary test of a point on an edge by the given rule (onSegment), its crossings by the
// given rule.
void prepareLocator(const Polygon& poly, PointLocator* locator,
                    CrossingRule crossings = CrossingRule::Tolerant,
                    MeetingRule boundaryTest = MeetingRule::Tolerant);

// 1 inside, 0 on the boundary, -1 outside, as pointInPolygon(poly, p) under the tolerant rule,
// for the polygon poly the locator was prepared from, as it stands now.
int16_t locatePoint(const PointLocator& locator, Point p);
// 1 inside, -1 outside by the half-open count alone, without the boundary test: the side of
// a point that must fall on one.
int16_t sideOfBoundary(const PointLocator& locator, Point p);
