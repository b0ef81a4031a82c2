/*
 * Computes each step of a polygon operation by plain scans over all edges or nodes, giving tests
 * something to compare the engine's steps with. The steps build on each other: a vertex list is
 * built for each polygon, the intersections are inserted into both lists, the kept edges of A and
 * then of B go into one ReferenceEdges, and components are chained from it until none is left.
 * Nothing is held outside the arguments; the used and cancelled flags on the edges carry the state
 * from one assembly call to the next. PassRules selects how crossings, meetings, duplicates and
 * shared pieces are judged.
 */
#include "reference_steps.h"

#include <algorithm>
#include <vector>

#include "engine/component_assembly.h"
#include "engine/vertex_lists.h"
#include "geometry/point_in_polygon.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

// Returns 0 on the boundary, 1 inside and -1 outside, by counting the edges crossed by a ray
// running right from p. A polygon without vertices gives -1, since no edge is ever looked at.
int referencePointInPolygon(const Polygon& poly, Point p, PassRules rules) {
    double maxX = 1.0;
    for (int i = 0; i < poly.count; i++) {
        maxX = std::max(maxX, poly.x[i]);
    }
    // The ray must end to the right of every vertex or crossings would be missed: at 1.1 for a
    // polygon within the unit square, at 3.1 if its largest x is 3.
    const Segment ray = {p.x, p.y, maxX > 1.0 ? maxX + 0.1 : 1.1, p.y};
    const int n = poly.count;
    int crossings = 0;
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        const Segment edge = {poly.x[i], poly.y[i], poly.x[j], poly.y[j]};
        double unused;
        // Tested on every edge before anything is counted for it, so a boundary point gives 0
        // whatever the count has reached by then.
        if (onSegment(p, edge, &unused, rules.meetings) == 1) {
            return 0;
        }
        if (rules.crossings == CrossingRule::HalfOpen) {
            crossings += halfOpenCrossing(p, edge);
            continue;
        }
        // Edges clearly to the left of the point, below it or above it cannot meet the ray.
        const double lowY = std::min(edge.y1, edge.y2);
        if (clearlyGreater(p.x, std::max(edge.x1, edge.x2)) ||
            clearlyGreater(p.y, std::max(edge.y1, edge.y2)) || clearlyGreater(lowY, p.y)) {
            continue;
        }
        Segment out;
        if (segmentIntersection(&out, ray, edge) == 0) {
            continue;
        }
        // A meeting at an edge's lower end is not counted. Where the ray runs through a vertex,
        // two edges going up from it add 0, two going down add 2 and one of each adds 1, so the
        // parity stays right. A horizontal edge along the ray adds nothing.
        if (nearlyEqual(out.y1, lowY) || nearlyEqual(out.y2, lowY)) {
            continue;
        }
        crossings++;
    }
    return crossings % 2 == 1 ? 1 : -1;
}

// Has no boundary test, so the answer is 1 or -1 and never 0, even for a point on an edge.
int referenceSideOfBoundary(const Polygon& poly, Point p) {
    int crossings = 0;
    for (int i = 0; i < poly.count; i++) {
        const int j = (i + 1) % poly.count;
        crossings += halfOpenCrossing(p, {poly.x[i], poly.y[i], poly.x[j], poly.y[j]});
    }
    return crossings % 2 == 1 ? 1 : -1;
}

// Returns 1 only when the edge is stored. A repeat in the same direction is dropped; one in the
// opposite direction cancels the stored edge and is not stored itself. If A offers (0.5, 0.2) to
// (0.5, 0.5) and B offers the way back, the shared side vanishes from the result.
int referenceAddEdge(ReferenceEdges* edges, Point p, Point q) {
    for (Edge& e : edges->edges) {
        if (samePoint(p.x, p.y, e.x1, e.y1) && samePoint(q.x, q.y, e.x2, e.y2)) {
            return 0;
        }
        if (samePoint(q.x, q.y, e.x1, e.y1) && samePoint(p.x, p.y, e.x2, e.y2)) {
            // The edge stays in the list, so indices do not shift and a further copy of it is
            // still recognised and dropped.
            e.cancelled = 1;
            return 0;
        }
    }
    edges->edges.push_back({p.x, p.y, q.x, q.y, 0, 0});
    return 1;
}

