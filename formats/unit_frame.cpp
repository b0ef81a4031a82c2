/*
 * Finds the box round both shapes of a pair and turns it into one origin and one scale, so that A
 * and B keep their places relative to each other.
 */
#include "formats/unit_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Bounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void add(const RingPoints& ring) {
        for (const Point& p : ring) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    void add(const Shape& shape) {
        for (const ShapePart& part : shape) {
            add(part.outer);
            for (const RingPoints& hole : part.holes) {
                add(hole);
            }
        }
    }
    // Holds until a first point is added, since the infinities start the wrong way round.
    bool empty() const { return minX > maxX; }
};

}  // namespace

bool frameOfPair(const ShapePair& pair, bool keepUnitSquare, UnitFrame* frame) {
    Bounds bounds;
    bounds.add(pair.a);
    bounds.add(pair.b);
    *frame = {0, 0, 1};
    if (bounds.empty() || (keepUnitSquare && bounds.minX >= 0 && bounds.minY >= 0 &&
                           bounds.maxX <= 1 && bounds.maxY <= 1)) {
        return true;
    }
    // A pair 20 wide and 5 high from (10, 5) gets the frame {10, 5, 20}, and its corner (30, 10)
    // maps to (1, 0.25). From -1e308 to 1e308 the difference overflows to infinity and is refused.
    const double side = std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY);
    if (!std::isfinite(side)) {
        return false;
    }
    *frame = {bounds.minX, bounds.minY, side > 0 ? side : 1};
    // When all points coincide the side is 0, and the scale of 1 keeps toUnit from dividing by it.
    return true;
}
