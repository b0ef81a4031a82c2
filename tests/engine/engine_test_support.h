#pragma once

// What the engine tests share: a program-mode engine and its storage, placing a pair in the
// workspace, and reading polygons and rings back as point lists.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/program_work.h"
#include "geometry/point.h"
#include "geometry/workspace.h"
#include "tests/support/polygon_setup.h"

// The tests' program-mode engine, kept for the whole test program as the program keeps its
// own, and the storage its steps leave after a run.
Engine& testEngine();
ProgramWork& testWork();
// The operation on the workspace's pair through the program's adapter with the tests'
// engine: the result count it stores (-1 after a failure).
int16_t runOnWorkspace(int16_t operation);

std::vector<Point> polygonPoints(const Polygon& poly);
// The nodes of a vertex list in ring order from node 0, once round.
std::vector<Point> ringPoints(const VertexList& list);

// Readable equality of point lists within 1e-9, for EXPECT_TRUE with a message.
bool samePoints(const std::vector<Point>& actual, const std::vector<Point>& expected);
std::string describe(const std::vector<Point>& points);

// Polygons used by several suites.
std::vector<Point> square(double left, double bottom, double side);
std::vector<Point> reversed(std::vector<Point> points);
// A convex polygon of n vertices on the circle around (0.5, 0.5) of the given radius.
std::vector<Point> regularPolygon(int n, double radius);
