/*
 * Makes two operands touch where they nearly do, rewriting their vertices in place. Ring links and
 * edge boxes are derived from each operand, and a sweep over the boxes lists the near edges of
 * each edge. A vertex then looks in a grid of the other operand's vertices, and failing that along
 * the near edges. The second round works on B as already moved, so everything derived from B's
 * positions is rebuilt in between.
 */
#include "engine/unbound_snapping.h"

#include <algorithm>
#include <cmath>

#include "engine/box_sweep.h"
#include "engine/snapping.h"

namespace {

// A vertex this close to where it would go is there already.
constexpr double PLACED_DISTANCE = 1e-12;

// Holds for the positions it was built from: moving a vertex leaves next valid but makes the boxes
// of its two edges stale.
struct RingEdges {
    std::vector<uint32_t> next;  // the vertex after each along its ring
    std::vector<Box> boxes;      // each edge's box (edge i from vertex i to next[i])
};

void ringEdges(const OperandWork& w, RingEdges* edges) {
    const size_t n = w.vertices.size();
    edges->next.resize(n);
    edges->boxes.resize(n);
    // The last entry of ringFirst only closes the last ring. With ringFirst {0, 4, 7}, next[3] is
    // 0 and next[6] is 4.
    for (size_t r = 0; r + 1 < w.ringFirst.size(); r++) {
        for (uint32_t v = w.ringFirst[r]; v < w.ringFirst[r + 1]; v++) {
            edges->next[v] = v + 1 < w.ringFirst[r + 1] ? v + 1 : w.ringFirst[r];
        }
    }
    for (size_t i = 0; i < n; i++) {
        const Point& p = w.vertices[i];
        const Point& q = w.vertices[edges->next[i]];
        edges->boxes[i] = segmentBox({p.x, p.y, q.x, q.y});
    }
}

// Moves the vertices of `moving` that lie close to `target`: onto a vertex of it first, else
// onto a side. `candidates` lists for each edge of moving the edges of target near it.
void snapOnto(OperandWork* moving, const RingEdges& movingEdges, const OperandWork& target,
              const RingEdges& targetEdges, const std::vector<std::vector<uint32_t>>& candidates,
              double vertexReach, double sideReach) {
    PointGrid targetVertices;
    targetVertices.reset(target.vertices.size());
    for (const Point& p : target.vertices) {
        targetVertices.add(p);
    }
    // Inverts next, since v - 1 is wrong at a ring's first vertex: in a ring of vertices 4 to 6,
    // previous[4] is 6.
    std::vector<uint32_t> previous(moving->vertices.size());
    for (uint32_t v = 0; v < previous.size(); v++) {
        previous[movingEdges.next[v]] = v;
    }
    const std::vector<Point> given = moving->vertices;
    for (uint32_t v = 0; v < given.size(); v++) {
        const Point p = given[v];
        Point to = p;
        double best = vertexReach;
        targetVertices.visitWithin(p, vertexReach, [&](uint32_t k) {
            const double d = std::hypot(target.vertices[k].x - p.x, target.vertices[k].y - p.y);
            if (d <= best) {
                best = d;
                to = target.vertices[k];
            }
            return true;
        });
        // An unchanged best means no vertex was nearer than the reach. Both edges that meet at v
        // are asked, as a side near v may be listed under either.
        if (best == vertexReach) {
            best = sideReach;
            for (const uint32_t edge : {v, previous[v]}) {
                for (const uint32_t k : candidates[edge]) {
                    const Point s = target.vertices[k];
                    const Point e = target.vertices[targetEdges.next[k]];
                    const double dx = e.x - s.x;
                    const double dy = e.y - s.y;
                    const double lengthSquared = dx * dx + dy * dy;
                    if (lengthSquared == 0) {
                        continue;
                    }
                    const double t = ((p.x - s.x) * dx + (p.y - s.y) * dy) / lengthSquared;
                    // Beyond the side's ends the nearest point is an end, which the vertex search
                    // has covered. For a side from (0, 0) to (10, 0) and p (4, 0.001), t is 40 /
                    // 100 = 0.4 and the foot (4, 0).
                    if (t < 0 || t > 1) {
                        continue;
                    }
                    Point foot = {s.x + t * dx, s.y + t * dy};
                    const double d = std::hypot(foot.x - p.x, foot.y - p.y);
                    if (d >= best) {
                        continue;
                    }
                    // Sides compete by distance to the foot itself, taken before the foot may
                    // shift to an end.
                    best = d;
                    for (const Point end : {s, e}) {
                        if (std::hypot(foot.x - end.x, foot.y - end.y) <= vertexReach) {
                            foot = end;
                        }
                    }
                    to = foot;
                }
            }
        }
        if (std::hypot(to.x - p.x, to.y - p.y) > PLACED_DISTANCE) {
            moving->vertices[v] = to;
        }
    }
}

// For each edge of first, the edges of second whose boxes come within margin of it.
void nearEdges(const RingEdges& first, const RingEdges& second, double margin,
               std::vector<std::pair<uint32_t, uint32_t>>* pairs,
               std::vector<std::vector<uint32_t>>* ofFirst,
               std::vector<std::vector<uint32_t>>* ofSecond) {
    pairs->clear();
    overlappingBoxes(first.boxes, second.boxes, margin, pairs);
    // Sized by edge count, so an edge with no neighbour has an empty list. The pair (2, 5) puts 5
    // in list 2 of first and 2 in list 5 of second.
    ofFirst->assign(first.boxes.size(), {});
    ofSecond->assign(second.boxes.size(), {});
    for (const auto& [i, j] : *pairs) {
        (*ofFirst)[i].push_back(j);
        (*ofSecond)[j].push_back(i);
    }
}

}  // namespace

void snapOperands(OperandWork* a, OperandWork* b, double widening,
                  std::vector<std::pair<uint32_t, uint32_t>>* pairs) {
    const double vertexReach = VERTEX_SNAP_DISTANCE * widening;
    const double sideReach = SIDE_SNAP_DISTANCE * widening;
    RingEdges edgesA;
    RingEdges edgesB;
    ringEdges(*a, &edgesA);
    ringEdges(*b, &edgesB);
    std::vector<std::vector<uint32_t>> nearA;
    std::vector<std::vector<uint32_t>> nearB;
    nearEdges(edgesA, edgesB, 2 * std::max(vertexReach, sideReach), pairs, &nearA, &nearB);
    snapOnto(b, edgesB, *a, edgesA, nearB, vertexReach, sideReach);
    ringEdges(*b, &edgesB);
    // The caller is left with these pairs, taken before A moves. A vertex moves at most
    // hypot(sideReach, vertexReach), about 1.42 times the larger reach, so the margin of twice
    // that reach still takes in edges brought together by the move.
    nearEdges(edgesA, edgesB, 2 * std::max(vertexReach, sideReach), pairs, &nearA, &nearB);
    snapOnto(a, edgesA, *b, edgesB, nearA, vertexReach, sideReach);
}
