/*
 * Decides whether a prepared operand can be used and, if not, writes the reason in the input's own
 * terms. It looks for a crossing first and asks about nesting only when there is none, so one
 * fault is reported at a time. The searches work on unit-frame vertices; each ring's source and
 * read members lead back to the coordinates as given, so the shape that was read must still exist
 * here.
 */
#include "formats/operand_checks.h"

#include <cmath>

#include "formats/number_text.h"
#include "formats/ring_crossings.h"
#include "formats/ring_nesting.h"
#include "geometry/tolerance.h"

namespace {

// "edge 3 (x y, x y)": the edge's number and its ends as read.
std::string edgeText(const PreparedRing& ring, uint32_t edge) {
    // An edge is named by the read index of its first vertex: with source {0, 2, 3}, edge 1 is
    // written as edge 3. The modulo closes the ring from its last vertex to its first.
    const uint32_t from = ring.source[edge];
    const uint32_t to = ring.source[(edge + 1) % ring.source.size()];
    std::string text = "edge " + std::to_string(from + 1) + " (";
    appendPosition(&text, (*ring.read)[from]);
    text += ", ";
    appendPosition(&text, (*ring.read)[to]);
    return text + ")";
}

// The crossing in the input's coordinates: an end of one of the edges as read where it lies
// at one, else the crossing of the two edges as read, which no mapping has rounded.
Point crossingAsRead(const PreparedOperand& rings, const RingCrossing& c, const UnitFrame& frame) {
    Point ends[2][2];
    for (int k = 0; k < 2; ++k) {
        const PreparedRing& ring = rings[c.ring[k]];
        for (int end = 0; end < 2; ++end) {
            const size_t vertex = (c.edge[k] + static_cast<size_t>(end)) % ring.vertices.size();
            if (std::hypot(ring.vertices[vertex].x - c.at.x, ring.vertices[vertex].y - c.at.y) <=
                EPSILON) {
                return (*ring.read)[ring.source[vertex]];
            }
            ends[k][end] = (*ring.read)[ring.source[vertex]];
        }
    }
    auto cross = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // c1 and c2 measure the second edge's ends against the first edge's line. For (0 0, 1 1) and
    // (1 0, 0 1) they are -1 and 1, so t is 0.5 and the point 0.5 0.5.
    const double c1 = cross(ends[0][0], ends[0][1], ends[1][0]);
    const double c2 = cross(ends[0][0], ends[0][1], ends[1][1]);
    // Equal values mean the second edge runs parallel to the first, where t would divide by zero;
    // the unit-frame point is mapped back instead.
    if (c1 == c2) {
        return fromUnit(frame, c.at);
    }
    const double t = c1 / (c1 - c2);
    return {ends[1][0].x + t * (ends[1][1].x - ends[1][0].x),
            ends[1][0].y + t * (ends[1][1].y - ends[1][0].y)};
}

std::string crossingText(const PreparedOperand& rings, const RingCrossing& c,
                         const UnitFrame& frame) {
    const PreparedRing& first = rings[c.ring[0]];
    const PreparedRing& second = rings[c.ring[1]];
    std::string text;
    if (c.ring[0] == c.ring[1]) {
        text = "ring " + std::to_string(first.number) +
               " crosses itself: " + edgeText(first, c.edge[0]) + " and " +
               edgeText(second, c.edge[1]);
    } else {
        text = "ring " + std::to_string(first.number) + " and ring " +
               std::to_string(second.number) + " cross: " + edgeText(first, c.edge[0]) +
               " of ring " + std::to_string(first.number) + " and " + edgeText(second, c.edge[1]) +
               " of ring " + std::to_string(second.number);
    }
    text += " meet at ";
    appendPosition(&text, crossingAsRead(rings, c, frame));
    return text;
}

}  // namespace

bool checkOperand(const PreparedOperand& rings, const UnitFrame& frame, std::string* fault) {
    RingCrossing crossing;
    if (findRingCrossing(rings, &crossing)) {
        *fault = crossingText(rings, crossing, frame);
        return false;
    }
    size_t ring;
    const NestingFault nesting = findNestingFault(rings, &ring);
    if (nesting == NestingFault::None) {
        return true;
    }
    const std::string name = "ring " + std::to_string(rings[ring].number);
    switch (nesting) {
        // outer is an index among the kept rings, so the message looks up that ring's number as
        // read.
        case NestingFault::HoleOutsideItsOuterRing:
            *fault = name + ", a hole, lies outside its outer ring " +
                     std::to_string(rings[static_cast<size_t>(rings[ring].outer)].number);
            break;
        case NestingFault::OuterRingInsideAnother:
            *fault = name + ", an outer ring, lies inside another part's outer ring";
            break;
        default:
            *fault = name + ", a hole, lies inside another hole";
            break;
    }
    return false;
}
