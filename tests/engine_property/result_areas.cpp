/*
 * Measures the latest engine result and compares its area with the one GEOS computes for the same
 * pair. The result globals and the shared engine's edge list both describe the last run, so
 * measurements must be taken before the next operation starts.
 */
#include "result_areas.h"

#include <cmath>

#include "engine/engine_work.h"
#include "geometry/tolerance.h"

Engine& programEngine() {
    static Engine engine(EngineMode::Program);
    return engine;
}

const ProgramWork& programWork() {
    return *workOf(programEngine()).program;
}

GEOSGeometry* toGeos(GEOSContextHandle_t geos, const Polygon& poly) {
    // At least one vertex is needed, since the index below is taken modulo this count.
    const unsigned int count = static_cast<unsigned int>(poly.count);
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(geos, count + 1, 2);
    // The extra step wraps to vertex 0, because GEOS requires a closed ring.
    for (unsigned int i = 0; i <= count; i++) {
        GEOSCoordSeq_setXY_r(geos, ring, i, poly.x[i % count], poly.y[i % count]);
    }
    // The polygon takes over the ring and its coordinates, so the caller destroys only the
    // polygon.
    return GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, ring), nullptr, 0);
}

double geosArea(GEOSContextHandle_t geos, const GEOSGeometry* a, const GEOSGeometry* b,
                int operation) {
    GEOSGeometry* result = nullptr;
    switch (operation) {
        case OP_INTERSECTION:
            result = GEOSIntersection_r(geos, a, b);
            break;
        case OP_UNION:
            result = GEOSUnion_r(geos, a, b);
            break;
        case OP_A_MINUS_B:
            result = GEOSDifference_r(geos, a, b);
            break;
        default:
            result = GEOSDifference_r(geos, b, a);
            break;
    }
    double area = 0;
    GEOSArea_r(geos, result, &area);
    GEOSGeom_destroy_r(geos, result);
    return area;
}

double shoelaceArea(const Polygon& poly) {
    double twice = 0;
    for (int i = 0; i < poly.count; i++) {
        int j = (i + 1) % poly.count;
        twice += poly.x[i] * poly.y[j] - poly.x[j] * poly.y[i];
    }
    return std::fabs(twice) / 2;
}

double perimeter(const Polygon& poly) {
    double length = 0;
    for (int i = 0; i < poly.count; i++) {
        int j = (i + 1) % poly.count;
        length += std::hypot(poly.x[j] - poly.x[i], poly.y[j] - poly.y[i]);
    }
    return length;
}

// Holes count negative whatever their vertex order; a negative resultCount gives 0.
double resultArea() {
    double area = 0;
    for (int k = 0; k < resultCount; k++) {
        area += (resultIsHole[k] ? -1 : 1) * shoelaceArea(resultPolygons[k]);
    }
    return area;
}

int placedEdges() {
    int placed = 0;
    for (const Edge& edge : programWork().edges) {
        placed += edge.used == 1 && edge.cancelled == 0;
    }
    return placed;
}

double shareOfAllowance(GEOSContextHandle_t geos, const GEOSGeometry* ga, const GEOSGeometry* gb,
                        const Polygon& a, const Polygon& b, int operation) {
    int vertices = 0;
    for (int k = 0; k < resultCount; k++) {
        vertices += resultPolygons[k].count;
    }
    // Each placed edge without a vertex in the result excuses EPSILON / 2 of area.
    const double cleanUp = (placedEdges() - vertices) * EPSILON / 2;
    const double difference = std::fabs(resultArea() - geosArea(geos, ga, gb, operation));
    // With perimeters totalling 4, two vertices dropped and a difference of 3 * EPSILON, the share
    // is (3 - 1) / 4 = 0.5; it goes negative when the clean-up covers more than the difference.
    return (difference - cleanUp) / ((perimeter(a) + perimeter(b)) * EPSILON);
}
