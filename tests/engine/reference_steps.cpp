#include "reference_steps.h"

#include <algorithm>
#include <vector>

#include "engine/component_assembly.h"
#include "engine/vertex_lists.h"
#include "geometry/point_in_polygon.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

int referencePointInPolygon(const Polygon& poly, Point p, PassRules rules) {
    double maxX = 1.0;
    for (int i = 0; i < poly.count; i++) {
        maxX = std::max(maxX, poly.x[i]);
    }
    const Segment ray = {p.x, p.y, maxX > 1.0 ? maxX + 0.1 : 1.1, p.y};
    const int n = poly.count;
    int crossings = 0;
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        const Segment edge = {poly.x[i], poly.y[i], poly.x[j], poly.y[j]};
        double unused;
        if (onSegment(p, edge, &unused, rules.meetings) == 1) {
            return 0;
        }
        if (rules.crossings == CrossingRule::HalfOpen) {
            crossings += halfOpenCrossing(p, edge);
            continue;
        }
        const double lowY = std::min(edge.y1, edge.y2);
        if (clearlyGreater(p.x, std::max(edge.x1, edge.x2)) ||
            clearlyGreater(p.y, std::max(edge.y1, edge.y2)) || clearlyGreater(lowY, p.y)) {
            continue;
        }
        Segment out;
        if (segmentIntersection(&out, ray, edge) == 0) {
            continue;
        }
        if (nearlyEqual(out.y1, lowY) || nearlyEqual(out.y2, lowY)) {
            continue;
        }
        crossings++;
    }
    return crossings % 2 == 1 ? 1 : -1;
}

int referenceSideOfBoundary(const Polygon& poly, Point p) {
    int crossings = 0;
    for (int i = 0; i < poly.count; i++) {
        const int j = (i + 1) % poly.count;
        crossings += halfOpenCrossing(p, {poly.x[i], poly.y[i], poly.x[j], poly.y[j]});
    }
    return crossings % 2 == 1 ? 1 : -1;
}

int referenceAddEdge(ReferenceEdges* edges, Point p, Point q) {
    for (int i = 0; i < edges->count; i++) {
        Edge& e = edges->edge[i];
        if (samePoint(p.x, p.y, e.x1, e.y1) && samePoint(q.x, q.y, e.x2, e.y2)) {
            return 0;
        }
        if (samePoint(q.x, q.y, e.x1, e.y1) && samePoint(p.x, p.y, e.x2, e.y2)) {
            e.cancelled = 1;
            return 0;
        }
    }
    if (edges->count >= MAX_EDGES) {
        return -1;
    }
    edges->edge[edges->count] = {p.x, p.y, q.x, q.y, 0};
    edges->used[edges->count] = 0;
    edges->count++;
    return 1;
}

