#pragma once

// The engine's steps written out plainly, one edge or one node at a time, as the oracles of
// the differential tests: the engine's own versions skip work whose outcome is known, and
// must answer exactly as these do.

#include "geometry/point.h"
#include "geometry/workspace.h"

// Every edge in order: its boundary test, its quick rejection, its ray crossing.
int referencePointInPolygon(const Polygon& poly, Point p);

// An edge list of the tests' own, filled and chained as the engine fills and chains edgeList.
struct ReferenceEdges {
    int count;
    Edge edge[MAX_EDGES];
    int16_t used[MAX_EDGES];
};

// Against every stored edge in order: 1 stored, 0 dropped or cancelled, -1 the list is full.
int referenceAddEdge(ReferenceEdges* edges, Point p, Point q);
// The ring walk of edge selection, classifying midpoints with referencePointInPolygon.
int referenceSelectEdges(ReferenceEdges* edges, const VertexNode* list, int16_t count, int16_t keep,
                         const Polygon& other);
// One loop into *loop, scanning the edges in order at every step: 1 written, 0 no free
// edge, -1 failed with *message set.
int referenceAssembleComponent(ReferenceEdges* edges, Polygon* loop, const char** message);

// A vertex list of poly as the engine builds it, locations by referencePointInPolygon.
void referenceBuildVertexList(VertexNode* list, int16_t* count, const Polygon& own,
                              const Polygon& other);
// Every node of the list in index order, those off edge start's stretch of the ring passed
// over; -1 (without a report) when p is not on edge.
int16_t referenceLocateOnEdge(const VertexNode* list, int16_t count, int16_t vertices, Point p,
                              Segment edge, int16_t start);
// Against every node of the list in index order: 1 appended after node `after`, 0 a node is
// at p already, -1 the list is full.
int referenceInsertAfter(VertexNode* list, int16_t* count, Point p, int16_t location,
                         int16_t after);
// All pairs of edges, A's in the outer loop, each pair through segmentIntersection and its
// meeting points into both lists; 1 done, -1 a point could not be placed.
int referenceInsertIntersections(VertexNode* listA, int16_t* countA, const Polygon& a,
                                 VertexNode* listB, int16_t* countB, const Polygon& b);
