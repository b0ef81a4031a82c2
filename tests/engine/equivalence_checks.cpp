/*
 * Compares two edge lists in stored order, with exact coordinates and no tolerance.
 */
#include "equivalence_checks.h"

#include <gtest/gtest.h>

void expectSameEdges(const ProgramWork& work, const ReferenceEdges& expected, bool withUse) {
    // A mismatch returns from here at once, which keeps the indexing below in range; callers stop
    // only through ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(work.edges.size(), expected.edges.size());
    for (size_t i = 0; i < expected.edges.size(); i++) {
        const Edge& e = expected.edges[i];
        const Edge& actual = work.edges[i];
        ASSERT_EQ(actual.x1, e.x1) << i;
        ASSERT_EQ(actual.y1, e.y1) << i;
        ASSERT_EQ(actual.x2, e.x2) << i;
        ASSERT_EQ(actual.y2, e.y2) << i;
        ASSERT_EQ(actual.cancelled, e.cancelled) << i;
        if (withUse) {
            ASSERT_EQ(actual.used, e.used) << i;
        }
    }
}
