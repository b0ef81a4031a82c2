// Placing points on an edge against the scan of the whole list in index order: the same
// node for points clustered within a tolerance or two of each other along the edge, on
// steep, short and far-out edges, with neighbouring edges' points near by.

#include <gtest/gtest.h>

#include "adversarial_inputs.h"
#include "engine/vertex_lists.h"
#include "engine_test_support.h"
#include "reference_steps.h"

namespace {

Point nearEdge(Random* random, const Segment& edge, double t) {
    return {edge.x1 + t * (edge.x2 - edge.x1) + nearOffset(random) * 0.5,
            edge.y1 + t * (edge.y2 - edge.y1) + nearOffset(random) * 0.5};
}

TEST(LocateOnEdgeEquivalence, FindsTheNodeThePlainScanFinds) {
    installRecorder();
    Random random = {99};
    int placed = 0;
    for (int run = 0; run < 3000; run++) {
        const Polygon poly = adversarialPolygon(&random, 12);
        VertexNode* list = vertexListA;
        int16_t count = 0;
        referenceBuildVertexList(list, &count, poly, poly);
        const int16_t vertices = poly.count;
        auto edgeOf = [&](int i) {
            const int j = (i + 1) % vertices;
            return Segment{list[i].x, list[i].y, list[j].x, list[j].y};
        };
        // Points clustered round a few parameters on some edges.
        const int inserts = random.below(40);
        for (int n = 0; n < inserts && count < MAX_NODES; n++) {
            const int i = random.below(vertices);
            const double t = random.below(5) * 0.25 + nearOffset(&random);
            const Point p = nearEdge(&random, edgeOf(i), t);
            const int16_t at = referenceLocateOnEdge(list, count, vertices, p, edgeOf(i), i);
            if (at >= 0) {
                insertAfter(list, &count, p, 0, at);
            }
        }
        for (int q = 0; q < 30; q++) {
            const int i = random.below(vertices);
            const Point p =
                nearEdge(&random, edgeOf(i), random.below(5) * 0.25 + nearOffset(&random));
            const int16_t expected = referenceLocateOnEdge(list, count, vertices, p, edgeOf(i), i);
            recordedReports.clear();
            ASSERT_EQ(locateOnEdge(list, count, vertices, p, edgeOf(i), i), expected)
                << "run " << run << " edge " << i << " (" << p.x << ", " << p.y << ")";
            ASSERT_EQ(recordedReports.size(), expected < 0 ? 1u : 0u);
            placed += expected >= vertices;
        }
    }
    // Inserted nodes, not only the edge's start, are found often.
    EXPECT_GT(placed, 5000);
}

}  // namespace
