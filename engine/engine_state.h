#pragma once

// The engine's working state beside the workspace's vertex lists and edge list: what its
// steps prepare during one run and look things up in. It lives in this one record, and
// resetEngineState empties it, with the edge state of the workspace, before every run.

#include <cstdint>

#include "engine/boxed_edges.h"
#include "engine/pass_rules.h"
#include "engine/point_location.h"
#include "engine/x_index.h"
#include "geometry/workspace.h"

struct EngineState {
    // Prepared from polygonA and polygonB once B is oriented; the vertex lists and the
    // midpoints of edge selection are classified against them.
    PointLocator locatorA;
    PointLocator locatorB;
    // B's edges for the intersection pass.
    FiledEdges filedB;
    // The nodes of vertexListA and vertexListB by x, for the duplicate test of insertion.
    NodeIndex nodesA;
    NodeIndex nodesB;
    // The points inserted on one edge's stretch of the ring, while a point is placed on it.
    int16_t stretchNodes[MAX_NODES + 1];
    // edgeList by start point; addEdge enters every edge it stores.
    EdgeIndex storedStarts;
    // edgeList by the smaller x of each edge's two ends, which an edge and its reverse share.
    EdgeIndex storedLeftEnds;
    // The loop being chained, before its clean-up: one vertex per stored edge at most.
    double loopX[MAX_EDGES + 1];
    double loopY[MAX_EDGES + 1];
    // The rules of the pass under way, and what edge selection saw of the steps' agreement.
    PassRules rules;
    int unmatchedSharedPiece;  // a piece offered as along the other boundary, not in its ring
};

extern EngineState engineState;

// Empties the edge list, clearing the flags of the edges the previous run used (edges are
// stored later without touching their flags), and the record's index; the rules are the
// first pass's. A fresh process starts in the same state.
void resetEngineState();
