/*
 * Computes the four operations with Boost.Geometry on a single pair held in file-level polygons.
 * prepare converts A and B and has to come before run or resultArea. Both of those go through
 * compute, which overwrites the shared result.
 */
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "contestant.h"

namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint, false>;  // counter-clockwise, closed
using BoostResult = bg::model::multi_polygon<BoostPolygon>;

BoostPolygon polygonOfA;
BoostPolygon polygonOfB;
BoostResult result;

// The loop goes one step past the last vertex and the modulo wraps it to the first, closing the
// ring: 4 vertices give 5 points, at indices 0, 1, 2, 3, 0.
BoostPolygon toBoost(const Polygon& poly) {
    BoostPolygon converted;
    for (int i = 0; i <= poly.count; i++) {
        bg::append(converted.outer(), BoostPoint(poly.x[i % poly.count], poly.y[i % poly.count]));
    }
    // Reverses a ring that runs clockwise, so the input may have either orientation.
    bg::correct(converted);
    return converted;
}

void prepare(const Polygon& a, const Polygon& b) {
    polygonOfA = toBoost(a);
    polygonOfB = toBoost(b);
}

void compute(int16_t operation) {
    // Boost adds its output to the collection it is given, so loops of the previous operation
    // would otherwise be counted again.
    result.clear();
    switch (operation) {
        case OP_INTERSECTION:
            bg::intersection(polygonOfA, polygonOfB, result);
            break;
        case OP_UNION:
            bg::union_(polygonOfA, polygonOfB, result);
            break;
        case OP_A_MINUS_B:
            bg::difference(polygonOfA, polygonOfB, result);
            break;
        default:
            bg::difference(polygonOfB, polygonOfA, result);
            break;
    }
}

void run(int16_t operation) {
    compute(operation);
}

double resultArea(int16_t operation) {
    compute(operation);
    return bg::area(result);
}

}  // namespace

const Contestant boostContestant = {"boost", prepare, run, resultArea};
