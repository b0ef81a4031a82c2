#pragma once

// The program's records: the pair, the operation and its result, the source names. Each
// lives here for the whole run, in fixed arrays, zero at start, and is written only by the
// subsystem named beside it. The engine keeps its working storage in its own object.

#include <cstdint>

constexpr int MAX_VERTICES = 100;  // vertices of any Polygon, input or result
constexpr int MIN_VERTICES = 3;    // the fewest a polygon needs to enclose anything
constexpr int MAX_RESULTS = 20;    // components of one result

// A simple polygon; edge i joins vertex i to vertex (i + 1) mod count.
struct Polygon {
    int16_t count;
    double x[MAX_VERTICES];
    double y[MAX_VERTICES];
};

// Operation codes, the values of currentOperation.
constexpr int16_t OP_INTERSECTION = 0;
constexpr int16_t OP_UNION = 1;
constexpr int16_t OP_A_MINUS_B = 2;
constexpr int16_t OP_B_MINUS_A = 3;

constexpr int SOURCE_NAME_SIZE = 59;   // 58 characters and the terminator
constexpr int SOURCE_TITLE_SIZE = 13;  // 12 characters and the terminator

// Entry (files, screen and keyboard entry); an operation may leave polygonB reversed.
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

// Every variable above back to zero, as at program start.
void resetWorkspace();

// Display names, each exactly 12 characters: "Intersection", "Union       ", ...
extern const char* const operationNames[4];
