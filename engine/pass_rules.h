#pragma once

// The engine computes a pair by its steps as they stand. Near contact those steps, each with
// its own tolerance band, can disagree with each other: a loop then cannot be closed, or a
// piece is taken as lying along the other boundary where the other ring has no such piece.
// Then the pair is computed a second time, on snapped copies, under four rules that keep the
// steps consistent with each other. The first pass never uses them.

#include "engine/meeting_tests.h"
#include "engine/point_location.h"

struct PassRules {
    // Vertex locations and midpoints: the boundary test stays, the ray's crossings are counted
    // exactly by the half-open rule.
    CrossingRule crossings;
    // A piece with both ends on the other boundary runs along it only when the other ring has
    // a piece between the same two points; otherwise its midpoint's side decides.
    int sharedPiecesFromRing;
    // A meeting point is already on the ring only when a node of its own edge's stretch is at
    // the same point, not a node of some other edge.
    int duplicatesOnOwnStretch;
    // Whether a point is on a segment, and whether two segments are parallel, is measured as a
    // distance and an angle, the same across a short side as across a long one.
    MeetingRule meetings;
};

// The ray's crossings are counted exactly in the first pass too: the kernel's vertex rule, with
// its tolerance measured along each edge, let a vertex level with the ray within the tolerance,
// however far off, flip the count. Away from that band both rules count the same.
inline constexpr PassRules FIRST_PASS_RULES = {CrossingRule::HalfOpen, 0, 0, MeetingRule::Tolerant};
inline constexpr PassRules SECOND_PASS_RULES = {CrossingRule::HalfOpen, 1, 1,
                                                MeetingRule::ByDistance};
