#include "engine/vertex_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine_test_support.h"

namespace {

struct RingCase {
    std::string name;
    std::vector<Point> a;
    std::vector<Point> b;
    std::vector<Point> ringA;  // from node 0 along next
    std::vector<int16_t> locationsA;
    std::vector<Point> ringB;
    std::vector<int16_t> locationsB;
};

void PrintTo(const RingCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<int16_t> ringLocations(const VertexList& list) {
    std::vector<int16_t> locations;
    uint32_t k = 0;
    for (size_t step = 0; step < list.nodes.size(); step++) {
        locations.push_back(list.nodes[k].location);
        k = list.nodes[k].next;
    }
    return locations;
}

// A work of its own for each test, its pass started under the first pass's rules.
class VertexLists : public ::testing::Test {
  protected:
    void SetUp() override { startPass(work.get(), FIRST_PASS_RULES); }

    std::unique_ptr<ProgramWork> work = std::make_unique<ProgramWork>();
};

const std::vector<Point> frame = square(0.2, 0.2, 0.6);

std::vector<RingCase> ringCases() {
    return {
        {"NotMeeting",
         square(0.1, 0.1, 0.2),
         square(0.6, 0.6, 0.2),
         square(0.1, 0.1, 0.2),
         {-1, -1, -1, -1},
         square(0.6, 0.6, 0.2),
         {-1, -1, -1, -1}},
        // The apex of A touches B's bottom edge from below.
        {"VertexOfAOnEdgeOfB",
         {{0.3, 0.1}, {0.7, 0.1}, {0.5, 0.3}},
         square(0.2, 0.3, 0.5),
         {{0.3, 0.1}, {0.7, 0.1}, {0.5, 0.3}},
         {-1, -1, 0},
         {{0.2, 0.3}, {0.5, 0.3}, {0.7, 0.3}, {0.7, 0.8}, {0.2, 0.8}},
         {-1, 0, -1, -1, -1}},
        // B's edge 0 crosses A's bottom edge at x = 0.55 before B's edge 2 does at 0.45.
        {"TwoCrossingsOnOneEdgeInParameterOrder",
         frame,
         {{0.5, 0.1}, {0.7, 0.5}, {0.3, 0.5}},
         {{0.2, 0.2}, {0.45, 0.2}, {0.55, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}},
         {-1, 0, 0, -1, -1, -1},
         {{0.5, 0.1}, {0.55, 0.2}, {0.7, 0.5}, {0.3, 0.5}, {0.45, 0.2}},
         {-1, 0, 1, 1, 0}},
        // B's top edge lies inside A's bottom edge, running against it.
        {"EdgeOfBInsideEdgeOfA",
         frame,
         {{0.6, 0.2}, {0.4, 0.2}, {0.4, 0.1}, {0.6, 0.1}},
         {{0.2, 0.2}, {0.4, 0.2}, {0.6, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}},
         {-1, 0, 0, -1, -1, -1},
         {{0.6, 0.2}, {0.4, 0.2}, {0.4, 0.1}, {0.6, 0.1}},
         {0, 0, -1, -1}},
        // B's top edge runs from inside A's bottom edge out past A's corner.
        {"PartialOverlapEachListInItsOwnOrder",
         frame,
         {{0.5, 0.2}, {0.1, 0.2}, {0.1, 0.1}, {0.5, 0.1}},
         {{0.2, 0.2}, {0.5, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}},
         {0, 0, -1, -1, -1},
         {{0.5, 0.2}, {0.2, 0.2}, {0.1, 0.2}, {0.1, 0.1}, {0.5, 0.1}},
         {0, 0, -1, -1, -1}},
        {"CollinearEdgesTouchingAtAnEnd",
         square(0.2, 0.2, 0.3),
         {{0.5, 0.2}, {0.8, 0.2}, {0.65, 0.4}},
         square(0.2, 0.2, 0.3),
         {-1, 0, -1, -1},
         {{0.5, 0.2}, {0.8, 0.2}, {0.65, 0.4}},
         {0, -1, -1}},
        {"Identical", frame, frame, frame, {0, 0, 0, 0}, frame, {0, 0, 0, 0}},
        // A's long edge cuts B's corner at (0.4, 0.5) 1e-5 from it, so the point on B's first
        // edge also passes as on B's short second edge; it must not be taken for a node of it.
        {"PointsNearAShortEdgeKeepToTheirOwnEdge",
         {{0.2, 0.39999}, {0.8, 0.69999}, {0.2, 0.9}},
         {{0.6, 0.4}, {0.4, 0.5}, {0.404, 0.501}, {0.45, 0.6}},
         {{0.2, 0.39999},
          {0.40001, 0.499995},
          {0.40004, 0.50001},
          {0.4045992105263158, 0.5022896052631579},
          {0.49091454545454544, 0.5454472727272728},
          {0.8, 0.69999},
          {0.2, 0.9}},
         {-1, 0, 0, 0, 0, -1, -1},
         {{0.6, 0.4},
          {0.40001, 0.499995},
          {0.4, 0.5},
          {0.40004, 0.50001},
          {0.404, 0.501},
          {0.4045992105263158, 0.5022896052631579},
          {0.45, 0.6},
          {0.49091454545454544, 0.5454472727272728}},
         {-1, 0, 1, 0, -1, 0, 1, 0}},
    };
}

class RingCases : public VertexLists, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingCases, EveryMeetingPointOnBothRingsInBoundaryOrder) {
    const RingCase& c = GetParam();
    Polygon a;
    Polygon b;
    setPolygon(&a, c.a);
    setPolygon(&b, c.b);
    buildVertexLists(work.get(), a, b);
    ASSERT_EQ(insertIntersections(work.get(), a, b), 1);
    ASSERT_EQ(work->listA.nodes.size(), c.ringA.size());
    ASSERT_EQ(work->listB.nodes.size(), c.ringB.size());
    std::vector<Point> ringA = ringPoints(work->listA);
    std::vector<Point> ringB = ringPoints(work->listB);
    EXPECT_TRUE(samePoints(ringA, c.ringA)) << describe(ringA);
    EXPECT_TRUE(samePoints(ringB, c.ringB)) << describe(ringB);
    EXPECT_EQ(ringLocations(work->listA), c.locationsA);
    EXPECT_EQ(ringLocations(work->listB), c.locationsB);
    EXPECT_EQ(work->failure, Outcome::Result);
}

INSTANTIATE_TEST_SUITE_P(Examples, RingCases, ::testing::ValuesIn(ringCases()),
                         [](const auto& c) { return c.param.name; });

// A ring of the four corners of the unit-square frame.
void frameRing(VertexList* list) {
    list->nodes.clear();
    for (uint32_t i = 0; i < 4; i++) {
        list->nodes.push_back({frame[i].x, frame[i].y, -1, (i + 1) % 4});
    }
    list->vertices = 4;
}

class LocateOnEdge : public VertexLists {};

TEST_F(LocateOnEdge, PointOffItsEdgeCannotBePlaced) {
    frameRing(&work->listA);
    Segment bottom = {0.2, 0.2, 0.8, 0.2};
    EXPECT_EQ(locateOnEdge(work.get(), work->listA, {0.5, 0.3}, bottom, 0), -1);
    EXPECT_EQ(work->failure, Outcome::PointNotPlaced);
}

TEST_F(LocateOnEdge, NodesWithinToleranceOfTheBestKeepTheLowerIndex) {
    VertexList& list = work->listA;
    frameRing(&list);
    Segment bottom = {0.2, 0.2, 0.8, 0.2};
    // Two nodes 1e-8 apart along the bottom edge; the lower index is second on the ring.
    list.nodes.push_back({0.4 + 1e-8, 0.2, 0, 1});
    list.nodes.push_back({0.4, 0.2, 0, 4});
    list.nodes[0].next = 5;
    EXPECT_EQ(locateOnEdge(work.get(), list, {0.6, 0.2}, bottom, 0), 4);
    EXPECT_EQ(locateOnEdge(work.get(), list, {0.3, 0.2}, bottom, 0), 0);
    EXPECT_EQ(locateOnEdge(work.get(), list, {0.4 + 5e-8, 0.2}, bottom, 0), 4);
    EXPECT_EQ(work->failure, Outcome::Result);
}

TEST(InsertAfter, APointAlreadyOnTheListChangesNothing) {
    VertexList list;
    frameRing(&list);
    indexNodes(&list);
    EXPECT_EQ(insertAfter(&list, {0.8 + 5e-8, 0.8}, 0, 0), 0);
    EXPECT_EQ(list.nodes.size(), 4u);
    EXPECT_EQ(list.nodes[0].next, 1u);
    EXPECT_EQ(list.nodes[2].location, -1);
}

// A list takes every node a pair can give it (n + 2 n m: 20 100 for two polygons of 100
// vertices) and more, past what 16-bit indices could hold.
TEST(InsertAfter, AListGrowsPastSixteenBitIndices) {
    VertexList list;
    frameRing(&list);
    indexNodes(&list);
    const uint32_t points = 40000;
    for (uint32_t k = 0; k < points; k++) {
        const uint32_t after = k == 0 ? 0 : list.vertices + k - 1;
        ASSERT_EQ(insertAfter(&list, {0.2 + 0.6 * (k + 1) / (points + 1), 0.2}, 0, after), 1);
    }
    ASSERT_EQ(list.nodes.size(), points + 4);
    EXPECT_EQ(ringPoints(list).back().x, 0.2);
    EXPECT_EQ(list.nodes[list.nodes.size() - 1].next, 1u);
}

}  // namespace

