#pragma once

// The engine's steps written out plainly, one edge or one node at a time, as the oracles of
// the differential tests: the engine's own versions skip work whose outcome is known, and
// must answer exactly as these do.

#include "engine/pass_rules.h"
#include "geometry/point.h"
#include "geometry/workspace.h"

// Every edge in order: its boundary test (by the rules' meeting tests), then its quick
// rejection and its ray crossing, or under the second pass's rules its half-open crossing.
int referencePointInPolygon(const Polygon& poly, Point p, PassRules rules);
// The parity of the half-open crossings of every edge, no boundary test.
int referenceSideOfBoundary(const Polygon& poly, Point p);

// An edge list of the tests' own, filled and chained as the engine fills and chains edgeList.
struct ReferenceEdges {
    int count;
    Edge edge[MAX_EDGES];
    int16_t used[MAX_EDGES];
};

// Against every stored edge in order: 1 stored, 0 dropped or cancelled, -1 the list is full.
int referenceAddEdge(ReferenceEdges* edges, Point p, Point q);
// The ring walk of edge selection, classifying midpoints with referencePointInPolygon, or
// under the second pass's rules looking for the piece in the other ring first.
int referenceSelectEdges(ReferenceEdges* edges, const VertexNode* list, int16_t count, int16_t keep,
                         const Polygon& other, const VertexNode* otherRing, int16_t otherCount,
                         PassRules rules);
// One loop into *loop, scanning the edges in order at every step: 1 written, 0 no free
// edge, -1 failed with *message set.
// The loop from free edge first, cleaned up, into *loop: 1, 0 when it collapsed to a line, -1
// with *message when it cannot be closed or is too long.
int referenceChainLoop(ReferenceEdges* edges, int first, Polygon* loop, const char** message);
int referenceAssembleComponent(ReferenceEdges* edges, Polygon* loop, const char** message);

// A vertex list of poly as the engine builds it, locations by referencePointInPolygon.
void referenceBuildVertexList(VertexNode* list, int16_t* count, const Polygon& own,
                              const Polygon& other, PassRules rules);
// Every node of the list in index order, those off edge start's stretch of the ring passed
// over, each tested by onSegment under rule; -1 (without a report) when p is not on edge.
int16_t referenceLocateOnEdge(const VertexNode* list, int16_t count, int16_t vertices, Point p,
                              Segment edge, int16_t start, MeetingRule rule);
// Against every node of the list in index order: 1 appended after node `after`, 0 a node is
// at p already, -1 the list is full.
int referenceInsertAfter(VertexNode* list, int16_t* count, Point p, int16_t location,
                         int16_t after);
// All pairs of edges, A's in the outer loop, each pair through segmentIntersection and its
// meeting points into both lists; 1 done, -1 a point could not be placed. Under the second
// pass's rules a point is a duplicate only of a node on its own edge's stretch.
int referenceInsertIntersections(VertexNode* listA, int16_t* countA, const Polygon& a,
                                 VertexNode* listB, int16_t* countB, const Polygon& b,
                                 PassRules rules);
