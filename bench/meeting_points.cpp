/*
 * Sweeps the edges of both rings by ascending low x, keeping one list per ring of edges that may
 * still reach the sweep. A new edge is tested against the other ring's list only, so a pair is met
 * once, when its later edge arrives.
 */
#include "meeting_points.h"

#include <algorithm>
#include <vector>

namespace {

struct Edge {
    Point p;
    Point q;
    double xLow, xHigh, yLow, yHigh;
    bool ofA;
};

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool crosses(const Edge& e, const Edge& f) {
    if (e.yHigh < f.yLow || f.yHigh < e.yLow) {
        return false;
    }
    const double d1 = cross(e.p, e.q, f.p);
    const double d2 = cross(e.p, e.q, f.q);
    const double d3 = cross(f.p, f.q, e.p);
    const double d4 = cross(f.p, f.q, e.q);
    // An end lying on the other edge's line gives zero, which fails the strict tests, so a touch
    // adds nothing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

void addEdges(const std::vector<Point>& ring, bool ofA, std::vector<Edge>* edges) {
    for (size_t i = 0; i < ring.size(); i++) {
        const Point p = ring[i];
        const Point q = ring[(i + 1) % ring.size()];
        edges->push_back({p, q, std::min(p.x, q.x), std::max(p.x, q.x), std::min(p.y, q.y),
                          std::max(p.y, q.y), ofA});
    }
}

}  // namespace

int64_t meetingPoints(const LargePair& pair) {
    std::vector<Edge> edges;
    addEdges(pair.a, true, &edges);
    addEdges(pair.b, false, &edges);
    std::sort(edges.begin(), edges.end(),
              [](const Edge& e, const Edge& f) { return e.xLow < f.xLow; });
    // The edges of each ring whose stretch of x still reaches the sweep.
    std::vector<const Edge*> open[2];
    int64_t count = 0;
    for (const Edge& e : edges) {
        std::vector<const Edge*>& others = open[e.ofA ? 1 : 0];
        for (size_t i = 0; i < others.size();) {
            // Later edges start no further left, so an edge that ends before this one can be
            // dropped for good. The last entry fills its slot, and i stays put to examine it.
            if (others[i]->xHigh < e.xLow) {
                others[i] = others.back();
                others.pop_back();
                continue;
            }
            count += crosses(e, *others[i]);
            i++;
        }
        open[e.ofA ? 0 : 1].push_back(&e);
    }
    return count;
}
