#pragma once

// The third step of every operation: the boundary pieces that the operation keeps are
// stored in edgeList, directed as their boundary runs, A's pieces before B's. A piece
// offered twice in one direction is stored once; offered in both directions it cancels.

#include <cstdint>

#include "engine/point_location.h"
#include "engine/x_index.h"
#include "geometry/point.h"
#include "geometry/workspace.h"

// Walks the ring of count nodes from node 0 and offers every piece that keep (1 inside,
// -1 outside the other polygon) selects; otherLocator is prepared from the other polygon as
// it stands, otherRing is its vertex list, with its nodes filed in otherNodes. 1 when done; -1
// after reporting a full edge list. A piece taken as along the other boundary that otherRing
// lacks sets unmatchedSharedPiece of the engine's state.
int selectEdges(const VertexNode* list, int16_t count, int16_t keep,
                const PointLocator& otherLocator, const VertexNode* otherRing,
                const NodeIndex& otherNodes);

// Stores the piece from p to q: 1 stored, 0 dropped or cancelled against a stored
// piece, -1 after reporting a full edge list. Only edges stored here since the engine's
// state was reset are looked up.
int addEdge(Point p, Point q);
