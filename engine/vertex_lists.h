#pragma once

// The first two steps of every operation: both boundaries become circular vertex lists
// whose nodes know where they lie relative to the other polygon, and every point where
// the two boundaries meet is spliced into both lists at its place along the boundary.
// Nodes 0 .. count - 1 of the polygon never move, so edge i of a polygon is always the
// segment from node i to node (i + 1) mod count.

#include <cstdint>

#include "engine/program_work.h"
#include "geometry/point.h"
#include "geometry/workspace.h"

// Fills the work's listA from a classified against b, and listB the other way round, each
// ring closing back to node 0; a is the given polygon A and b polygon B but in the second
// pass, which takes snapped copies.
void buildVertexLists(ProgramWork* work, const Polygon& a, const Polygon& b);

// Inserts the meeting points of every edge pair of the lists built from a and b, A's edges in
// the outer loop. 1 when done; -1 when a point could not be placed (work->failure says so).
int insertIntersections(ProgramWork* work, const Polygon& a, const Polygon& b);

// Of the nodes of list, the one lying on edge at p's own parameter, else the node on edge
// after which p belongs (start when none lies between). Only the edge's own stretch of the
// ring counts: node start, the points inserted after it and the next of the polygon's
// vertices; near a short edge the tolerance band of the point-on-segment test also takes in
// nodes of neighbouring edges. -1 when p does not lie on edge, which fails the pass.
int64_t locateOnEdge(ProgramWork* work, const VertexList& list, Point p, const Segment& edge,
                     uint32_t start);

// Files the nodes of list afresh in its index by x, for insertAfter.
void indexNodes(VertexList* list);

// Appends p to the list and splices it into the ring after node `after`, unless a node
// at the same point exists already; the list's index by x (indexNodes) gets the new node.
// 1 inserted, 0 already present.
int insertAfter(VertexList* list, Point p, int16_t location, uint32_t after);
