/*
 * Computes the four operations with the GEOS C interface on one pair at a time. prepare converts A
 * and B into file-level geometries, which stay in place until the next prepare and are read by
 * compute. run and resultArea each compute afresh and destroy what they get, so nothing is carried
 * from one operation to the next.
 */
#include <geos_c.h>

#include "contestant.h"

namespace {

GEOSContextHandle_t context = nullptr;
GEOSGeometry* geometryA = nullptr;
GEOSGeometry* geometryB = nullptr;

GEOSGeometry* toGeometry(const Polygon& poly) {
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(context, poly.count + 1, 2);
    for (int i = 0; i <= poly.count; i++) {
        GEOSCoordSeq_setXY_r(context, ring, i, poly.x[i % poly.count], poly.y[i % poly.count]);
    }
    // Ownership passes from sequence to ring to polygon, leaving the returned polygon as the one
    // thing to destroy.
    return GEOSGeom_createPolygon_r(context, GEOSGeom_createLinearRing_r(context, ring), nullptr,
                                    0);
}

void prepare(const Polygon& a, const Polygon& b) {
    // Created on the first call and then kept, because the stored geometries are built and
    // destroyed through this same context.
    if (context == nullptr) {
        context = GEOS_init_r();
    }
    GEOSGeom_destroy_r(context, geometryA);
    GEOSGeom_destroy_r(context, geometryB);
    geometryA = toGeometry(a);
    geometryB = toGeometry(b);
}

GEOSGeometry* compute(int16_t operation) {
    switch (operation) {
        case OP_INTERSECTION:
            return GEOSIntersection_r(context, geometryA, geometryB);
        case OP_UNION:
            return GEOSUnion_r(context, geometryA, geometryB);
        case OP_A_MINUS_B:
            return GEOSDifference_r(context, geometryA, geometryB);
        // Difference is not symmetric: B minus A needs the arguments swapped, and any number other
        // than the three named cases lands here.
        default:
            return GEOSDifference_r(context, geometryB, geometryA);
    }
}

void run(int16_t operation) {
    GEOSGeom_destroy_r(context, compute(operation));
}

double resultArea(int16_t operation) {
    GEOSGeometry* result = compute(operation);
    double area = -1;
    if (result != nullptr) {
        // The area is written through the pointer, so it must be taken before the geometry is
        // destroyed.
        GEOSArea_r(context, result, &area);
        GEOSGeom_destroy_r(context, result);
    }
    return area;
}

}  // namespace

const Contestant geosContestant = {"geos", prepare, run, resultArea};
