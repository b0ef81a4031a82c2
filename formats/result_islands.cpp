#include "formats/result_islands.h"

#include <algorithm>
#include <cmath>

#include "formats/ring_geometry.h"
#include "geometry/tolerance.h"

namespace {

// Whether the hole lies in the island: at its first vertex clear of the island's boundary
// (a hole may touch its island at points); a hole on the boundary all round is not in it.
bool holeInIsland(const RingPoints& hole, const RingPoints& island) {
    for (const Point& p : hole) {
        const int location = ringLocation(island, p, EPSILON);
        if (location != 0) {
            return location > 0;
        }
    }
    return false;
}

RingPoints turned(std::span<const Point> vertices, bool counterClockwise) {
    RingPoints ring(vertices.begin(), vertices.end());
    if ((ringTwiceArea(ring) > 0) != counterClockwise) {
        std::reverse(ring.begin(), ring.end());
    }
    return ring;
}

}  // namespace

Shape islandsOfLoops(std::span<const ResultLoop> loops, const UnitFrame& frame) {
    Shape shape;
    std::vector<double> areas;
    for (const ResultLoop& loop : loops) {
        if (!loop.hole) {
            shape.push_back({turned(loop.vertices, true), {}});
            areas.push_back(ringTwiceArea(shape.back().outer));
        }
    }
    for (const ResultLoop& loop : loops) {
        if (!loop.hole) {
            continue;
        }
        RingPoints hole = turned(loop.vertices, false);
        size_t home = shape.size();  // none yet
        for (size_t p = 0; p < shape.size(); ++p) {
            if ((home == shape.size() || areas[p] < areas[home]) &&
                holeInIsland(hole, shape[p].outer)) {
                home = p;
            }
        }
        // A hole that no island holds cannot come from a valid result; it is kept under the
        // first island rather than lost.
        if (!shape.empty()) {
            shape[home < shape.size() ? home : 0].holes.push_back(std::move(hole));
        }
    }
    for (ShapePart& part : shape) {
        for (Point& p : part.outer) {
            p = fromUnit(frame, p);
        }
        for (RingPoints& hole : part.holes) {
            for (Point& p : hole) {
                p = fromUnit(frame, p);
            }
        }
    }
    return shape;
}
