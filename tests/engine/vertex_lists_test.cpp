#include "engine/vertex_lists.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine_state.h"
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

std::vector<int16_t> ringLocations(const VertexNode* list, int count) {
    std::vector<int16_t> locations;
    int k = 0;
    for (int step = 0; step < count; step++) {
        locations.push_back(list[k].location);
        k = list[k].next;
    }
    return locations;
}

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

class RingCases : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingCases, EveryMeetingPointOnBothRingsInBoundaryOrder) {
    const RingCase& c = GetParam();
    installRecorder();
    setPolygon(&polygonA, c.a);
    setPolygon(&polygonB, c.b);
    buildVertexLists(polygonA, polygonB);
    ASSERT_EQ(insertIntersections(polygonA, polygonB), 1);
    ASSERT_EQ(vertexCountA, static_cast<int16_t>(c.ringA.size()));
    ASSERT_EQ(vertexCountB, static_cast<int16_t>(c.ringB.size()));
    std::vector<Point> ringA = ringPoints(vertexListA, vertexCountA);
    std::vector<Point> ringB = ringPoints(vertexListB, vertexCountB);
    EXPECT_TRUE(samePoints(ringA, c.ringA)) << describe(ringA);
    EXPECT_TRUE(samePoints(ringB, c.ringB)) << describe(ringB);
    EXPECT_EQ(ringLocations(vertexListA, vertexCountA), c.locationsA);
    EXPECT_EQ(ringLocations(vertexListB, vertexCountB), c.locationsB);
    EXPECT_TRUE(recordedReports.empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, RingCases, ::testing::ValuesIn(ringCases()),
                         [](const auto& info) { return info.param.name; });

// A ring of the four corners of the unit-square frame.
int16_t frameRing(VertexNode* list) {
    for (int16_t i = 0; i < 4; i++) {
        list[i] = {frame[i].x, frame[i].y, -1, static_cast<int16_t>((i + 1) % 4)};
    }
    return 4;
}

TEST(LocateOnEdge, PointOffItsEdgeIsAnInternalErrorOnTheConsole) {
    installRecorder();
    int16_t count = frameRing(vertexListA);
    Segment bottom = {0.2, 0.2, 0.8, 0.2};
    EXPECT_EQ(locateOnEdge(vertexListA, count, count, {0.5, 0.3}, bottom, 0), -1);
    ASSERT_EQ(recordedReports.size(), 1u);
    EXPECT_EQ(recordedReports[0].text, "internal error - cannot continue");
    EXPECT_EQ(recordedReports[0].place, ReportPlace::TextConsole);
}

TEST(LocateOnEdge, NodesWithinToleranceOfTheBestKeepTheLowerIndex) {
    installRecorder();
    int16_t count = frameRing(vertexListA);
    Segment bottom = {0.2, 0.2, 0.8, 0.2};
    // Two nodes 1e-8 apart along the bottom edge; the lower index is second on the ring.
    vertexListA[4] = {0.4 + 1e-8, 0.2, 0, 1};
    vertexListA[5] = {0.4, 0.2, 0, 4};
    vertexListA[0].next = 5;
    int16_t nodes = 6;
    EXPECT_EQ(locateOnEdge(vertexListA, nodes, count, {0.6, 0.2}, bottom, 0), 4);
    EXPECT_EQ(locateOnEdge(vertexListA, nodes, count, {0.3, 0.2}, bottom, 0), 0);
    EXPECT_EQ(locateOnEdge(vertexListA, nodes, count, {0.4 + 5e-8, 0.2}, bottom, 0), 4);
    EXPECT_TRUE(recordedReports.empty());
}

TEST(InsertAfter, APointAlreadyOnTheListChangesNothing) {
    int16_t count = frameRing(vertexListA);
    static NodeIndex nodes;
    indexNodes(vertexListA, count, &nodes);
    EXPECT_EQ(insertAfter(vertexListA, &count, &nodes, {0.8 + 5e-8, 0.8}, 0, 0), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(vertexListA[0].next, 1);
    EXPECT_EQ(vertexListA[2].location, -1);
}

TEST(InsertAfter, AFullListRefusesWithTheEngineFailure) {
    installRecorder();
    static NodeIndex nodes;
    indexNodes(vertexListB, frameRing(vertexListB), &nodes);
    int16_t count = MAX_NODES;
    EXPECT_EQ(insertAfter(vertexListB, &count, &nodes, {0.5, 0.2}, 0, 0), -1);
    EXPECT_EQ(count, MAX_NODES);
    EXPECT_EQ(vertexListB[0].next, 1);
    ASSERT_EQ(recordedReports.size(), 1u);
    EXPECT_EQ(recordedReports[0].text, "Computation failed - press any key to continue");
    EXPECT_EQ(recordedReports[0].place, ReportPlace::MessageLine);
}

}  // namespace

namespace {

// B's edge P-Q lies inside A's steep first edge. A node X already on that edge sits within
// tolerance of P (1.5e-9 across, 7.5e-8 up) but 1.5e-7 further along, so P is not inserted
// again and X is not taken as P's predecessor; Q must still follow X on the same edge, not
// the node appended last (Y, on A's second edge).
TEST(InsertIntersections, SecondEndOfAStretchStaysOnItsEdgeWhenTheFirstWasThere) {
    installRecorder();
    const Point p = {0.504, 0.3};
    const Point q = {0.508, 0.5};
    setPolygon(&polygonA, {{0.5, 0.1}, {0.51, 0.6}, {0.2, 0.6}});
    setPolygon(&polygonB, {p, q, {0.7, 0.4}});
    buildVertexLists(polygonA, polygonB);
    const Point x = {p.x + 1.5e-9, p.y + 7.5e-8};
    const Point y = {0.3, 0.6};
    ASSERT_EQ(insertAfter(vertexListA, &vertexCountA, &engineState.nodesA, x, 0, 0), 1);
    ASSERT_EQ(insertAfter(vertexListA, &vertexCountA, &engineState.nodesA, y, 0, 1), 1);
    ASSERT_EQ(insertIntersections(polygonA, polygonB), 1);
    std::vector<Point> ring = ringPoints(vertexListA, vertexCountA);
    EXPECT_TRUE(samePoints(ring, {{0.5, 0.1}, x, q, {0.51, 0.6}, y, {0.2, 0.6}})) << describe(ring);
    EXPECT_TRUE(recordedReports.empty());
}

}  // namespace
