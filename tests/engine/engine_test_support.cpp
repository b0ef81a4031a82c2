/*
 * Runs the engine for the tests and turns what it leaves into point lists they can compare and
 * print. One engine, built on first use, backs both the adapter runs and the storage handed out,
 * so a test reads the state of the latest run. Lists are compared position by position, so the
 * same loop from another starting vertex or in the other direction counts as different.
 */
#include "engine_test_support.h"

#include <cmath>
#include <cstdio>

#include "engine/engine_work.h"
#include "engine/program_operation.h"

Engine& testEngine() {
    static Engine engine(EngineMode::Program);
    return engine;
}

ProgramWork& testWork() {
    return *workOf(testEngine()).program;
}

int16_t runOnWorkspace(int16_t operation) {
    runProgramOperation(testEngine(), operation);
    return resultCount;
}

std::vector<Point> polygonPoints(const Polygon& poly) {
    std::vector<Point> points;
    for (int i = 0; i < poly.count; i++) {
        points.push_back({poly.x[i], poly.y[i]});
    }
    return points;
}

std::vector<Point> ringPoints(const VertexList& list) {
    std::vector<Point> points;
    uint32_t k = 0;
    // Bounded by the node count, so links that never return to node 0 still end the walk.
    for (size_t step = 0; step < list.nodes.size(); step++) {
        points.push_back({list.nodes[k].x, list.nodes[k].y});
        k = list.nodes[k].next;
    }
    if (k != 0) {
        points.push_back({NAN, NAN});  // the ring does not close after count nodes
    }
    return points;
}

bool samePoints(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    if (actual.size() != expected.size()) {
        return false;
    }
    for (size_t i = 0; i < actual.size(); i++) {
        // Negated so that a NaN, such as the mark ringPoints adds, counts as a difference.
        if (!(std::fabs(actual[i].x - expected[i].x) < 1e-9) ||
            !(std::fabs(actual[i].y - expected[i].y) < 1e-9)) {
            return false;
        }
    }
    return true;
}

std::string describe(const std::vector<Point>& points) {
    std::string text;
    char buffer[64];
    for (const Point& p : points) {
        std::snprintf(buffer, sizeof buffer, "(%.10g, %.10g) ", p.x, p.y);
        text += buffer;
    }
    return text;
}

std::vector<Point> square(double left, double bottom, double side) {
    return {
        {left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
}

std::vector<Point> reversed(std::vector<Point> points) {
    return {points.rbegin(), points.rend()};
}

std::vector<Point> regularPolygon(int n, double radius) {
    std::vector<Point> points;
    for (int i = 0; i < n; i++) {
        // For n = 4 the angles are 0, 90, 180 and 270 degrees: counter-clockwise from (0.5 +
        // radius, 0.5).
        double angle = 2 * M_PI * i / n;
        points.push_back({0.5 + radius * std::cos(angle), 0.5 + radius * std::sin(angle)});
    }
    return points;
}
