#pragma once

// The fourth step of every operation: the stored edges are chained end to start into
// closed loops, one loop per call, each written into a result slot and cleared of the
// vertices that lie on a straight run between their neighbours.

#include <cstdint>

#include "engine/program_work.h"

// Chains the next loop into the work's result slot k: 1 written, 0 no free edge left
// (nothing written), -1 failed (work->failure says why). The edges are those addEdge stored
// since the pass started.
int assembleComponent(ProgramWork* work, int16_t k);

// 1 when the edge is neither placed in a loop yet nor cancelled, else 0.
int edgeIsFree(const Edge& edge);

// Whether the middle vertex lies within EPSILON of the line through its neighbours: a distance,
// so that a small feature is never taken for a straight run. Neighbours at one point leave no
// line; then the middle vertex must be at that point too.
int onLineBetween(double x0, double y0, double x1, double y1, double x2, double y2);

// Removes every vertex but vertex 0 that lies within EPSILON of the line through its
// neighbours; shortens the loop in place and stores the new count.
void removeCollinearVertices(int* count, double* x, double* y);
