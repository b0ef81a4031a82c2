/*
 * Turns a shape as read into a flat list of rings, each outer ring followed directly by its kept
 * holes, and records what was left out. prepareOperand cleans a ring before testing it for
 * degeneracy, so repeated vertices do not count towards the three it needs. Ring numbers follow
 * the input while indices follow the list, and the two part once a ring is dropped.
 * turnRingsToTheirSense is a separate step that relies on the hole flags set here.
 */
#include "formats/prepared_operand.h"

#include <algorithm>
#include <cmath>

#include "formats/ring_geometry.h"
#include "geometry/tolerance.h"

namespace {

// The ring in the unit frame without its repeated vertices; *repeats and *closing say what
// was dropped.
PreparedRing cleanRing(const RingPoints& read, const UnitFrame& frame, int* repeats,
                       bool* closing) {
    PreparedRing ring{{}, false, -1, 0, &read, {}};
    *repeats = 0;
    *closing = false;
    for (uint32_t i = 0; i < read.size(); ++i) {
        const Point p = toUnit(frame, read[i]);
        // The comparison is with the last vertex kept, not the last one read, so a run of tiny
        // steps still yields a vertex once it is clear of the kept one.
        if (!ring.vertices.empty() &&
            samePoint(p.x, p.y, ring.vertices.back().x, ring.vertices.back().y)) {
            ++*repeats;
            continue;
        }
        ring.vertices.push_back(p);
        ring.source.push_back(i);
    }
    // The first vertex dropped for coming back onto the first is the closing vertex; any more
    // that do are repeats.
    while (ring.vertices.size() > 1 && samePoint(ring.vertices.front().x, ring.vertices.front().y,
                                                 ring.vertices.back().x, ring.vertices.back().y)) {
        *repeats += *closing ? 1 : 0;
        *closing = true;
        // Vertices and source shrink together to stay parallel. A ring read as (0 0), (1 0), (1
        // 0), (1 1), (0 0) ends with source {0, 1, 3}, one repeat and a closing vertex.
        ring.vertices.pop_back();
        ring.source.pop_back();
    }
    return ring;
}

std::string ringName(const char* name, int number) {
    return std::string(name) + ", ring " + std::to_string(number);
}

void noteDropped(const char* name, int number, int repeats, bool closing, CleaningNotes* notes) {
    if (repeats == 0 && !closing) {
        return;
    }
    std::string note = ringName(name, number) + ": ";
    if (closing) {
        note += "the closing vertex";
    }
    if (closing && repeats > 0) {
        note += " and ";
    }
    if (repeats > 0) {
        note +=
            std::to_string(repeats) + (repeats == 1 ? " repeated vertex" : " repeated vertices");
    }
    notes->dropped.push_back(note + " dropped");
}

// Whether every vertex lies within the tolerance of the line through the first vertex and
// the one farthest from it. A ring whose lobes cancel out (a bow tie) has no area either,
// but crosses itself, which the checks refuse.
bool collinear(const RingPoints& ring) {
    const Point& first = ring[0];
    auto squaredDistance = [&](const Point& p) {
        return (p.x - first.x) * (p.x - first.x) + (p.y - first.y) * (p.y - first.y);
    };
    const Point* farthest = &first;
    for (const Point& p : ring) {
        if (squaredDistance(p) > squaredDistance(*farthest)) {
            farthest = &p;
        }
    }
    const double length = std::sqrt(squaredDistance(*farthest));
    for (const Point& p : ring) {
        // The size of this is p's distance from the line times length, so the limit is scaled by
        // length too: with first (0 0), farthest (1 0) and p (0.5 0.25) it is 0.25, far over the
        // limit.
        const double cross =
            (farthest->x - first.x) * (p.y - first.y) - (farthest->y - first.y) * (p.x - first.x);
        if (std::fabs(cross) > EPSILON * length) {
            return false;
        }
    }
    return true;
}

// Why the ring cannot enclose anything, or nullptr when it can.
const char* degeneracy(const PreparedRing& ring) {
    // collinear reads ring[0], so the count has to be tested first.
    if (ring.vertices.size() < 3) {
        return "fewer than 3 distinct vertices";
    }
    if (collinear(ring.vertices)) {
        return "no area";
    }
    return nullptr;
}

void turnTo(PreparedRing* ring, bool counterClockwise) {
    // A positive area means counter-clockwise. Source is reversed too, so that each vertex still
    // finds its place in the ring as read.
    if ((ringTwiceArea(ring->vertices) > 0) != counterClockwise) {
        std::reverse(ring->vertices.begin(), ring->vertices.end());
        std::reverse(ring->source.begin(), ring->source.end());
    }
}

}  // namespace

PreparedOperand prepareOperand(const Shape& shape, const UnitFrame& frame, const char* name,
                               CleaningNotes* notes) {
    PreparedOperand rings;
    int number = 0;
    for (const ShapePart& part : shape) {
        const int outerNumber = ++number;
        int repeats;
        bool closing;
        PreparedRing outer = cleanRing(part.outer, frame, &repeats, &closing);
        noteDropped(name, outerNumber, repeats, closing, notes);
        const char* outerFault = degeneracy(outer);
        if (outerFault != nullptr) {
            std::string warning =
                "warning: " + ringName(name, outerNumber) + " dropped: " + outerFault;
            if (!part.holes.empty()) {
                warning += part.holes.size() == 1
                               ? ", and the hole in it"
                               : ", and the " + std::to_string(part.holes.size()) + " holes in it";
            }
            notes->warnings.push_back(warning);
            // The holes go with their outer ring but use up their numbers: if ring 1 is dropped
            // with two holes, the next outer ring is ring 4.
            number += static_cast<int>(part.holes.size());
            continue;
        }
        outer.number = outerNumber;
        // Holes refer to their outer ring by index, which stays valid when the vector grows.
        const int outerIndex = static_cast<int>(rings.size());
        rings.push_back(std::move(outer));
        for (const RingPoints& read : part.holes) {
            PreparedRing hole = cleanRing(read, frame, &repeats, &closing);
            hole.number = ++number;
            noteDropped(name, hole.number, repeats, closing, notes);
            const char* holeFault = degeneracy(hole);
            if (holeFault != nullptr) {
                notes->warnings.push_back("warning: " + ringName(name, hole.number) +
                                          " dropped: " + holeFault);
                continue;
            }
            hole.hole = true;
            hole.outer = outerIndex;
            rings.push_back(std::move(hole));
        }
    }
    return rings;
}

// checkOperand numbers an edge by its first vertex, so its messages match the input only while the
// rings are still in the order read.
void turnRingsToTheirSense(PreparedOperand* rings) {
    for (PreparedRing& ring : *rings) {
        turnTo(&ring, !ring.hole);
    }
}
