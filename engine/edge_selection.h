#pragma once

// The third step of every operation: the boundary pieces that the operation keeps are
// stored in edgeList, directed as their boundary runs, A's pieces before B's. A piece
// offered twice in one direction is stored once; offered in both directions it cancels.

#include <cstdint>

#include "geometry/point.h"
#include "geometry/workspace.h"

// Walks the ring of count nodes from node 0 and offers every piece that keep (1 inside,
// -1 outside the other polygon) selects. 1 when done; -1 after reporting a full edge list.
int selectEdges(const VertexNode* list, int16_t count, int16_t keep, const Polygon& other);

// Stores the piece from p to q: 1 stored, 0 dropped or cancelled against a stored
// piece, -1 after reporting a full edge list.
int addEdge(Point p, Point q);
