#include "engine/edge_selection.h"

#include "engine/failure_messages.h"
#include "engine/point_location.h"
#include "engine/report.h"
#include "geometry/tolerance.h"

int addEdge(Point p, Point q) {
    for (uint16_t i = 0; i < edgeCount; i++) {
        Edge& e = edgeList[i];
        if (samePoint(p.x, p.y, e.x1, e.y1) && samePoint(q.x, q.y, e.x2, e.y2)) {
            return 0;
        }
        if (samePoint(q.x, q.y, e.x1, e.y1) && samePoint(p.x, p.y, e.x2, e.y2)) {
            e.cancelled = 1;
            return 0;
        }
    }
    if (edgeCount >= MAX_EDGES) {
        reportFailure(COMPUTATION_FAILED_MESSAGE, ReportPlace::MessageLine);
        return -1;
    }
    edgeList[edgeCount] = {p.x, p.y, q.x, q.y, 0};
    edgeCount++;
    return 1;
}

// A piece with both ends on the other boundary is either along it or crosses the other
// polygon's inside or outside as a chord; its midpoint tells which.
static PointLocator otherLocator;

static int pieceIsKept(const VertexNode& s, const VertexNode& d, int16_t keep,
                       const Polygon& other) {
    if (s.location == keep || d.location == keep) {
        return 1;
    }
    if (s.location != 0 || d.location != 0) {
        return 0;
    }
    Point middle = {(s.x + d.x) / 2, (s.y + d.y) / 2};
    int c = locatePoint(other, otherLocator, middle);
    return c == keep || c == 0;
}

int selectEdges(const VertexNode* list, int16_t count, int16_t keep, const Polygon& other) {
    prepareLocator(other, &otherLocator);
    int16_t s = 0;
    int16_t d = list[s].next;
    for (int16_t step = 0; step < count; step++) {
        if (pieceIsKept(list[s], list[d], keep, other) &&
            addEdge({list[s].x, list[s].y}, {list[d].x, list[d].y}) < 0) {
            return -1;
        }
        s = d;
        d = list[s].next;
    }
    return 1;
}