namespace {

// Whether the ring has a direct link between the two points, in either direction. Neighbours are
// found through next, because inserted nodes sit at the end of the array and not beside their
// neighbours.
bool ringHasPiece(const VertexList& ring, const VertexNode& s, const VertexNode& d) {
    for (const VertexNode& u : ring.nodes) {
        const VertexNode& v = ring.nodes[u.next];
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

// Walks the ring once from node 0, so the list must not be empty. A piece with an end on the kept
// side is offered at once: in a union (keep -1), a piece from an outside vertex to a crossing has
// locations -1 and 0 and is taken.
void referenceSelectEdges(ReferenceEdges* edges, const VertexList& list, int16_t keep,
                          const Polygon& other, const VertexList& otherRing, PassRules rules) {
    uint32_t s = 0;
    uint32_t d = list.nodes[s].next;
    for (size_t step = 0; step < list.nodes.size(); step++) {
        const VertexNode& from = list.nodes[s];
        const VertexNode& to = list.nodes[d];
        const int ls = from.location;
        const int ld = to.location;
        int offered = ls == keep || ld == keep;
        if (!offered && ls == 0 && ld == 0) {
            // With both ends on the other boundary the piece may run inside, outside or along it,
            // which the ends cannot tell; its midpoint decides.
            const Point m = {(from.x + to.x) / 2, (from.y + to.y) / 2};
            if (rules.sharedPiecesFromRing) {
                offered =
                    ringHasPiece(otherRing, from, to) || referenceSideOfBoundary(other, m) == keep;
            } else {
                const int c = referencePointInPolygon(other, m, rules);
                // A midpoint on the boundary means a shared piece. It is offered from both lists,
                // and referenceAddEdge then keeps one copy or cancels the pair, depending on the
                // directions.
                offered = c == keep || c == 0;
            }
        }
        if (offered) {
            referenceAddEdge(edges, {from.x, from.y}, {to.x, to.y});
        }
        s = d;
        d = list.nodes[s].next;
    }
}

// Returns 1 with a component in loop, 0 when no free edge is left and -1 with the reason in
// failure.
int referenceAssembleComponent(ReferenceEdges* edges, Polygon* loop, Outcome* failure) {
    auto isFree = [edges](size_t i) {
        return edges->edges[i].used == 0 && edges->edges[i].cancelled == 0;
    };
    size_t first = 0;
    while (first < edges->edges.size() && !isFree(first)) {
        first++;
    }
    if (first == edges->edges.size()) {
        return 0;
    }
    const int chained = referenceChainLoop(edges, first, loop, failure);
    // A loop collapsed to a line is no component: the next one is.
    return chained == 0 ? referenceAssembleComponent(edges, loop, failure) : chained;
}

// Follows edges from end to start until one returns to the first edge's start. Edges before first
// are not searched, so first has to be the lowest free index.
int referenceChainLoop(ReferenceEdges* edges, size_t first, Polygon* loop, Outcome* failure) {
    std::vector<Edge>& list = edges->edges;
    auto isFree = [&list](size_t i) { return list[i].used == 0 && list[i].cancelled == 0; };
    list[first].used = 1;
    const Edge start = list[first];
    double ex = start.x2;
    double ey = start.y2;
    // Chained in full, cleaned up, then held to the limit.
    std::vector<double> x = {start.x1, ex};
    std::vector<double> y = {start.y1, ey};
    for (;;) {
        int64_t candidate = -1;
        for (size_t i = first + 1; i < list.size(); i++) {
            const Edge& e = list[i];
            if (!isFree(i) || !samePoint(e.x1, e.y1, ex, ey)) {
                continue;
            }
            // Later matches overwrite earlier ones, so the last free edge starting here is
            // followed, unless one that closes the loop turns up first. Where two outlines touch
            // at a corner, this leads from A's edge into B's and back again later.
            candidate = static_cast<int64_t>(i);
            if (samePoint(e.x2, e.y2, start.x1, start.y1)) {
                list[i].used = 1;
                int n = static_cast<int>(x.size());
                removeCollinearVertices(&n, x.data(), y.data());
                // Too few vertices left means the loop encloses nothing. The 0 tells the caller to
                // go on to the next loop.
                if (n < MIN_VERTICES) {
                    return 0;
                }
                // Must come before the copy, since loop has room for MAX_VERTICES only.
                if (n > MAX_VERTICES) {
                    *failure = Outcome::TooManySides;
                    return -1;
                }
                loop->count = static_cast<int16_t>(n);
                std::copy(x.begin(), x.begin() + n, loop->x);
                std::copy(y.begin(), y.begin() + n, loop->y);
                return 1;
            }
        }
        if (candidate < 0) {
            *failure = Outcome::LoopNotClosed;
            return -1;
        }
        Edge& next = list[static_cast<size_t>(candidate)];
        next.used = 1;
        ex = next.x2;
        ey = next.y2;
        x.push_back(ex);
        y.push_back(ey);
    }
}

void referenceBuildVertexList(VertexList* list, const Polygon& own, const Polygon& other,
                              PassRules rules) {
    const uint32_t n = static_cast<uint32_t>(own.count);
    list->nodes.resize(n);
    for (uint32_t i = 0; i < n; i++) {
        list->nodes[i] = {
            own.x[i], own.y[i],
            static_cast<int16_t>(referencePointInPolygon(other, {own.x[i], own.y[i]}, rules)),
            (i + 1) % n};
    }
    // Nodes below this index are the polygon's own vertices, and those from it upwards are
    // inserted points. The walks along an edge rely on this to know where the edge ends.
    list->vertices = n;
}

// Every node of the list in index order, those off edge start's stretch of the ring passed
// over: node start, the points inserted after it and the next of the polygon's vertices.
int64_t referenceLocateOnEdge(const VertexList& list, Point p, Segment edge, uint32_t start,
                              MeetingRule rule) {
    // Returns -1 if p is not on the edge, otherwise the node p coincides with or the one it should
    // follow.
    double t = 0.0;
    if (onSegment(p, edge, &t, rule) == 0) {
        return -1;
    }
    std::vector<bool> onStretch(list.nodes.size(), false);
    uint32_t k = start;
    onStretch[k] = true;
    do {
        k = list.nodes[k].next;
        onStretch[k] = true;
    } while (k >= list.vertices);
    // Start is the answer when no inserted point lies before p. With inserted points at 0.3 and
    // 0.7 and p at 0.5, the node at 0.3 is returned.
    double best = 0.0;
    uint32_t result = start;
    for (k = 0; k < list.nodes.size(); k++) {
        double tk = 0.0;
        if (!onStretch[k] || onSegment({list.nodes[k].x, list.nodes[k].y}, edge, &tk, rule) == 0) {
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

namespace {

// The new node goes to the end of the array and only the links change, so existing indices stay
// valid. Appending to four vertices after node 1 gives node 4 with next 2, and node 1 then points
// to 4.
void append(VertexList* list, Point p, int16_t location, uint32_t after) {
    const uint32_t n = static_cast<uint32_t>(list->nodes.size());
    list->nodes.push_back({p.x, p.y, location, list->nodes[after].next});
    list->nodes[after].next = n;
}

}  // namespace

// Returns 0 and leaves the list unchanged if a node anywhere in it is already at this point.
int referenceInsertAfter(VertexList* list, Point p, int16_t location, uint32_t after) {
    for (const VertexNode& node : list->nodes) {
        if (samePoint(node.x, node.y, p.x, p.y)) {
            return 0;
        }
    }
    append(list, p, location, after);
    return 1;
}

namespace {

// The point after node `after`, unless a node at the same point is there: anywhere in the
// list, or under the second pass's rule on edge start's stretch (from node start to the next
// of the polygon's vertices).
int insertOnEdge(VertexList* list, Point p, uint32_t start, uint32_t after, PassRules rules) {
    if (!rules.duplicatesOnOwnStretch) {
        return referenceInsertAfter(list, p, 0, after);
    }
    for (uint32_t k = start;; k = list->nodes[k].next) {
        if (samePoint(list->nodes[k].x, list->nodes[k].y, p.x, p.y)) {
            return 0;
        }
        // Comes after the comparison so that the vertex ending the stretch is checked too. Start
        // is itself a polygon vertex and must not stop the walk.
        if (k != start && k < list->vertices) {
            break;
        }
    }
    append(list, p, 0, after);
    return 1;
}

// A point that already has a node still counts as success; -1 means only that the point was not
// found on the edge.
int insertOne(VertexList* list, Point p, Segment edge, uint32_t start, PassRules rules) {
    const int64_t at = referenceLocateOnEdge(*list, p, edge, start, rules.meetings);
    if (at < 0) {
        return -1;
    }
    insertOnEdge(list, p, start, static_cast<uint32_t>(at), rules);
    return 1;
}

int insertBoth(VertexList* list, Point p1, Point p2, Segment edge, uint32_t start,
               PassRules rules) {
    double t1 = 0.0;
    double t2 = 0.0;
    onSegment(p1, edge, &t1, rules.meetings);
    onSegment(p2, edge, &t2, rules.meetings);
    // Puts the points in the order of the edge's direction: with p1 at 0.7 and p2 at 0.2, p2 goes
    // in first. Otherwise the ring would run back on itself.
    const Point first = clearlyGreater(t2, t1) ? p1 : p2;
    const Point second = clearlyGreater(t2, t1) ? p2 : p1;
    int64_t at = referenceLocateOnEdge(*list, first, edge, start, rules.meetings);
    if (at < 0) {
        return -1;
    }
    const VertexNode& found = list->nodes[static_cast<size_t>(at)];
    if (samePoint(found.x, found.y, first.x, first.y)) {
        insertOnEdge(list, second, start, static_cast<uint32_t>(at), rules);
        return 1;
    }
    const int inserted = insertOnEdge(list, first, start, static_cast<uint32_t>(at), rules);
    // If the first point was inserted, it is the last element of the array and the second belongs
    // directly after it. If a node elsewhere kept it out, the place for the second is looked up
    // again.
    at = static_cast<int64_t>(list->nodes.size()) - 1;
    if (inserted == 0) {
        at = referenceLocateOnEdge(*list, second, edge, start, rules.meetings);
        if (at < 0) {
            return -1;
        }
    }
    insertOnEdge(list, second, start, static_cast<uint32_t>(at), rules);
    return 1;
}

// Gives the polygon's whole edge by vertex index and not through next, so points already inserted
// on it do not shorten it.
Segment edgeOf(const VertexList& list, uint32_t i) {
    const VertexNode& from = list.nodes[i];
    const VertexNode& to = list.nodes[(i + 1) % list.vertices];
    return {from.x, from.y, to.x, to.y};
}

}  // namespace

// Tries every edge of A against every edge of B. The loop order is part of the result, since it
// fixes the indices of inserted nodes. A -1 stops at once and leaves both lists as far as they
// were filled.
int referenceInsertIntersections(VertexList* listA, const Polygon& a, VertexList* listB,
                                 const Polygon& b, PassRules rules) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(a.count); i++) {
        const Segment ea = edgeOf(*listA, i);
        for (uint32_t j = 0; j < static_cast<uint32_t>(b.count); j++) {
            const Segment eb = edgeOf(*listB, j);
            Segment meeting;
            const int kind = segmentsMeet(&meeting, ea, eb, rules.meetings);
            int status = 1;
            if (kind == 1) {
                const Point p = segmentStart(meeting);
                status = insertOne(listA, p, ea, i, rules);
                if (status > 0) {
                    status = insertOne(listB, p, eb, j, rules);
                }
            } else if (kind == 2) {
                const Point p1 = segmentStart(meeting);
                const Point p2 = segmentEnd(meeting);
                status = insertBoth(listA, p1, p2, ea, i, rules);
                if (status > 0) {
                    status = insertBoth(listB, p1, p2, eb, j, rules);
                }
            }
            if (status < 0) {
                return -1;
            }
        }
    }
    return 1;
}
