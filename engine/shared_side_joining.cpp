#include "engine/shared_side_joining.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/box_sweep.h"
#include "engine/edge_selection.h"
#include "engine/meeting_tests.h"

void cutEdgesAtSharedEnds(ProgramWork* work) {
    std::vector<Edge> given;
    for (const Edge& e : work->edges) {
        if (e.cancelled == 0) {
            given.push_back(e);
        }
    }
    // Every edge's box against every end's, within the tolerance: the ends that may lie on it.
    std::vector<Box> edgeBoxes;
    std::vector<Box> endBoxes;
    std::vector<Point> ends;
    for (const Edge& e : given) {
        edgeBoxes.push_back(segmentBox({e.x1, e.y1, e.x2, e.y2}));
        ends.push_back({e.x1, e.y1});
        ends.push_back({e.x2, e.y2});
    }
    for (const Point& p : ends) {
        endBoxes.push_back({p.x, p.x, p.y, p.y});
    }
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    overlappingBoxes(edgeBoxes, endBoxes, 2 * EPSILON, &pairs);
    std::sort(pairs.begin(), pairs.end());
    // The cuts of each edge, by their parameter along it; its own ends are not cuts.
    std::vector<std::vector<std::pair<double, Point>>> cuts(given.size());
    for (const auto& [i, k] : pairs) {
        const Edge& e = given[i];
        const Segment s = {e.x1, e.y1, e.x2, e.y2};
        const Point p = ends[k];
        double t = 0;
        if (samePoint(p.x, p.y, e.x1, e.y1) || samePoint(p.x, p.y, e.x2, e.y2) ||
            !onSegment(p, s, &t, MeetingRule::ByDistance)) {
            continue;
        }
        cuts[i].push_back({t, p});
    }
    // The edge list starts afresh; what the pass saw of its steps' agreement stands.
    const bool unmatched = work->unmatchedSharedPiece;
    startPass(work, work->rules);
    work->unmatchedSharedPiece = unmatched;
    for (size_t i = 0; i < given.size(); i++) {
        std::sort(cuts[i].begin(), cuts[i].end(),
                  [](const auto& p, const auto& q) { return p.first < q.first; });
        Point from = {given[i].x1, given[i].y1};
        for (const auto& [t, p] : cuts[i]) {
            if (!samePoint(p.x, p.y, from.x, from.y)) {
                addEdge(work, from, p);
                from = p;
            }
        }
        addEdge(work, from, {given[i].x2, given[i].y2});
    }
}
