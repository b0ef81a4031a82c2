#pragma once

// What an engine keeps between runs: every array of its steps, sized to the largest input seen
// and reused, so that a warm run of the same size allocates nothing.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/box_sweep.h"
#include "engine/engine.h"
#include "engine/point_grid.h"
#include "engine/program_work.h"
#include "engine/result_check.h"
#include "engine/ring_locator.h"
#include "geometry/point.h"
#include "geometry/segment_intersection.h"

// One node of an operand's boundary: a vertex of a ring or a meeting point on one of its edges.
struct BoundaryNode {
    Point p;
    uint32_t next;    // the following node along the ring
    int8_t location;  // vertices: 1 inside, -1 outside, 0 on the other boundary; meetings 0
    int8_t side;      // the side of the piece starting here: 1 inside, -1 outside, 0 along
    bool vertex;      // a vertex of the ring rather than a meeting point
    bool clean;       // a meeting point that is a clean crossing, met once
};

// A point where the two boundaries meet, on one edge of one operand.
struct EdgeMeeting {
    uint32_t edge;
    double t;  // along the edge
    Point p;
    bool clean;  // a crossing of the two edges' insides, clear of their ends
};

// One operand as the steps take it: its rings oriented, its edges, its boundary nodes.
struct OperandWork {
    std::vector<Point> vertices;
    std::vector<uint32_t> nextVertex;     // the vertex that ends edge i (edge i starts at vertex i)
    std::vector<uint32_t> ringFirst;      // ring r's vertices: ringFirst[r] .. ringFirst[r + 1] - 1
    std::vector<uint32_t> keptRingFirst;  // the same, while vertices at one point are dropped
    std::vector<Segment> edges;
    std::vector<Box> boxes;
    std::vector<EdgeMeeting> meetings;
    std::vector<uint8_t> vertexNear;   // 1: the vertex may be on the other boundary
    std::vector<uint8_t> vertexMeets;  // 1: a meeting point of the two boundaries is the vertex
    std::vector<BoundaryNode> nodes;
    std::vector<uint32_t> nodeOfVertex;
    PointGrid nodeGrid;
    RingLocator locator;
};

// A boundary piece chosen for the result, directed as the result runs.
struct ChosenEdge {
    Point from;
    Point to;
    bool cancelled;
    bool used;
};

struct Engine::Work {
    EngineMode mode;
    // Program mode's steps work here; an unbound engine has none.
    std::unique_ptr<ProgramWork> program;
    OperandWork a;
    OperandWork b;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    SweepScratch sweep;
    std::vector<ChosenEdge> chosen;
    PointGrid chosenStarts;
    std::vector<Point> loop;
    // The loop split at its touch points: the stretch still open, the piece split off, and
    // the loop's points by a grid with where each stands in the open stretch.
    std::vector<Point> openLoop;
    std::vector<Point> loopPiece;
    PointGrid loopPoints;
    std::vector<uint32_t> openLoopIndex;
    std::vector<Point> resultVertices;
    std::vector<ResultComponent> components;
    // The result check's storage and the coordinate arrays it reads the operands and loops in.
    ResultCheckScratch check;
    std::vector<double> checkCoordinates;
    std::vector<RingView> checkRings;
    std::vector<LoopView> checkLoops;
    bool recordSteps = false;
    std::vector<Point> meetingPoints;
    std::vector<StepPiece> pieces;
    bool secondPassRan = false;
    bool secondPassKept = false;
    bool turnedB = false;
};

Engine::Work& workOf(Engine& engine);

// The unbound pass on the operands given as rings; the result in work's vertices and components.
Outcome computeUnbound(Engine::Work* work, Operation operation, std::span<const Ring> a,
                       std::span<const Ring> b);
