#pragma once

// Copies of a pair whose nearly touching features are made to touch: a vertex within a few
// tolerances of a vertex of the other polygon is moved onto it, otherwise one within a few
// tolerances of a side (or in the point-on-segment test's band along it and still close) onto its
// foot there. B is snapped onto A, then A onto B, for a few rounds, and no vertex strays further
// than MAX_SNAP_DISPLACEMENT from where it was given. The engine's second pass runs on such
// copies; the given polygons are never changed.

#include "geometry/workspace.h"

// Every samePoint pair of vertices is within this of each other.
constexpr double VERTEX_SNAP_DISTANCE = 4e-7;
constexpr double SIDE_SNAP_DISTANCE = 4e-7;
// A vertex within the band that the point-on-segment test takes along a side's line, within
// this of the side.
constexpr double ON_SIDE_SNAP_DISTANCE = 1e-6;
// A little under 1e-6, so that every point on a snapped side, meeting points included, stays
// within 1e-6 of the given boundary.
constexpr double MAX_SNAP_DISPLACEMENT = 0.95e-6;
constexpr int SNAP_ROUNDS = 3;

// Fills *snappedA and *snappedB from a and b. 1 when both copies are still usable (simple,
// no vertex at the same point as another of its polygon); 0 when snapping broke one.
int snapPair(const Polygon& a, const Polygon& b, Polygon* snappedA, Polygon* snappedB);
