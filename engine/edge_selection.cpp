#include "engine/edge_selection.h"

#include <algorithm>

#include "engine/point_location.h"
#include "engine/x_index.h"
#include "geometry/tolerance.h"

namespace {

// The first stored edge that matches the piece from p to q either way decides, the same
// direction tested first: 1 the piece is stored already, 0 it is not; *opposite is the first
// edge stored the other way round, edgeCount when none comes first. An edge and the piece
// match either way only when their smaller x are within the tolerance of each other (the
// smaller of two values moves no more than they do), so one look through the edges filed
// near the piece's smaller x finds both. A bucket's edges come in index order, so the rest of
// a bucket is passed over from the first edge at or past the one that decides so far.
int storedAlready(const ProgramWork& work, Point p, Point q, uint32_t* opposite) {
    const uint32_t edgeCount = static_cast<uint32_t>(work.edges.size());
    uint32_t same = edgeCount;
    uint32_t reverse = edgeCount;
    visitXNear(work.edgeLeftEnds, std::min(p.x, q.x), [&](uint32_t i) {
        if (i >= same || i >= reverse) {
            return 0;
        }
        const Edge& e = work.edges[i];
        if (samePoint(p.x, p.y, e.x1, e.y1) && samePoint(q.x, q.y, e.x2, e.y2)) {
            same = i;
            return 0;
        }
        if (samePoint(q.x, q.y, e.x1, e.y1) && samePoint(p.x, p.y, e.x2, e.y2)) {
            reverse = i;
            return 0;
        }
        return 1;
    });
    *opposite = reverse;
    return same < edgeCount && same < reverse;
}

}  // namespace

int addEdge(ProgramWork* work, Point p, Point q) {
    const uint32_t edgeCount = static_cast<uint32_t>(work->edges.size());
    uint32_t opposite = edgeCount;
    if (storedAlready(*work, p, q, &opposite)) {
        return 0;
    }
    if (opposite < edgeCount) {
        work->edges[opposite].cancelled = 1;
        return 0;
    }
    work->edges.push_back({p.x, p.y, q.x, q.y, 0, 0});
    addToXIndex(&work->edgeStarts, edgeCount, p.x);
    addToXIndex(&work->edgeLeftEnds, edgeCount, std::min(p.x, q.x));
    return 1;
}

namespace {

// 1 when the ring has a piece, either way round, between the same two points as s and d: a
// node at one of them followed by a node at the other. The nodes at a point are among those
// filed near its x.
int ringHasPiece(const VertexList& ring, const VertexNode& s, const VertexNode& d) {
    auto pieceFrom = [&](const VertexNode& from, const VertexNode& to) {
        int found = 0;
        visitXNear(ring.byX, from.x, [&](uint32_t k) {
            const VertexNode& u = ring.nodes[k];
            const VertexNode& v = ring.nodes[u.next];
            found =
                found || (samePoint(u.x, u.y, from.x, from.y) && samePoint(v.x, v.y, to.x, to.y));
            return !found;
        });
        return found;
    };
    return pieceFrom(s, d) || pieceFrom(d, s);
}

// A piece with both ends on the other boundary is either along it or crosses the other
// polygon's inside or outside as a chord; its midpoint tells which. A piece taken as along
// the other boundary that the other ring does not have shows that the steps disagree.
int pieceIsKept(ProgramWork* work, const VertexNode& s, const VertexNode& d, int16_t keep,
                const PointLocator& otherLocator, const VertexList& otherRing) {
    if (s.location == keep || d.location == keep) {
        return 1;
    }
    if (s.location != 0 || d.location != 0) {
        return 0;
    }
    Point middle = {(s.x + d.x) / 2, (s.y + d.y) / 2};
    if (work->rules.sharedPiecesFromRing) {
        return ringHasPiece(otherRing, s, d) || sideOfBoundary(otherLocator, middle) == keep;
    }
    int c = locatePoint(otherLocator, middle);
    if (c == 0 && !ringHasPiece(otherRing, s, d)) {
        work->unmatchedSharedPiece = true;
    }
    return c == keep || c == 0;
}

}  // namespace

void selectEdges(ProgramWork* work, const VertexList& list, int16_t keep,
                 const PointLocator& otherLocator, const VertexList& otherRing) {
    const VertexNode* nodes = list.nodes.data();
    uint32_t s = 0;
    uint32_t d = nodes[s].next;
    const size_t count = list.nodes.size();
    for (size_t step = 0; step < count; step++) {
        if (pieceIsKept(work, nodes[s], nodes[d], keep, otherLocator, otherRing)) {
            addEdge(work, {nodes[s].x, nodes[s].y}, {nodes[d].x, nodes[d].y});
        }
        s = d;
        d = nodes[s].next;
    }
}
