#include <geos_c.h>

#include "contestant.h"

namespace {

GEOSContextHandle_t context = nullptr;
std::vector<GEOSGeometry*> geometriesA;
std::vector<GEOSGeometry*> geometriesB;

GEOSGeometry* toGeometry(const Polygon& poly) {
    const auto count = static_cast<unsigned>(poly.count);
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(context, count + 1, 2);
    for (unsigned i = 0; i <= count; i++) {
        GEOSCoordSeq_setXY_r(context, ring, i, poly.x[i % count], poly.y[i % count]);
    }
    return GEOSGeom_createPolygon_r(context, GEOSGeom_createLinearRing_r(context, ring), nullptr,
                                    0);
}

void destroyAll(std::vector<GEOSGeometry*>* geometries) {
    for (GEOSGeometry* geometry : *geometries) {
        GEOSGeom_destroy_r(context, geometry);
    }
    geometries->clear();
}

void prepare(const std::vector<PolygonPair>& pairs) {
    if (context == nullptr) {
        context = GEOS_init_r();
    }
    destroyAll(&geometriesA);
    destroyAll(&geometriesB);
    for (const PolygonPair& pair : pairs) {
        geometriesA.push_back(toGeometry(pair.a));
        geometriesB.push_back(toGeometry(pair.b));
    }
}

GEOSGeometry* compute(int pair, int16_t operation) {
    GEOSGeometry* a = geometriesA[static_cast<size_t>(pair)];
    GEOSGeometry* b = geometriesB[static_cast<size_t>(pair)];
    switch (operation) {
        case OP_INTERSECTION:
            return GEOSIntersection_r(context, a, b);
        case OP_UNION:
            return GEOSUnion_r(context, a, b);
        case OP_A_MINUS_B:
            return GEOSDifference_r(context, a, b);
        default:
            return GEOSDifference_r(context, b, a);
    }
}

void run(int pair, int16_t operation) {
    GEOSGeom_destroy_r(context, compute(pair, operation));
}

double resultArea(int pair, int16_t operation) {
    GEOSGeometry* result = compute(pair, operation);
    double area = -1;
    if (result != nullptr) {
        GEOSArea_r(context, result, &area);
        GEOSGeom_destroy_r(context, result);
    }
    return area;
}

}  // namespace

const Contestant geosContestant = {"geos", prepare, run, resultArea};
