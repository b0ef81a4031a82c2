/*
 * Compares the global edge list with a reference list in stored order, stopping at the first
 * difference.
 */
#include "equivalence_checks.h"

#include <gtest/gtest.h>

#include "geometry/workspace.h"

void expectSameEdges(const ReferenceEdges& expected, bool withUse) {
    ASSERT_EQ(edgeCount, expected.count);
    for (int i = 0; i < expected.count; i++) {
        const Edge& e = expected.edge[i];
        // Compared exactly, without a tolerance: both sides must keep the very coordinates they
        // were offered.
        ASSERT_EQ(edgeList[i].x1, e.x1) << i;
        ASSERT_EQ(edgeList[i].y1, e.y1) << i;
        ASSERT_EQ(edgeList[i].x2, e.x2) << i;
        ASSERT_EQ(edgeList[i].y2, e.y2) << i;
        ASSERT_EQ(edgeList[i].cancelled, e.cancelled) << i;
        if (withUse) {
            ASSERT_EQ(edgeUsed[i], expected.used[i]) << i;
        }
    }
}
