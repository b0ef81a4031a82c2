/*
 * Turns shapes into GEOS geometries and measures them, giving tests a second opinion on areas and
 * validity. Each public query builds its geometries through geometry(), which closes rings through
 * ring(), and destroys them before returning, so only the GEOS context outlives a call. The free
 * functions below need no GEOS: they compute area and boundary length from the points themselves,
 * for comparison with the GEOS area and for scaling a tolerance.
 */
#pragma once

// Shapes of the formats layer as GEOS geometries, for the areas and validity that the batch
// tool's results are held against.

#include <geos_c.h>

#include <cmath>
#include <string>

#include "formats/ring_geometry.h"
#include "formats/shape.h"

class GeosShapes {
  public:
    GeosShapes() : context_(GEOS_init_r()) {}
    ~GeosShapes() { GEOS_finish_r(context_); }
    // The context is released in the destructor, so a copy would release it twice.
    GeosShapes(const GeosShapes&) = delete;
    GeosShapes& operator=(const GeosShapes&) = delete;

    // A MultiPolygon of the shape, every ring closed; the caller destroys it.
    GEOSGeometry* geometry(const Shape& shape) const {
        std::vector<GEOSGeometry*> polygons;
        for (const ShapePart& part : shape) {
            std::vector<GEOSGeometry*> holes;
            for (const RingPoints& hole : part.holes) {
                holes.push_back(ring(hole));
            }
            // The polygon takes ownership of the outer ring and the holes, but not of the array
            // that lists them, so the vector may go out of scope.
            polygons.push_back(GEOSGeom_createPolygon_r(context_, ring(part.outer), holes.data(),
                                                        static_cast<unsigned>(holes.size())));
        }
        // The collection owns the polygons in turn, so destroying it frees everything built here.
        return GEOSGeom_createCollection_r(context_, GEOS_MULTIPOLYGON, polygons.data(),
                                           static_cast<unsigned>(polygons.size()));
    }

    // The operation's area by GEOS on the two shapes; -1 when GEOS failed.
    double operationArea(const std::string& operation, const Shape& a, const Shape& b) const {
        GEOSGeometry* first = geometry(a);
        GEOSGeometry* second = geometry(b);
        // GEOS has one difference call, so b-a swaps the operands. Any name not listed falls
        // through to the symmetric difference.
        GEOSGeometry* result = operation == "intersection"
                                   ? GEOSIntersection_r(context_, first, second)
                               : operation == "union" ? GEOSUnion_r(context_, first, second)
                               : operation == "a-b"   ? GEOSDifference_r(context_, first, second)
                               : operation == "b-a"   ? GEOSDifference_r(context_, second, first)
                                                    : GEOSSymDifference_r(context_, first, second);
        // No real area is negative, so a caller can tell failure from an empty result, whose area
        // is 0.
        double area = -1;
        if (result != nullptr) {
            GEOSArea_r(context_, result, &area);
            GEOSGeom_destroy_r(context_, result);
        }
        GEOSGeom_destroy_r(context_, first);
        GEOSGeom_destroy_r(context_, second);
        return area;
    }

    // "" when GEOS finds the shape valid (every ring simple, holes inside their own island,
    // islands apart), else its reason.
    std::string invalidity(const Shape& shape) const {
        GEOSGeometry* geometry = this->geometry(shape);
        std::string reason;
        if (GEOSisValid_r(context_, geometry) != 1) {
            char* text = GEOSisValidReason_r(context_, geometry);
            reason = text;
            // GEOS allocated the text, so it is freed through GEOS once copied.
            GEOSFree_r(context_, text);
        }
        GEOSGeom_destroy_r(context_, geometry);
        return reason;
    }

  private:
    GEOSGeometry* ring(const RingPoints& points) const {
        // GEOS wants the last coordinate of a ring to equal the first. An open square of 4 points
        // becomes 5 coordinates, while one already closed with 5 stays at 5.
        const bool closed = points.size() > 1 && points.front().x == points.back().x &&
                            points.front().y == points.back().y;
        const unsigned count = static_cast<unsigned>(points.size()) + (closed ? 0 : 1);
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context_, count, 2);
        for (unsigned i = 0; i < count; ++i) {
            const Point& p = points[i % points.size()];
            GEOSCoordSeq_setXY_r(context_, sequence, i, p.x, p.y);
        }
        // The ring takes ownership of the sequence.
        return GEOSGeom_createLinearRing_r(context_, sequence);
    }

    GEOSContextHandle_t context_;
};

// Islands minus holes.
inline double shapeArea(const Shape& shape) {
    double area = 0;
    for (const ShapePart& part : shape) {
        // The absolute value makes the sum independent of the direction of the rings. A 10 by 10
        // island with a 6 by 6 hole gives 100 - 36 = 64.
        area += std::fabs(ringTwiceArea(part.outer)) / 2;
        for (const RingPoints& hole : part.holes) {
            area -= std::fabs(ringTwiceArea(hole)) / 2;
        }
    }
    return area;
}

inline double ringLength(const RingPoints& ring) {
    double length = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point& p = ring[i];
        // The modulus adds the edge back to the first point; for a closed ring that edge has
        // length 0.
        const Point& q = ring[(i + 1) % ring.size()];
        length += std::hypot(q.x - p.x, q.y - p.y);
    }
    return length;
}

// Hole boundaries count too: the same island and hole give 40 + 24 = 64.
inline double shapePerimeter(const Shape& shape) {
    double length = 0;
    for (const ShapePart& part : shape) {
        length += ringLength(part.outer);
        for (const RingPoints& hole : part.holes) {
            length += ringLength(hole);
        }
    }
    return length;
}
