/*
 * Runs GEOS through its reentrant C interface on geometries built ahead by prepare. The first
 * prepare creates the context that the other calls pass along, so it must come before them. The
 * input geometries are owned by the two vectors and live until the next prepare, while each result
 * belongs to whoever called compute.
 */
#include <geos_c.h>

#include "contestant.h"

namespace {

GEOSContextHandle_t context = nullptr;
std::vector<GEOSGeometry*> geometriesA;
std::vector<GEOSGeometry*> geometriesB;

GEOSGeometry* toGeometry(const std::vector<Point>& points) {
    const auto count = static_cast<unsigned>(points.size());
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(context, count + 1, 2);
    // GEOS wants a closed ring, so the first point is repeated: a triangle gets four coordinates,
    // the last from index 3 % 3 = 0.
    for (unsigned i = 0; i <= count; i++) {
        GEOSCoordSeq_setXY_r(context, ring, i, points[i % count].x, points[i % count].y);
    }
    // The ring takes over the sequence and the polygon takes over the ring, so destroying the
    // polygon frees all three.
    return GEOSGeom_createPolygon_r(context, GEOSGeom_createLinearRing_r(context, ring), nullptr,
                                    0);
}

void destroyAll(std::vector<GEOSGeometry*>* geometries) {
    for (GEOSGeometry* geometry : *geometries) {
        GEOSGeom_destroy_r(context, geometry);
    }
    // Without this the next prepare would destroy the same pointers again.
    geometries->clear();
}

void prepare(const std::vector<LargePair>& pairs) {
    if (context == nullptr) {
        context = GEOS_init_r();
    }
    destroyAll(&geometriesA);
    destroyAll(&geometriesB);
    for (const LargePair& pair : pairs) {
        geometriesA.push_back(toGeometry(pair.a));
        geometriesB.push_back(toGeometry(pair.b));
    }
}

// The result is a new geometry that the caller must destroy, or null when GEOS fails; a and b stay
// owned by the vectors.
GEOSGeometry* compute(int pair, Operation operation) {
    GEOSGeometry* a = geometriesA[static_cast<size_t>(pair)];
    GEOSGeometry* b = geometriesB[static_cast<size_t>(pair)];
    switch (operation) {
        case Operation::Intersection:
            return GEOSIntersection_r(context, a, b);
        case Operation::Union:
            return GEOSUnion_r(context, a, b);
        case Operation::AMinusB:
            return GEOSDifference_r(context, a, b);
        case Operation::BMinusA:
            return GEOSDifference_r(context, b, a);
        default:
            return GEOSSymDifference_r(context, a, b);
    }
}

void run(int pair, Operation operation) {
    // Freeing the result is part of the timed step.
    GEOSGeom_destroy_r(context, compute(pair, operation));
}

double resultArea(int pair, Operation operation) {
    GEOSGeometry* result = compute(pair, operation);
    // Stays -1 when there is no result to measure.
    double area = -1;
    if (result != nullptr) {
        GEOSArea_r(context, result, &area);
        GEOSGeom_destroy_r(context, result);
    }
    return area;
}

}  // namespace

const Contestant geosContestant = {"geos", prepare, run, resultArea};
