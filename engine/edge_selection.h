#pragma once

// The third step of every operation: the boundary pieces that the operation keeps are
// stored in the work's edge list, directed as their boundary runs, A's pieces before B's. A
// piece offered twice in one direction is stored once; offered in both directions it cancels.

#include <cstdint>

#include "engine/point_location.h"
#include "engine/program_work.h"
#include "geometry/point.h"

// Walks the ring of list from node 0 and offers every piece that keep (1 inside, -1 outside
// the other polygon) selects; otherLocator is prepared from the other polygon as it stands,
// otherRing is its vertex list. A piece taken as along the other boundary that otherRing
// lacks sets the work's unmatchedSharedPiece.
void selectEdges(ProgramWork* work, const VertexList& list, int16_t keep,
                 const PointLocator& otherLocator, const VertexList& otherRing);

// Stores the piece from p to q: 1 stored, 0 dropped or cancelled against a stored piece.
// Only edges stored since the pass started are looked up.
int addEdge(ProgramWork* work, Point p, Point q);
