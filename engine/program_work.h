#pragma once

// What a program-mode engine works in: the program's steps keep all their state here, in one
// record that the engine owns, so that nothing of a run lives outside its engine. The lists
// grow to what the input can need (a list of n vertices meeting m edges holds at most
// n + 2 n m nodes) and keep their room, so a warm run of the same size allocates nothing.
// Node and edge indices are 32 bits wide.

#include <cstdint>
#include <vector>

#include "engine/boxed_edges.h"
#include "engine/outcome.h"
#include "engine/pass_rules.h"
#include "engine/point_location.h"
#include "engine/result_check.h"
#include "engine/snapping.h"
#include "engine/x_index.h"
#include "geometry/workspace.h"

// One node of a circular vertex list.
struct VertexNode {
    double x;
    double y;
    int16_t location;  // 1 inside, -1 outside, 0 on the other polygon's boundary
    uint32_t next;     // index of the following node in the same list
};

// A polygon's boundary with the meeting points spliced in: nodes 0 .. vertices - 1 are the
// polygon's own vertices and never move, inserted points follow.
struct VertexList {
    std::vector<VertexNode> nodes;
    uint32_t vertices = 0;
    // The nodes by x, for the duplicate test of insertion.
    NodeIndex byX;
};

// One directed boundary piece chosen for the result.
struct Edge {
    double x1;
    double y1;
    double x2;
    double y2;
    int16_t cancelled;  // 1 when also chosen in the opposite direction
    int16_t used;       // 1 once placed in a result loop
};

// What the last operation did beyond its first pass.
struct SecondPassRecord {
    bool ran = false;   // the pair was computed a second time
    bool kept = false;  // the result is the second pass's outcome
    Polygon a;          // the snapped copies it ran on
    Polygon b;
};

struct ProgramWork {
    // The pair as given; the operation turns B in place when it needs the other sense.
    Polygon polygonA;
    Polygon polygonB;
    bool turnedB = false;

    VertexList listA;
    VertexList listB;
    std::vector<Edge> edges;

    // Prepared from the pair once B is oriented; the vertex lists and the midpoints of edge
    // selection are classified against them.
    PointLocator locatorA;
    PointLocator locatorB;
    // B's edges for the intersection pass.
    FiledEdges filedB;
    // The points inserted on one edge's stretch of the ring, while a point is placed on it.
    std::vector<uint32_t> stretchNodes;
    // The edges by start point, and by the smaller x of their two ends (which an edge and its
    // reverse share); addEdge enters every edge it stores in both.
    EdgeIndex edgeStarts;
    EdgeIndex edgeLeftEnds;
    // The loop being chained, before its clean-up: one vertex per stored edge at most.
    std::vector<double> loopX;
    std::vector<double> loopY;
    // The other polygon's sides and vertices for snapping, and the result check's storage.
    SnapTarget snapTarget;
    ResultCheckScratch resultCheck;

    // The rules of the pass under way, what edge selection saw of the steps' agreement, and
    // why the pass failed (a step that fails records it and returns -1).
    PassRules rules = FIRST_PASS_RULES;
    bool unmatchedSharedPiece = false;
    Outcome failure = Outcome::Result;

    SecondPassRecord secondPass;

    // The result: resultCount components (0 .. MAX_RESULTS), or -1 after a failure.
    Polygon results[MAX_RESULTS];
    int16_t resultIsHole[MAX_RESULTS];
    int16_t resultCount = 0;
};

// Empties the edge list and its indexes and sets the rules of a pass, as before every pass.
void startPass(ProgramWork* work, PassRules rules);

// Records why the pass fails and returns -1, the steps' failure status.
int failPass(ProgramWork* work, Outcome outcome);
