#pragma once

// The first two steps of every operation: both boundaries become circular vertex lists
// whose nodes know where they lie relative to the other polygon, and every point where
// the two boundaries meet is spliced into both lists at its place along the boundary.
// Nodes 0 .. count - 1 of the polygon never move, so edge i of a polygon is always the
// segment from node i to node (i + 1) mod count.

#include <cstdint>

#include "engine/x_index.h"
#include "geometry/point.h"
#include "geometry/workspace.h"

// Fills vertexListA from a classified against b, and vertexListB the other way round, each
// ring closing back to node 0; a is polygonA and b polygonB but in the second pass.
void buildVertexLists(const Polygon& a, const Polygon& b);

// Inserts the meeting points of every edge pair of the lists built from a and b, A's edges in
// the outer loop. 1 when done; -1 after a failure it has reported.
int insertIntersections(const Polygon& a, const Polygon& b);

// Of the count nodes of list, the one lying on edge at p's own parameter, else the node
// on edge after which p belongs (start when none lies between). Only the edge's own
// stretch of the ring counts: node start, the points inserted after it and the next of
// the polygon's vertices (nodes below `vertices`); near a short edge the tolerance band
// of the point-on-segment test also takes in nodes of neighbouring edges. -1 after
// reporting when p does not lie on edge.
int16_t locateOnEdge(const VertexNode* list, int16_t count, int16_t vertices, Point p,
                     const Segment& edge, int16_t start);

// Files the count nodes of list afresh in nodes, for insertAfter.
void indexNodes(const VertexNode* list, int16_t count, NodeIndex* nodes);

// Appends p to the list and splices it into the ring after node `after`, unless a node
// at the same point exists already; nodes holds the list's nodes (indexNodes) and gets the
// new one. 1 inserted, 0 already present, -1 after reporting a full list.
int insertAfter(VertexNode* list, int16_t* count, NodeIndex* nodes, Point p, int16_t location,
                int16_t after);
