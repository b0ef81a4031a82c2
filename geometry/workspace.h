#pragma once

// The one workspace of the system: every record lives here for the whole run, in fixed
// arrays, zero at start. Each variable is written only by the subsystem named beside it.

#include <cstdint>

constexpr int MAX_VERTICES = 100;  // vertices of any Polygon, input or result
constexpr int MIN_VERTICES = 3;    // the fewest a polygon needs to enclose anything
constexpr int MAX_RESULTS = 20;    // components of one result

// A vertex list holds its polygon's vertices plus every meeting point inserted into it.
// Each of the 100 x 100 edge pairs can add up to two points to each list, so that is
// the size that valid input can need; insertion still refuses to go past it.
constexpr int MAX_NODES = MAX_VERTICES + 2 * MAX_VERTICES * MAX_VERTICES;
// Each list offers at most one piece per node.
constexpr int MAX_EDGES = 2 * MAX_NODES;

// A simple polygon; edge i joins vertex i to vertex (i + 1) mod count.
struct Polygon {
    int16_t count;
    double x[MAX_VERTICES];
    double y[MAX_VERTICES];
};

// One node of a circular vertex list.
struct VertexNode {
    double x;
    double y;
    int16_t location;  // 1 inside, -1 outside, 0 on the other polygon's boundary
    int16_t next;      // index of the following node in the same list
};

// One directed boundary piece chosen for the result.
struct Edge {
    double x1;
    double y1;
    double x2;
    double y2;
    int16_t cancelled;  // 1 when also chosen in the opposite direction
};

// Operation codes, the values of currentOperation.
constexpr int16_t OP_INTERSECTION = 0;
constexpr int16_t OP_UNION = 1;
constexpr int16_t OP_A_MINUS_B = 2;
constexpr int16_t OP_B_MINUS_A = 3;

constexpr int SOURCE_NAME_SIZE = 59;   // 58 characters and the terminator
constexpr int SOURCE_TITLE_SIZE = 13;  // 12 characters and the terminator

// Entry (files, screen and keyboard entry); the engine may reverse polygonB in place.
extern Polygon polygonA;
extern Polygon polygonB;
extern int16_t polygonsLoaded;
extern char sourceName[SOURCE_NAME_SIZE];
extern char sourceTitle[SOURCE_TITLE_SIZE];

// Operation command.
extern int16_t currentOperation;

// Result: entries 0 .. resultCount - 1 are valid when resultCount is positive;
// 0 means none, -1 that the last operation failed.
extern Polygon resultPolygons[MAX_RESULTS];
extern int16_t resultIsHole[MAX_RESULTS];
extern int16_t resultCount;

// Engine working state.
extern VertexNode vertexListA[MAX_NODES];
extern VertexNode vertexListB[MAX_NODES];
extern int16_t vertexCountA;
extern int16_t vertexCountB;
extern Edge edgeList[MAX_EDGES];
extern uint16_t edgeCount;
extern int16_t edgeUsed[MAX_EDGES];

// Every variable above back to zero, as at program start.
void resetWorkspace();

// Display names, each exactly 12 characters: "Intersection", "Union       ", ...
extern const char* const operationNames[4];

// Rule tables, indexed by operation code.
extern const int16_t orientationRule[4];  // 1: B gets A's orientation; -1: the opposite
extern const int16_t keepRule[4][2];      // location code of the pieces kept, of A and of B
extern const int16_t islandRule[4];       // 1: A's orientation marks an island; -1: a hole
