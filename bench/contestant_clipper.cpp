#include <cmath>
#include <polyclipping/clipper.hpp>

#include "contestant.h"

namespace {

using namespace ClipperLib;

// Clipper works on integers: the unit square becomes 0 .. 1e9.
constexpr double SCALE = 1e9;

std::vector<Path> pathsA;
std::vector<Path> pathsB;
Paths solution;

Path toPath(const Polygon& poly) {
    Path path;
    for (int i = 0; i < poly.count; i++) {
        path.push_back(IntPoint(static_cast<cInt>(std::llround(poly.x[i] * SCALE)),
                                static_cast<cInt>(std::llround(poly.y[i] * SCALE))));
    }
    return path;
}

void prepare(const std::vector<PolygonPair>& pairs) {
    pathsA.clear();
    pathsB.clear();
    for (const PolygonPair& pair : pairs) {
        pathsA.push_back(toPath(pair.a));
        pathsB.push_back(toPath(pair.b));
    }
}

bool execute(int pair, int16_t operation) {
    static const ClipType types[4] = {ctIntersection, ctUnion, ctDifference, ctDifference};
    Clipper clipper;
    const bool bFirst = operation == OP_B_MINUS_A;
    const auto at = static_cast<size_t>(pair);
    clipper.AddPath(bFirst ? pathsB[at] : pathsA[at], ptSubject, true);
    clipper.AddPath(bFirst ? pathsA[at] : pathsB[at], ptClip, true);
    return clipper.Execute(types[operation], solution, pftNonZero, pftNonZero);
}

void run(int pair, int16_t operation) {
    execute(pair, operation);
}

// Outer rings come out counter-clockwise, holes clockwise: the signed sum is the area.
double resultArea(int pair, int16_t operation) {
    if (!execute(pair, operation)) {
        return -1;
    }
    double area = 0;
    for (const Path& path : solution) {
        area += Area(path);
    }
    return area / (SCALE * SCALE);
}

}  // namespace

const Contestant clipperContestant = {"clipper", prepare, run, resultArea};
