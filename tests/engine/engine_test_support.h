#pragma once

// What the engine tests share: placing a pair in the workspace, reading polygons and
// rings back as point lists, and a report hook that records instead of showing.

#include <string>
#include <vector>

#include "engine/report.h"
#include "geometry/point.h"
#include "geometry/workspace.h"
#include "tests/support/polygon_setup.h"

struct RecordedReport {
    std::string text;
    ReportPlace place;
};

// Every report since the last installRecorder().
extern std::vector<RecordedReport> recordedReports;
void installRecorder();

std::vector<Point> polygonPoints(const Polygon& poly);
// The nodes of a vertex list in ring order from node 0, once round.
std::vector<Point> ringPoints(const VertexNode* list, int count);

// Readable equality of point lists within 1e-9, for EXPECT_TRUE with a message.
bool samePoints(const std::vector<Point>& actual, const std::vector<Point>& expected);
std::string describe(const std::vector<Point>& points);

// Polygons used by several suites.
std::vector<Point> square(double left, double bottom, double side);
std::vector<Point> reversed(std::vector<Point> points);
// A convex polygon of n vertices on the circle around (0.5, 0.5) of the given radius.
std::vector<Point> regularPolygon(int n, double radius);