namespace {

bool ringHasPiece(const VertexNode* ring, int16_t count, const VertexNode& s, const VertexNode& d) {
    for (int k = 0; k < count; k++) {
        const VertexNode& u = ring[k];
        const VertexNode& v = ring[u.next];
        if (samePoint(u.x, u.y, s.x, s.y) && samePoint(v.x, v.y, d.x, d.y)) {
            return true;
        }
        if (samePoint(u.x, u.y, d.x, d.y) && samePoint(v.x, v.y, s.x, s.y)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int referenceSelectEdges(ReferenceEdges* edges, const VertexNode* list, int16_t count, int16_t keep,
                         const Polygon& other, const VertexNode* otherRing, int16_t otherCount,
                         PassRules rules) {
    int s = 0;
    int d = list[s].next;
    for (int step = 0; step < count; step++) {
        const int ls = list[s].location;
        const int ld = list[d].location;
        int offered = ls == keep || ld == keep;
        if (!offered && ls == 0 && ld == 0) {
            const Point m = {(list[s].x + list[d].x) / 2, (list[s].y + list[d].y) / 2};
            if (rules.sharedPiecesFromRing) {
                offered = ringHasPiece(otherRing, otherCount, list[s], list[d]) ||
                          referenceSideOfBoundary(other, m) == keep;
            } else {
                const int c = referencePointInPolygon(other, m, rules);
                offered = c == keep || c == 0;
            }
        }
        if (offered &&
            referenceAddEdge(edges, {list[s].x, list[s].y}, {list[d].x, list[d].y}) < 0) {
            return -1;
        }
        s = d;
        d = list[s].next;
    }
    return 1;
}

int referenceAssembleComponent(ReferenceEdges* edges, Polygon* loop, const char** message) {
    auto isFree = [edges](int i) { return edges->used[i] == 0 && edges->edge[i].cancelled == 0; };
    int first = 0;
    while (first < edges->count && !isFree(first)) {
        first++;
    }
    if (first == edges->count) {
        return 0;
    }
    const int chained = referenceChainLoop(edges, first, loop, message);
    // A loop collapsed to a line is no component: the next one is.
    return chained == 0 ? referenceAssembleComponent(edges, loop, message) : chained;
}

int referenceChainLoop(ReferenceEdges* edges, int first, Polygon* loop, const char** message) {
    auto isFree = [edges](int i) { return edges->used[i] == 0 && edges->edge[i].cancelled == 0; };
    edges->used[first] = 1;
    const Edge& start = edges->edge[first];
    double ex = start.x2;
    double ey = start.y2;
    // Chained in full, cleaned up, then held to the limit.
    std::vector<double> x = {start.x1, ex};
    std::vector<double> y = {start.y1, ey};
    for (;;) {
        int candidate = -1;
        for (int i = first + 1; i < edges->count; i++) {
            const Edge& e = edges->edge[i];
            if (!isFree(i) || !samePoint(e.x1, e.y1, ex, ey)) {
                continue;
            }
            candidate = i;
            if (samePoint(e.x2, e.y2, start.x1, start.y1)) {
                edges->used[i] = 1;
                int n = static_cast<int>(x.size());
                removeCollinearVertices(&n, x.data(), y.data());
                if (n < MIN_VERTICES) {
                    return 0;
                }
                if (n > MAX_VERTICES) {
                    *message = "Too many sides in one component. Press any key to continue";
                    return -1;
                }
                loop->count = static_cast<int16_t>(n);
                std::copy(x.begin(), x.begin() + n, loop->x);
                std::copy(y.begin(), y.begin() + n, loop->y);
                return 1;
            }
        }
        if (candidate < 0) {
            *message = "Computation failed - press any key to continue";
            return -1;
        }
        edges->used[candidate] = 1;
        ex = edges->edge[candidate].x2;
        ey = edges->edge[candidate].y2;
        x.push_back(ex);
        y.push_back(ey);
    }
}

void referenceBuildVertexList(VertexNode* list, int16_t* count, const Polygon& own,
                              const Polygon& other, PassRules rules) {
    for (int i = 0; i < own.count; i++) {
        list[i].x = own.x[i];
        list[i].y = own.y[i];
        list[i].location =
            static_cast<int16_t>(referencePointInPolygon(other, {own.x[i], own.y[i]}, rules));
        list[i].next = static_cast<int16_t>((i + 1) % own.count);
    }
    *count = own.count;
}

// Every node of the list in index order, those off edge start's stretch of the ring passed
// over: node start, the points inserted after it and the next of the polygon's vertices.
int16_t referenceLocateOnEdge(const VertexNode* list, int16_t count, int16_t vertices, Point p,
                              Segment edge, int16_t start, MeetingRule rule) {
    double t = 0.0;
    if (onSegment(p, edge, &t, rule) == 0) {
        return -1;
    }
    bool onStretch[MAX_NODES] = {};
    int16_t k = start;
    onStretch[k] = true;
    do {
        k = list[k].next;
        onStretch[k] = true;
    } while (k >= vertices);
    double best = 0.0;
    int16_t result = start;
    for (k = 0; k < count; k++) {
        double tk = 0.0;
        if (!onStretch[k] || onSegment({list[k].x, list[k].y}, edge, &tk, rule) == 0) {
            continue;
        }
        if (nearlyEqual(tk, t)) {
            return k;
        }
        if (clearlyGreater(tk, best) && clearlyGreater(t, tk)) {
            best = tk;
            result = k;
        }
    }
    return result;
}

int referenceInsertAfter(VertexNode* list, int16_t* count, Point p, int16_t location,
                         int16_t after) {
    for (int16_t k = 0; k < *count; k++) {
        if (samePoint(list[k].x, list[k].y, p.x, p.y)) {
            return 0;
        }
    }
    if (*count >= MAX_NODES) {
        return -1;
    }
    const int16_t n = *count;
    *count = static_cast<int16_t>(n + 1);
    list[n] = {p.x, p.y, location, list[after].next};
    list[after].next = n;
    return 1;
}

namespace {

// The point after node `after`, unless a node at the same point is there: anywhere in the
// list, or under the second pass's rule on edge start's stretch (from node start to the next
// of the polygon's vertices).
int insertOnEdge(VertexNode* list, int16_t* count, int16_t vertices, Point p, int16_t start,
                 int16_t after, PassRules rules) {
    if (!rules.duplicatesOnOwnStretch) {
        return referenceInsertAfter(list, count, p, 0, after);
    }
    for (int16_t k = start;; k = list[k].next) {
        if (samePoint(list[k].x, list[k].y, p.x, p.y)) {
            return 0;
        }
        if (k != start && k < vertices) {
            break;
        }
    }
    if (*count >= MAX_NODES) {
        return -1;
    }
    const int16_t n = (*count)++;
    list[n] = {p.x, p.y, 0, list[after].next};
    list[after].next = n;
    return 1;
}

int insertOne(VertexNode* list, int16_t* count, int16_t vertices, Point p, Segment edge,
              int16_t start, PassRules rules) {
    const int16_t at =
        referenceLocateOnEdge(list, *count, vertices, p, edge, start, rules.meetings);
    if (at < 0) {
        return -1;
    }
    return insertOnEdge(list, count, vertices, p, start, at, rules) < 0 ? -1 : 1;
}

int insertBoth(VertexNode* list, int16_t* count, int16_t vertices, Point p1, Point p2, Segment edge,
               int16_t start, PassRules rules) {
    double t1 = 0.0;
    double t2 = 0.0;
    onSegment(p1, edge, &t1, rules.meetings);
    onSegment(p2, edge, &t2, rules.meetings);
    const Point first = clearlyGreater(t2, t1) ? p1 : p2;
    const Point second = clearlyGreater(t2, t1) ? p2 : p1;
    int16_t at = referenceLocateOnEdge(list, *count, vertices, first, edge, start, rules.meetings);
    if (at < 0) {
        return -1;
    }
    if (samePoint(list[at].x, list[at].y, first.x, first.y)) {
        return insertOnEdge(list, count, vertices, second, start, at, rules) < 0 ? -1 : 1;
    }
    const int inserted = insertOnEdge(list, count, vertices, first, start, at, rules);
    if (inserted < 0) {
        return -1;
    }
    at = static_cast<int16_t>(*count - 1);
    if (inserted == 0) {
        at = referenceLocateOnEdge(list, *count, vertices, second, edge, start, rules.meetings);
        if (at < 0) {
            return -1;
        }
    }
    return insertOnEdge(list, count, vertices, second, start, at, rules) < 0 ? -1 : 1;
}

}  // namespace

int referenceInsertIntersections(VertexNode* listA, int16_t* countA, const Polygon& a,
                                 VertexNode* listB, int16_t* countB, const Polygon& b,
                                 PassRules rules) {
    for (int16_t i = 0; i < a.count; i++) {
        const int i2 = (i + 1) % a.count;
        const Segment ea = {listA[i].x, listA[i].y, listA[i2].x, listA[i2].y};
        for (int16_t j = 0; j < b.count; j++) {
            const int j2 = (j + 1) % b.count;
            const Segment eb = {listB[j].x, listB[j].y, listB[j2].x, listB[j2].y};
            Segment meeting;
            const int kind = segmentsMeet(&meeting, ea, eb, rules.meetings);
            int status = 1;
            if (kind == 1) {
                const Point p = segmentStart(meeting);
                status = insertOne(listA, countA, a.count, p, ea, i, rules);
                if (status > 0) {
                    status = insertOne(listB, countB, b.count, p, eb, j, rules);
                }
            } else if (kind == 2) {
                const Point p1 = segmentStart(meeting);
                const Point p2 = segmentEnd(meeting);
                status = insertBoth(listA, countA, a.count, p1, p2, ea, i, rules);
                if (status > 0) {
                    status = insertBoth(listB, countB, b.count, p1, p2, eb, j, rules);
                }
            }
            if (status < 0) {
                return -1;
            }
        }
    }
    return 1;
}
