#pragma once

// The pairs every contestant computes, in two families, each drawn from a seed so that every
// run and every contestant sees the same pairs:
//  - brackets: two interlocking brackets, a "Π" for A and a "⊐" for B, whose arms cross both
//    legs of the other, turned and shifted a little by the seed. Every operation then has
//    several loops (four crossing squares, holes in the union, the cut pieces of each
//    difference), so pairs of up to 100 vertices stay within the engine's 100 vertices per
//    loop;
//  - stars: two random star-shaped polygons around nearby centres, with random radii, so the
//    boundaries cross at random places and angles.

#include <cstdint>
#include <vector>

#include "geometry/point.h"
#include "geometry/workspace.h"
#include "tests/support/large_pairs.h"

struct PolygonPair {
    Polygon a;
    Polygon b;
};

enum PairFamily { FAMILY_BRACKETS, FAMILY_STARS };

const char* familyName(PairFamily family);

// A and B with `vertices` vertices each (8 to MAX_VERTICES), both simple and inside the unit
// square; the same family, size and seed always give the same pair.
PolygonPair benchPair(PairFamily family, int vertices, uint64_t seed);

// A polygon's vertices as the engine takes them.
std::vector<Point> polygonPoints(const Polygon& poly);

// The same pair as two rings of points, the form every contestant takes.
LargePair ringsOf(const PolygonPair& pair);
