// Placing points on an edge, and inserting them, against the scans of the whole list in index
// order: the same node for points clustered within a tolerance or two of each other along
// the edge, on steep, short, zero-length and far-out edges, with neighbouring edges' points
// near by; the same insertions and the same list for points clustered round the edges of the
// stretches of x by which nodes are filed.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "adversarial_inputs.h"
#include "engine/vertex_lists.h"
#include "engine/x_index.h"
#include "engine_test_support.h"
#include "reference_steps.h"

namespace {

Point nearEdge(Random* random, const Segment& edge, double t) {
    return {edge.x1 + t * (edge.x2 - edge.x1) + nearOffset(random) * 0.5,
            edge.y1 + t * (edge.y2 - edge.y1) + nearOffset(random) * 0.5};
}

// Under either pass's rules, alternately.
TEST(LocateOnEdgeEquivalence, FindsTheNodeThePlainScanFinds) {
    Random random = {99};
    const auto work = std::make_unique<ProgramWork>();
    int placed = 0;
    for (int run = 0; run < 3000; run++) {
        work->rules = run % 2 == 0 ? FIRST_PASS_RULES : SECOND_PASS_RULES;
        const MeetingRule rule = work->rules.meetings;
        Polygon poly = adversarialPolygon(&random, 12);
        if (run % 3 == 1) {
            // The closing edge of zero length, or within the tolerance of it: its end, node 0,
            // comes before its start in index order.
            const double apart = run / 3 % 4 < 2 ? 0.0 : 5e-8;
            poly.x[poly.count - 1] = poly.x[0] + apart;
            poly.y[poly.count - 1] = poly.y[0] - apart;
        }
        VertexList& list = work->listA;
        referenceBuildVertexList(&list, poly, poly, FIRST_PASS_RULES);
        const int vertices = poly.count;
        auto edgeOf = [&](int i) {
            const VertexNode& from = list.nodes[static_cast<size_t>(i)];
            const VertexNode& to = list.nodes[static_cast<size_t>((i + 1) % vertices)];
            return Segment{from.x, from.y, to.x, to.y};
        };
        // Points clustered round a few parameters on some edges.
        const int inserts = random.below(40);
        for (int n = 0; n < inserts; n++) {
            const int i = random.below(vertices);
            const double t = random.below(5) * 0.25 + nearOffset(&random);
            const Point p = nearEdge(&random, edgeOf(i), t);
            const uint32_t start = static_cast<uint32_t>(i);
            const int64_t at = referenceLocateOnEdge(list, p, edgeOf(i), start, rule);
            if (at >= 0) {
                referenceInsertAfter(&list, p, 0, static_cast<uint32_t>(at));
            }
        }
        for (int q = 0; q < 30; q++) {
            const int i = random.below(vertices);
            const Point p =
                nearEdge(&random, edgeOf(i), random.below(5) * 0.25 + nearOffset(&random));
            const uint32_t start = static_cast<uint32_t>(i);
            const int64_t expected = referenceLocateOnEdge(list, p, edgeOf(i), start, rule);
            work->failure = Outcome::Result;
            ASSERT_EQ(locateOnEdge(work.get(), list, p, edgeOf(i), start), expected)
                << "run " << run << " edge " << i << " (" << p.x << ", " << p.y << ")";
            ASSERT_EQ(work->failure, expected < 0 ? Outcome::PointNotPlaced : Outcome::Result);
            placed += expected >= vertices;
        }
    }
    // Inserted nodes, not only the edge's start, are found often.
    EXPECT_GT(placed, 5000);
}

// Near a multiple of 1/1024 (a stretch's edge), of 1/4 (where the buckets wrap round) or
// anywhere, moved by a fraction of the tolerance or just past it.
Point clusteredPoint(Random* random) {
    static const double pitches[] = {1.0 / 1024, 1.0 / 4, 0.0};
    const double pitch = pitches[random->below(3)];
    const double x = random->uniform(-2, 2);
    const double y = random->uniform(0, 1);
    const double near = pitch > 0 ? std::round(x / pitch) * pitch : x;
    return {near + nearOffset(random), (random->below(2) == 0 ? 0.5 : y) + nearOffset(random)};
}

TEST(InsertAfterEquivalence, RefusesAndAppendsAsThePlainScan) {
    Random random = {31};
    VertexList list;
    VertexList expected;
    int outcomes[2] = {0, 0};  // already there, appended
    for (int run = 0; run < 300; run++) {
        const Polygon poly = adversarialPolygon(&random, 12);
        referenceBuildVertexList(&list, poly, poly, FIRST_PASS_RULES);
        referenceBuildVertexList(&expected, poly, poly, FIRST_PASS_RULES);
        indexNodes(&list);
        // A few places, each offered many times over with small moves.
        Point places[6];
        for (Point& place : places) {
            place = clusteredPoint(&random);
        }
        for (int n = 0; n < 200; n++) {
            Point p = places[random.below(6)];
            p.x += random.below(2) == 0 ? nearOffset(&random) : 0.0;
            p.y += random.below(2) == 0 ? nearOffset(&random) : 0.0;
            const uint32_t after =
                static_cast<uint32_t>(random.below(static_cast<int>(expected.nodes.size())));
            const int result = referenceInsertAfter(&expected, p, 0, after);
            ASSERT_EQ(insertAfter(&list, p, 0, after), result)
                << "run " << run << " (" << p.x << ", " << p.y << ")";
            outcomes[result]++;
        }
        ASSERT_EQ(list.nodes.size(), expected.nodes.size());
        for (size_t k = 0; k < list.nodes.size(); k++) {
            ASSERT_EQ(list.nodes[k].x, expected.nodes[k].x) << "run " << run << " node " << k;
            ASSERT_EQ(list.nodes[k].y, expected.nodes[k].y) << "run " << run << " node " << k;
            ASSERT_EQ(list.nodes[k].next, expected.nodes[k].next) << "run " << run << " node " << k;
        }
    }
    // Most offers find a node at their place; many do not.
    EXPECT_GT(outcomes[0], 20000) << outcomes[0] << " " << outcomes[1];
    EXPECT_GT(outcomes[1], 10000) << outcomes[0] << " " << outcomes[1];
}

}  // namespace
