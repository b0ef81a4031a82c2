#include "engine/edge_selection.h"

#include <algorithm>

#include "engine/engine_state.h"
#include "engine/failure_messages.h"
#include "engine/point_location.h"
#include "engine/report.h"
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
int storedAlready(Point p, Point q, int* opposite) {
    int same = edgeCount;
    int reverse = edgeCount;
    visitXNear(engineState.storedLeftEnds, std::min(p.x, q.x), [&](int i) {
        if (i >= same || i >= reverse) {
            return 0;
        }
        const Edge& e = edgeList[i];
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

int addEdge(Point p, Point q) {
    int opposite = edgeCount;
    if (storedAlready(p, q, &opposite)) {
        return 0;
    }
    if (opposite < edgeCount) {
        edgeList[opposite].cancelled = 1;
        return 0;
    }
    if (edgeCount >= MAX_EDGES) {
        reportFailure(COMPUTATION_FAILED_MESSAGE, ReportPlace::MessageLine);
        return -1;
    }
    edgeList[edgeCount] = {p.x, p.y, q.x, q.y, 0};
    addToXIndex(&engineState.storedStarts, edgeCount, p.x);
    addToXIndex(&engineState.storedLeftEnds, edgeCount, std::min(p.x, q.x));
    edgeCount++;
    return 1;
}

namespace {

// 1 when the ring has a piece, either way round, between the same two points as s and d: a
// node at one of them followed by a node at the other. The nodes at a point are among those
// filed near its x.
int ringHasPiece(const VertexNode* ring, const NodeIndex& nodes, const VertexNode& s,
                 const VertexNode& d) {
    auto pieceFrom = [&](const VertexNode& from, const VertexNode& to) {
        int found = 0;
        visitXNear(nodes, from.x, [&](int k) {
            const VertexNode& u = ring[k];
            const VertexNode& v = ring[u.next];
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
int pieceIsKept(const VertexNode& s, const VertexNode& d, int16_t keep,
                const PointLocator& otherLocator, const VertexNode* otherRing,
                const NodeIndex& otherNodes) {
    if (s.location == keep || d.location == keep) {
        return 1;
    }
    if (s.location != 0 || d.location != 0) {
        return 0;
    }
    Point middle = {(s.x + d.x) / 2, (s.y + d.y) / 2};
    if (engineState.rules.sharedPiecesFromRing) {
        return ringHasPiece(otherRing, otherNodes, s, d) ||
               sideOfBoundary(otherLocator, middle) == keep;
    }
    int c = locatePoint(otherLocator, middle);
    if (c == 0 && !ringHasPiece(otherRing, otherNodes, s, d)) {
        engineState.unmatchedSharedPiece = 1;
    }
    return c == keep || c == 0;
}

}  // namespace

int selectEdges(const VertexNode* list, int16_t count, int16_t keep,
                const PointLocator& otherLocator, const VertexNode* otherRing,
                const NodeIndex& otherNodes) {
    int16_t s = 0;
    int16_t d = list[s].next;
    for (int16_t step = 0; step < count; step++) {
        if (pieceIsKept(list[s], list[d], keep, otherLocator, otherRing, otherNodes) &&
            addEdge({list[s].x, list[s].y}, {list[d].x, list[d].y}) < 0) {
            return -1;
        }
        s = d;
        d = list[s].next;
    }
    return 1;
}
