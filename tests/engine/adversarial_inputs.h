#pragma once

// Seeded hostile inputs for the differential tests: polygons with near-vertical and
// near-horizontal edges, tiny edges, grid-snapped vertices, coordinates far outside the unit
// square; points within a tolerance or two of edges and vertices, and on vertex heights.

#include <cstdint>

#include "geometry/point.h"
#include "geometry/workspace.h"
#include "tests/support/seeded_random.h"

// 0 or a small signed offset on either side of a threshold the tolerance sets.
double nearOffset(Random* random);
// A polygon of 3 to maxVertices vertices of one of the hostile kinds; not always simple.
Polygon adversarialPolygon(Random* random, int maxVertices);
// A star-shaped, hence simple, polygon in the unit square, on a grid when gridStep > 0.
Polygon starPolygon(Random* random, int maxVertices, double gridStep);
// A point near a feature of poly, or anywhere around it.
Point adversarialPoint(Random* random, const Polygon& poly);
// A pair of star-shaped polygons of up to 30 vertices: apart or crossing, on a grid, one a near
// copy of the other (now and then reversed), or a shifted copy keeping some vertices; a
// quarter of them stretched far beyond the unit square.
void hostilePair(Random* random, Polygon* a, Polygon* b);
