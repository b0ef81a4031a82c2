/*
 * Lays the polygon records out as point arrays, runs the engine on them and unpacks its components
 * into the result records.
 */
#include "engine/program_operation.h"

#include "geometry/polygon_shape.h"
#include "geometry/workspace.h"

namespace {

// The engine takes points; a polygon record keeps its coordinates apart.
std::span<const Point> pointsOf(const Polygon& poly, Point* points) {
    for (int16_t i = 0; i < poly.count; i++) {
        points[i] = {poly.x[i], poly.y[i]};
    }
    // The span only views the caller's array, which must outlive its use.
    return {points, static_cast<size_t>(poly.count)};
}

}  // namespace

Outcome runProgramOperation(Engine& engine, int16_t operation) {
    currentOperation = operation;
    Point a[MAX_VERTICES];
    Point b[MAX_VERTICES];
    const Outcome outcome =
        engine.compute(operationOfCode(operation), pointsOf(polygonA, a), pointsOf(polygonB, b));
    // Done before the failure return, so polygonB follows the engine's turn whatever the outcome.
    if (engine.turnedB()) {
        reversePolygon(&polygonB);
    }
    // A failure leaves the loops of an earlier run in place; only resultCount tells.
    if (outcome != Outcome::Result && outcome != Outcome::Empty) {
        resultCount = -1;
        return outcome;
    }
    const std::span<const ResultComponent> components = engine.components();
    const std::span<const Point> vertices = engine.vertices();
    resultCount = static_cast<int16_t>(components.size());
    for (size_t k = 0; k < components.size(); k++) {
        Polygon& loop = resultPolygons[k];
        loop.count = static_cast<int16_t>(components[k].count);
        for (uint32_t i = 0; i < components[k].count; i++) {
            // With first 4 and count 3, the loop takes vertices 4, 5 and 6.
            loop.x[i] = vertices[components[k].first + i].x;
            loop.y[i] = vertices[components[k].first + i].y;
        }
        resultIsHole[k] = components[k].hole ? 1 : 0;
    }
    return outcome;
}
