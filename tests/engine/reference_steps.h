#pragma once

// The engine's steps written out plainly, one edge or one node at a time, as the oracles of
// the differential tests: the engine's own versions skip work whose outcome is known, and
// must answer exactly as these do.

#include <cstdint>
#include <vector>

#include "engine/outcome.h"
#include "engine/pass_rules.h"
#include "engine/program_work.h"
#include "geometry/point.h"
#include "geometry/workspace.h"

// Every edge in order: its boundary test (by the rules' meeting tests), then its quick
// rejection and its ray crossing, or under the second pass's rules its half-open crossing.
int referencePointInPolygon(const Polygon& poly, Point p, PassRules rules);
// The parity of the half-open crossings of every edge, no boundary test.
int referenceSideOfBoundary(const Polygon& poly, Point p);

// An edge list of the tests' own, filled and chained as the engine fills and chains its own.
struct ReferenceEdges {
    std::vector<Edge> edges;
};

// Against every stored edge in order: 1 stored, 0 dropped or cancelled.
int referenceAddEdge(ReferenceEdges* edges, Point p, Point q);
// The ring walk of edge selection, classifying midpoints with referencePointInPolygon, or
// under the second pass's rules looking for the piece in the other ring first.
void referenceSelectEdges(ReferenceEdges* edges, const VertexList& list, int16_t keep,
                          const Polygon& other, const VertexList& otherRing, PassRules rules);
// The loop from free edge first, cleaned up, into *loop: 1, 0 when it collapsed to a line, -1
// with *failure when it cannot be closed or is too long.
int referenceChainLoop(ReferenceEdges* edges, size_t first, Polygon* loop, Outcome* failure);
// One loop into *loop, scanning the edges in order at every step: 1 written, 0 no free
// edge, -1 failed with *failure set.
int referenceAssembleComponent(ReferenceEdges* edges, Polygon* loop, Outcome* failure);

// A vertex list of poly as the engine builds it, locations by referencePointInPolygon.
void referenceBuildVertexList(VertexList* list, const Polygon& own, const Polygon& other,
                              PassRules rules);
// Every node of the list in index order, those off edge start's stretch of the ring passed
// over, each tested by onSegment under rule; -1 when p is not on edge.
int64_t referenceLocateOnEdge(const VertexList& list, Point p, Segment edge, uint32_t start,
                              MeetingRule rule);
// Against every node of the list in index order: 1 appended after node `after`, 0 a node is
// at p already.
int referenceInsertAfter(VertexList* list, Point p, int16_t location, uint32_t after);
// All pairs of edges, A's in the outer loop, each pair through segmentIntersection and its
// meeting points into both lists; 1 done, -1 a point could not be placed. Under the second
// pass's rules a point is a duplicate only of a node on its own edge's stretch.
int referenceInsertIntersections(VertexList* listA, const Polygon& a, VertexList* listB,
                                 const Polygon& b, PassRules rules);
