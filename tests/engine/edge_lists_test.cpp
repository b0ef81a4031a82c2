#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/component_assembly.h"
#include "engine/edge_selection.h"
#include "engine/shared_side_joining.h"
#include "engine_test_support.h"

namespace {

struct AssemblyCase {
    std::string name;
    std::vector<Point> chain;  // edges from each point to the next, the last back to the first
    int expectedReturn;
    std::vector<Point> loop;
    Outcome failure;  // why the pass fails, where it does
};

void PrintTo(const AssemblyCase& c, std::ostream* os) {
    *os << c.name;
}

// A work of its own for each test, its pass started.
class StoredEdges : public ::testing::Test {
  protected:
    void SetUp() override { startPass(work.get(), FIRST_PASS_RULES); }

    void storeChain(const std::vector<Point>& chain, bool closed) {
        size_t edges = closed ? chain.size() : chain.size() - 1;
        for (size_t i = 0; i < edges; i++) {
            Point p = chain[i];
            Point q = chain[(i + 1) % chain.size()];
            ASSERT_EQ(addEdge(work.get(), p, q), 1);
        }
    }

    std::unique_ptr<ProgramWork> work = std::make_unique<ProgramWork>();
};

std::vector<AssemblyCase> assemblyCases() {
    return {
        {"Square", square(0.2, 0.2, 0.6), 1, square(0.2, 0.2, 0.6), Outcome::Result},
        // The start point is mid-side and stays; (0.8, 0.5) lies on a straight side and goes.
        {"StartPointOnAStraightSideIsKept",
         {{0.5, 0.2}, {0.8, 0.2}, {0.8, 0.5}, {0.8, 0.8}, {0.2, 0.8}, {0.2, 0.2}},
         1,
         {{0.5, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}, {0.2, 0.2}},
         Outcome::Result},
        // Shrunk to two vertices, the loop encloses nothing and no component is left.
        {"ThreeCollinearPointsAreNoComponent",
         {{0.1, 0.1}, {0.5, 0.5}, {0.9, 0.9}},
         0,
         {},
         Outcome::Result},
        // A small square's corners lie 2e-4 off its diagonals: a feature, not a straight run.
        {"SmallSquareKeepsItsCorners", square(0.5, 0.5, 0.0003), 1, square(0.5, 0.5, 0.0003),
         Outcome::Result},
        // The last point of an open chain has no edge leaving it.
        {"OpenChainCannotBeClosed",
         {{0.1, 0.1}, {0.5, 0.1}, {0.5, 0.5}, {0.1, 0.5}},
         -1,
         {},
         Outcome::LoopNotClosed},
    };
}

class AssemblyCases : public StoredEdges, public ::testing::WithParamInterface<AssemblyCase> {};

TEST_P(AssemblyCases, ChainsStoredEdgesIntoOneLoop) {
    const AssemblyCase& c = GetParam();
    storeChain(c.chain, c.expectedReturn >= 0);
    EXPECT_EQ(assembleComponent(work.get(), 0), c.expectedReturn);
    EXPECT_EQ(work->failure, c.failure);
    if (c.expectedReturn == 1) {
        std::vector<Point> loop = polygonPoints(work->results[0]);
        EXPECT_TRUE(samePoints(loop, c.loop)) << describe(loop);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, AssemblyCases, ::testing::ValuesIn(assemblyCases()),
                         [](const auto& c) { return c.param.name; });

class AssembleComponent : public StoredEdges {};

TEST_F(AssembleComponent, NoFreeEdgeLeavesTheSlotUntouched) {
    storeChain(square(0.2, 0.2, 0.6), true);
    ASSERT_EQ(addEdge(work.get(), {0.9, 0.9}, {0.95, 0.9}), 1);
    work->edges[0].used = work->edges[1].used = work->edges[2].used = work->edges[3].used = 1;
    work->edges[4].cancelled = 1;
    work->results[3].count = 7;
    EXPECT_EQ(assembleComponent(work.get(), 3), 0);
    EXPECT_EQ(work->results[3].count, 7);
}

class AddEdge : public StoredEdges {};

TEST_F(AddEdge, SecondOfferDropsOrCancels) {
    ASSERT_EQ(addEdge(work.get(), {0.2, 0.2}, {0.8, 0.2}), 1);
    ASSERT_EQ(addEdge(work.get(), {0.8, 0.2}, {0.8, 0.8}), 1);
    EXPECT_EQ(addEdge(work.get(), {0.2 + 5e-8, 0.2}, {0.8, 0.2 - 5e-8}), 0);
    EXPECT_EQ(work->edges[0].cancelled, 0);
    EXPECT_EQ(addEdge(work.get(), {0.8, 0.8}, {0.8, 0.2}), 0);
    EXPECT_EQ(work->edges[1].cancelled, 1);
    EXPECT_EQ(work->edges.size(), 2u);
}

// A new pass forgets the edges of the last one and every flag they carried.
TEST_F(AddEdge, ANewPassStoresAfresh) {
    storeChain(square(0.2, 0.2, 0.6), true);
    work->edges[0].used = 1;
    ASSERT_EQ(addEdge(work.get(), {0.2, 0.8}, {0.8, 0.8}), 0);
    startPass(work.get(), FIRST_PASS_RULES);
    EXPECT_EQ(addEdge(work.get(), {0.8, 0.2}, {0.2, 0.2}), 1);
    ASSERT_EQ(work->edges.size(), 1u);
    EXPECT_EQ(work->edges[0].used, 0);
    EXPECT_EQ(work->edges[0].cancelled, 0);
}

class SharedSides : public StoredEdges {};

// Two squares side by side whose shared side A stores whole and B in two pieces: no piece has
// its reverse stored, so the side stays and splits the union in two; cut at each other's ends,
// the pieces cancel and one outline is left.
TEST_F(SharedSides, CutAtEachOthersEndsTheyCancel) {
    storeChain({{0.2, 0.2}, {0.5, 0.2}, {0.5, 0.5}, {0.2, 0.5}}, true);
    storeChain({{0.5, 0.2}, {0.8, 0.2}, {0.8, 0.5}, {0.5, 0.5}, {0.5, 0.35}}, true);
    cutEdgesAtSharedEnds(work.get());
    ASSERT_EQ(assembleComponent(work.get(), 0), 1);
    EXPECT_TRUE(samePoints(polygonPoints(work->results[0]),
                           {{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.5}, {0.2, 0.5}}))
        << describe(polygonPoints(work->results[0]));
    EXPECT_EQ(assembleComponent(work.get(), 1), 0);
}

}  // namespace