namespace {

// B's edge P-Q lies inside A's steep first edge. A node X already on that edge sits within
// tolerance of P (1.5e-9 across, 7.5e-8 up) but 1.5e-7 further along, so P is not inserted
// again and X is not taken as P's predecessor; Q must still follow X on the same edge, not
// the node appended last (Y, on A's second edge).
class InsertIntersections : public VertexLists {};

TEST_F(InsertIntersections, SecondEndOfAStretchStaysOnItsEdgeWhenTheFirstWasThere) {
    const Point p = {0.504, 0.3};
    const Point q = {0.508, 0.5};
    Polygon a;
    Polygon b;
    setPolygon(&a, {{0.5, 0.1}, {0.51, 0.6}, {0.2, 0.6}});
    setPolygon(&b, {p, q, {0.7, 0.4}});
    buildVertexLists(work.get(), a, b);
    const Point x = {p.x + 1.5e-9, p.y + 7.5e-8};
    const Point y = {0.3, 0.6};
    ASSERT_EQ(insertAfter(&work->listA, x, 0, 0), 1);
    ASSERT_EQ(insertAfter(&work->listA, y, 0, 1), 1);
    ASSERT_EQ(insertIntersections(work.get(), a, b), 1);
    std::vector<Point> ring = ringPoints(work->listA);
    EXPECT_TRUE(samePoints(ring, {{0.5, 0.1}, x, q, {0.51, 0.6}, y, {0.2, 0.6}})) << describe(ring);
    EXPECT_EQ(work->failure, Outcome::Result);
}

}  // namespace
