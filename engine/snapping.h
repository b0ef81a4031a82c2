#pragma once

// Copies of a pair whose nearly touching features are made to touch: a vertex within a few
// tolerances of a vertex of the other polygon is moved onto it, otherwise one within a few
// tolerances of a side onto its foot there (or onto the side's end, when the foot is that
// close to it). B is snapped onto A, then A onto B, for a few rounds. A vertex moves once at
// most, so none strays further than the two snapping distances together (8e-7) from where
// it was given, and every point on a snapped side, meeting points included, stays within
// 1e-6 of the given boundary. The engine's second pass runs on such copies; the given
// polygons are never changed.

#include <cstdint>

#include "engine/height_bands.h"
#include "geometry/segment_intersection.h"
#include "geometry/workspace.h"

// Every samePoint pair of vertices is within this of each other.
constexpr double VERTEX_SNAP_DISTANCE = 4e-7;
// The second pass takes a point within EPSILON of a side as on it (meeting_tests.h).
constexpr double SIDE_SNAP_DISTANCE = 4e-7;
constexpr int SNAP_ROUNDS = 3;

// The target's sides and vertices filed by height bands, each where it can be within snapping
// reach of a point, so that a vertex tries only those of its own band; each side with its box
// widened by twice the reach (room for rounding), outside which it has no foot within reach.
constexpr int SNAP_BANDS = 32;

struct SnapTarget {
    const Polygon* poly;
    double vertexReach;  // VERTEX_SNAP_DISTANCE and SIDE_SNAP_DISTANCE, widened as asked
    double sideDistance;
    HeightBands bands;
    int16_t sideCount[SNAP_BANDS];
    uint8_t sides[SNAP_BANDS][MAX_VERTICES];
    Box sideReach[MAX_VERTICES];
    int16_t vertexCount[SNAP_BANDS];
    uint8_t vertices[SNAP_BANDS][MAX_VERTICES];
};

// Fills *snappedA and *snappedB from a and b, the snapping distances times widening, filing
// each target polygon in *target. 1 when both copies are still usable (simple, no vertex at
// the same point as another of its polygon); 0 when snapping broke one.
int snapPair(const Polygon& a, const Polygon& b, Polygon* snappedA, Polygon* snappedB,
             SnapTarget* target, double widening = 1.0);
