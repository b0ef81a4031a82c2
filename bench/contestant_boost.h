#pragma once

// Boost.Geometry as a contestant, in the form its overlay takes under the robustness setting
// of the file that includes this: contestant_boost_rescaled.cpp leaves release 1.74's
// default (coordinates rescaled to integers), contestant_boost_unscaled.cpp defines
// BOOST_GEOMETRY_NO_ROBUSTNESS first. The setting changes the bodies of templates, so each
// file instantiates them on a point type of its own, in an unnamed namespace: the two
// forms can never be merged by the linker.

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/register/point.hpp>

#include "contestant.h"

namespace {

struct BoostPoint {
    double x;
    double y;
};

}  // namespace

BOOST_GEOMETRY_REGISTER_POINT_2D(BoostPoint, double, boost::geometry::cs::cartesian, x, y)

namespace {

namespace bg = boost::geometry;
using BoostPolygon = bg::model::polygon<BoostPoint, false>;  // counter-clockwise, closed
using BoostResult = bg::model::multi_polygon<BoostPolygon>;

std::vector<BoostPolygon> polygonsA;
std::vector<BoostPolygon> polygonsB;
BoostResult result;

BoostPolygon toBoost(const std::vector<Point>& points) {
    BoostPolygon converted;
    for (size_t i = 0; i <= points.size(); i++) {
        const Point& p = points[i % points.size()];
        bg::append(converted.outer(), BoostPoint{p.x, p.y});
    }
    bg::correct(converted);
    return converted;
}

void prepare(const std::vector<LargePair>& pairs) {
    polygonsA.clear();
    polygonsB.clear();
    for (const LargePair& pair : pairs) {
        polygonsA.push_back(toBoost(pair.a));
        polygonsB.push_back(toBoost(pair.b));
    }
}

// Boost.Geometry throws when its overlay cannot make sense of what it found.
bool compute(int pair, Operation operation) {
    const BoostPolygon& a = polygonsA[static_cast<size_t>(pair)];
    const BoostPolygon& b = polygonsB[static_cast<size_t>(pair)];
    result.clear();
    try {
        switch (operation) {
            case Operation::Intersection:
                bg::intersection(a, b, result);
                break;
            case Operation::Union:
                bg::union_(a, b, result);
                break;
            case Operation::AMinusB:
                bg::difference(a, b, result);
                break;
            case Operation::BMinusA:
                bg::difference(b, a, result);
                break;
            case Operation::Xor:
                bg::sym_difference(a, b, result);
                break;
        }
    } catch (const bg::exception&) {
        return false;
    }
    return true;
}

void run(int pair, Operation operation) {
    compute(pair, operation);
}

double resultArea(int pair, Operation operation) {
    return compute(pair, operation) ? bg::area(result) : -1;
}

}  // namespace
