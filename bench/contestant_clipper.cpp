/*
 * Runs Clipper on paths that prepare has scaled to integers, and scales the areas back. Both run
 * and resultArea go through execute, which replaces the shared solution each time; the pair number
 * indexes the stored paths, so prepare must come first.
 */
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

Path toPath(const std::vector<Point>& points) {
    Path path;
    for (const Point& p : points) {
        // Rounds to the nearest integer, where a bare cast would cut towards zero.
        path.push_back(IntPoint(static_cast<cInt>(std::llround(p.x * SCALE)),
                                static_cast<cInt>(std::llround(p.y * SCALE))));
    }
    return path;
}

void prepare(const std::vector<LargePair>& pairs) {
    pathsA.clear();
    pathsB.clear();
    for (const LargePair& pair : pairs) {
        pathsA.push_back(toPath(pair.a));
        pathsB.push_back(toPath(pair.b));
    }
}

bool execute(int pair, Operation operation) {
    // Indexed by the operation's value. Difference stands twice because B-A is the same clip with
    // subject and clip paths swapped.
    static const ClipType types[5] = {ctIntersection, ctUnion, ctDifference, ctDifference, ctXor};
    Clipper clipper;
    const bool bFirst = operation == Operation::BMinusA;
    const auto at = static_cast<size_t>(pair);
    clipper.AddPath(bFirst ? pathsB[at] : pathsA[at], ptSubject, true);
    clipper.AddPath(bFirst ? pathsA[at] : pathsB[at], ptClip, true);
    return clipper.Execute(types[static_cast<int>(operation)], solution, pftNonZero, pftNonZero);
}

void run(int pair, Operation operation) {
    execute(pair, operation);
}

// Outer rings come out counter-clockwise, holes clockwise: the signed sum is the area.
double resultArea(int pair, Operation operation) {
    if (!execute(pair, operation)) {
        // Failure is -1, while an empty solution sums to 0.
        return -1;
    }
    double area = 0;
    for (const Path& path : solution) {
        area += Area(path);
    }
    // The sum is in squared integer units: a quarter of the unit square is 2.5e17, which divided
    // by 1e18 gives 0.25.
    return area / (SCALE * SCALE);
}

}  // namespace

const Contestant clipperContestant = {"clipper", prepare, run, resultArea};
