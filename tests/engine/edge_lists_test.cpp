#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/component_assembly.h"
#include "engine/edge_selection.h"
#include "engine_test_support.h"
#include "tests/support/fresh_start.h"

namespace {

struct AssemblyCase {
    std::string name;
    std::vector<Point> chain;  // edges from each point to the next, the last back to the first
    int expectedReturn;
    std::vector<Point> loop;
    std::string message;
};

void PrintTo(const AssemblyCase& c, std::ostream* os) {
    *os << c.name;
}

void storeChain(const std::vector<Point>& chain, bool closed) {
    size_t edges = closed ? chain.size() : chain.size() - 1;
    for (size_t i = 0; i < edges; i++) {
        Point p = chain[i];
        Point q = chain[(i + 1) % chain.size()];
        ASSERT_EQ(addEdge(p, q), 1);
    }
}

std::vector<AssemblyCase> assemblyCases() {
    return {
        {"Square", square(0.2, 0.2, 0.6), 1, square(0.2, 0.2, 0.6), ""},
        // The start point is mid-side and stays; (0.8, 0.5) lies on a straight side and goes.
        {"StartPointOnAStraightSideIsKept",
         {{0.5, 0.2}, {0.8, 0.2}, {0.8, 0.5}, {0.8, 0.8}, {0.2, 0.8}, {0.2, 0.2}},
         1,
         {{0.5, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}, {0.2, 0.2}},
         ""},
        // Shrunk to two vertices, the loop encloses nothing and no component is left.
        {"ThreeCollinearPointsAreNoComponent", {{0.1, 0.1}, {0.5, 0.5}, {0.9, 0.9}}, 0, {}, ""},
        // A small square's corners lie 2e-4 off its diagonals: a feature, not a straight run.
        {"SmallSquareKeepsItsCorners", square(0.5, 0.5, 0.0003), 1, square(0.5, 0.5, 0.0003), ""},
        // The last point of an open chain has no edge leaving it.
        {"OpenChainCannotBeClosed",
         {{0.1, 0.1}, {0.5, 0.1}, {0.5, 0.5}, {0.1, 0.5}},
         -1,
         {},
         "Computation failed - press any key to continue"},
    };
}

class AssemblyCases : public FreshStart, public ::testing::WithParamInterface<AssemblyCase> {};

TEST_P(AssemblyCases, ChainsStoredEdgesIntoOneLoop) {
    const AssemblyCase& c = GetParam();
    installRecorder();
    storeChain(c.chain, c.expectedReturn >= 0);
    EXPECT_EQ(assembleComponent(0), c.expectedReturn);
    if (c.expectedReturn == 0) {
        EXPECT_TRUE(recordedReports.empty());
    } else if (c.expectedReturn == 1) {
        std::vector<Point> loop = polygonPoints(resultPolygons[0]);
        EXPECT_TRUE(samePoints(loop, c.loop)) << describe(loop);
        EXPECT_TRUE(recordedReports.empty());
    } else {
        ASSERT_EQ(recordedReports.size(), 1u);
        EXPECT_EQ(recordedReports[0].text, c.message);
        EXPECT_EQ(recordedReports[0].place, ReportPlace::MessageLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, AssemblyCases, ::testing::ValuesIn(assemblyCases()),
                         [](const auto& info) { return info.param.name; });

class AssembleComponent : public FreshStart {};

TEST_F(AssembleComponent, NoFreeEdgeLeavesTheSlotUntouched) {
    storeChain(square(0.2, 0.2, 0.6), true);
    ASSERT_EQ(addEdge({0.9, 0.9}, {0.95, 0.9}), 1);
    edgeUsed[0] = edgeUsed[1] = edgeUsed[2] = edgeUsed[3] = 1;
    edgeList[4].cancelled = 1;
    resultPolygons[3].count = 7;
    EXPECT_EQ(assembleComponent(3), 0);
    EXPECT_EQ(resultPolygons[3].count, 7);
}

class AddEdge : public FreshStart {};

TEST_F(AddEdge, SecondOfferDropsOrCancels) {
    ASSERT_EQ(addEdge({0.2, 0.2}, {0.8, 0.2}), 1);
    ASSERT_EQ(addEdge({0.8, 0.2}, {0.8, 0.8}), 1);
    EXPECT_EQ(addEdge({0.2 + 5e-8, 0.2}, {0.8, 0.2 - 5e-8}), 0);
    EXPECT_EQ(edgeList[0].cancelled, 0);
    EXPECT_EQ(addEdge({0.8, 0.8}, {0.8, 0.2}), 0);
    EXPECT_EQ(edgeList[1].cancelled, 1);
    EXPECT_EQ(edgeCount, 2);
}

TEST_F(AddEdge, AFullListRefusesWithTheEngineFailure) {
    installRecorder();
    edgeCount = MAX_EDGES;
    EXPECT_EQ(addEdge({0.2, 0.2}, {0.8, 0.2}), -1);
    EXPECT_EQ(edgeCount, MAX_EDGES);
    ASSERT_EQ(recordedReports.size(), 1u);
    EXPECT_EQ(recordedReports[0].text, "Computation failed - press any key to continue");
}

}  // namespace
