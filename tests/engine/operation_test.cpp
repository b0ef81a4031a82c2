/*
 * Runs the four operations on fixed pairs of polygons and compares the components, their hole
 * flags and B's final orientation with expected coordinates. Each test loads its pair into the
 * workspace globals, runs the test engine on them and then reads resultPolygons, resultIsHole and
 * resultCount, so the checks have to come before the next run overwrites those. The examples sit
 * in one table walked by a parameterised test. Separate tests cover every order of operations and
 * both sides of the limits on components and on vertices.
 */
#include "engine/operation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/program_operation.h"
#include "engine_test_support.h"
#include "geometry/workspace.h"
#include "tests/support/comb.h"

namespace {

// The position in the expected list matters as well: entry k is compared with resultPolygons[k].
struct ExpectedComponent {
    std::vector<Point> vertices;
    // 1 for a hole and 0 for an island, the values resultIsHole is compared with.
    int16_t hole;
};

struct OperationCase {
    // Also becomes the test's name suffix, so it must be unique and hold no spaces or punctuation.
    std::string name;
    std::vector<Point> a;
    std::vector<Point> b;
    int16_t operation;
    std::vector<ExpectedComponent> components;
    // B as the run must leave it in the workspace, since an operation may reverse its vertex
    // order.
    std::vector<Point> bAfter;
};

// Names the case in test output instead of a dump of its bytes.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<Point> workedA = square(0.2, 0.2, 0.4);
const std::vector<Point> workedB = square(0.4, 0.4, 0.4);
const std::vector<Point> workedBReversed = reversed(workedB);

// Indexed by operation code: intersection, union, A minus B, B minus A. The first and the last
// list start at (0.6, 0.4), where A's outline enters B, because A's edges are taken up before B's.
const std::vector<ExpectedComponent> workedResults[4] = {
    {{{{0.6, 0.4}, {0.6, 0.6}, {0.4, 0.6}, {0.4, 0.4}}, 0}},
    {{{{0.2, 0.2},
       {0.6, 0.2},
       {0.6, 0.4},
       {0.8, 0.4},
       {0.8, 0.8},
       {0.4, 0.8},
       {0.4, 0.6},
       {0.2, 0.6}},
      0}},
    {{{{0.2, 0.2}, {0.6, 0.2}, {0.6, 0.4}, {0.4, 0.4}, {0.4, 0.6}, {0.2, 0.6}}, 0}},
    {{{{0.6, 0.4}, {0.6, 0.6}, {0.4, 0.6}, {0.4, 0.8}, {0.8, 0.8}, {0.8, 0.4}}, 0}},
};
// Intersection and union give B A's sense, the differences the opposite one.
const std::vector<Point> workedBAfter[4] = {workedB, workedB, workedBReversed, workedBReversed};

// The nested pair: 0.4 to 0.6 lies well within 0.1 to 0.9, so no sides meet and the results
// consist of whole outlines.
const std::vector<Point> small = square(0.4, 0.4, 0.2);
const std::vector<Point> large = square(0.1, 0.1, 0.8);
// The separate pair: one square ends at 0.3 on both axes and the other begins at 0.6.
const std::vector<Point> lowSquare = square(0.1, 0.1, 0.2);
const std::vector<Point> highSquare = square(0.6, 0.6, 0.2);
// The halves share the whole side x = 0.5 between y = 0.2 and y = 0.5. Their union loses that
// side, and (0.5, 0.2) and (0.5, 0.5) then lie in the middle of straight sides and go too, which
// leaves four vertices.
const std::vector<Point> leftHalf = square(0.2, 0.2, 0.3);
const std::vector<Point> rightHalf = square(0.5, 0.2, 0.3);
// Touches leftHalf only at (0.5, 0.5). Their union is one component of eight vertices that passes
// this point twice, not two components.
const std::vector<Point> upperRight = square(0.5, 0.5, 0.3);
const std::vector<Point> collapseA = {{0.5, 0.4}, {0.3, 0.7}, {0.4, 0.6}};
// All three points satisfy x + y = 0.9, so this outline has no area.
const std::vector<Point> collapseB = {{0.5, 0.4}, {0.3, 0.6}, {0.2, 0.7}};

// Where one polygon lies inside the other, the order of the components depends on which one it is.
// A minus B with B inside lists the outline first and the hole second; B minus A with A inside
// lists the hole first, since that hole is A's own outline.
std::vector<OperationCase> operationCases() {
    std::vector<OperationCase> cases = {
        {"DisjointIntersection", lowSquare, highSquare, OP_INTERSECTION, {}, highSquare},
        {"DisjointUnion",
         lowSquare,
         highSquare,
         OP_UNION,
         {{lowSquare, 0}, {highSquare, 0}},
         highSquare},
        {"DisjointAMinusB",
         lowSquare,
         highSquare,
         OP_A_MINUS_B,
         {{lowSquare, 0}},
         reversed(highSquare)},
        {"DisjointBMinusA",
         lowSquare,
         highSquare,
         OP_B_MINUS_A,
         {{reversed(highSquare), 0}},
         reversed(highSquare)},
        {"BInsideAUnion", large, small, OP_UNION, {{large, 0}}, small},
        {"BInsideAIntersection", large, small, OP_INTERSECTION, {{small, 0}}, small},
        {"BInsideAAMinusB",
         large,
         small,
         OP_A_MINUS_B,
         {{large, 0}, {reversed(small), 1}},
         reversed(small)},
        {"BInsideABMinusA", large, small, OP_B_MINUS_A, {}, reversed(small)},
        {"AInsideBBMinusA",
         small,
         large,
         OP_B_MINUS_A,
         {{small, 1}, {reversed(large), 0}},
         reversed(large)},
        {"AInsideBAMinusB", small, large, OP_A_MINUS_B, {}, reversed(large)},
        {"IdenticalIntersection", workedA, workedA, OP_INTERSECTION, {{workedA, 0}}, workedA},
        {"IdenticalUnion", workedA, workedA, OP_UNION, {{workedA, 0}}, workedA},
        {"IdenticalAMinusB", workedA, workedA, OP_A_MINUS_B, {}, reversed(workedA)},
        {"IdenticalBMinusA", workedA, workedA, OP_B_MINUS_A, {}, reversed(workedA)},
        {"SharedSideIntersection", leftHalf, rightHalf, OP_INTERSECTION, {}, rightHalf},
        {"SharedSideUnion",
         leftHalf,
         rightHalf,
         OP_UNION,
         {{{{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.5}, {0.2, 0.5}}, 0}},
         rightHalf},
        {"SharedSideAMinusB",
         leftHalf,
         rightHalf,
         OP_A_MINUS_B,
         {{leftHalf, 0}},
         reversed(rightHalf)},
        {"SharedSideBMinusA",
         leftHalf,
         rightHalf,
         OP_B_MINUS_A,
         {{{{0.5, 0.2}, {0.5, 0.5}, {0.8, 0.5}, {0.8, 0.2}}, 0}},
         reversed(rightHalf)},
        {"CornerTouchUnion",
         leftHalf,
         upperRight,
         OP_UNION,
         {{{{0.2, 0.2},
            {0.5, 0.2},
            {0.5, 0.5},
            {0.8, 0.5},
            {0.8, 0.8},
            {0.5, 0.8},
            {0.5, 0.5},
            {0.2, 0.5}},
           0}},
         upperRight},
        // Two clockwise triangles touching at their common leftmost corner: the loop passes
        // it twice, and the corner between the lobes there turns the other way; the loop as a
        // whole runs as A does, so it is an island.
        {"LobesTouchingAtTheLeftmostPointUnion",
         {{0.4, 0.5}, {0.2, 0.6}, {0.4, 0.8}},
         {{0.2, 0.6}, {0.2, 0.7}, {0.3, 0.8}},
         OP_UNION,
         {{{{0.4, 0.5}, {0.2, 0.6}, {0.2, 0.7}, {0.3, 0.8}, {0.2, 0.6}, {0.4, 0.8}}, 0}},
         {{0.2, 0.6}, {0.2, 0.7}, {0.3, 0.8}}},
        // B's three vertices lie on one line from A's corner: its loop shrinks to two vertices,
        // encloses nothing and is no component.
        {"CollapsedLoopUnion", collapseA, collapseB, OP_UNION, {{collapseA, 0}}, collapseB},
        {"CollapsedLoopBMinusA", collapseA, collapseB, OP_B_MINUS_A, {}, reversed(collapseB)},
    };
    const char* workedNames[4] = {"Intersection", "Union", "AMinusB", "BMinusA"};
    // The code is also the index into the names, the results and B's final order, so all three
    // arrays must stay in the order of the operation codes.
    for (int16_t op = 0; op < 4; op++) {
        cases.push_back({std::string("Worked") + workedNames[op], workedA, workedB, op,
                         workedResults[op], workedBAfter[op]});
        // B given clockwise: only intersection and union turn it round.
        cases.push_back({std::string("Opposite") + workedNames[op], workedA, workedBReversed, op,
                         workedResults[op], workedBAfter[op]});
    }
    return cases;
}

void expectResult(const std::vector<ExpectedComponent>& expected, int16_t returned,
                  const std::string& label) {
    // The count is asserted first because the loop below reads one stored component for each
    // expected one; with a wrong count it would compare leftovers of an earlier run.
    ASSERT_EQ(returned, static_cast<int16_t>(expected.size())) << label;
    EXPECT_EQ(resultCount, returned) << label;
    for (size_t k = 0; k < expected.size(); k++) {
        std::vector<Point> actual = polygonPoints(resultPolygons[k]);
        EXPECT_TRUE(samePoints(actual, expected[k].vertices))
            << label << " component " << k << ": " << describe(actual);
        EXPECT_EQ(resultIsHole[k], expected[k].hole) << label << " component " << k;
    }
}

class OperationCases : public ::testing::TestWithParam<OperationCase> {};

TEST_P(OperationCases, GivesComponentsInOrderAndLeavesB) {
    const OperationCase& c = GetParam();
    loadPair(c.a, c.b);
    // A failed assertion inside expectResult leaves only that helper, so B is still checked
    // afterwards.
    expectResult(c.components, runOnWorkspace(c.operation), c.name);
    std::vector<Point> b = polygonPoints(polygonB);
    EXPECT_TRUE(samePoints(b, c.bAfter)) << "B afterwards: " << describe(b);
    // The steps agree with each other on every example: nothing is computed twice.
    EXPECT_FALSE(testEngine().secondPassRan());
}

INSTANTIATE_TEST_SUITE_P(Examples, OperationCases, ::testing::ValuesIn(operationCases()),
                         [](const auto& c) { return c.param.name; });

TEST(WorkedExample, SameResultsInEveryOrderOfOperations) {
    // Loaded once for all 96 runs. Each run therefore starts with B in the orientation the
    // previous operation left, and the results must not depend on it.
    loadPair(workedA, workedB);
    // Must start in ascending order: next_permutation returns false after the last ordering, so
    // any other start would skip some of the 24.
    std::array<int16_t, 4> order = {0, 1, 2, 3};
    do {
        for (int16_t op : order) {
            std::string label = "operation " + std::to_string(op) + " in order " +
                                std::to_string(order[0]) + std::to_string(order[1]) +
                                std::to_string(order[2]) + std::to_string(order[3]);
            expectResult(workedResults[op], runOnWorkspace(op), label);
            EXPECT_TRUE(samePoints(polygonPoints(polygonB), workedBAfter[op])) << label;
            EXPECT_FALSE(testEngine().secondPassRan()) << label;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// Intersecting a comb with a bar across its teeth gives one rectangle per tooth.
TEST(ComponentLimit, TwentyComponentsAreAccepted) {
    loadPair(comb(20), square(0.02, 0.5, 0.1));
    // Vertices 1 and 2 are the square's right side. Moving them from 0.12 to 0.98 stretches it
    // into a bar from 0.02 to 0.98 that crosses every tooth.
    polygonB.x[1] = polygonB.x[2] = 0.98;
    EXPECT_EQ(runProgramOperation(testEngine(), OP_INTERSECTION), Outcome::Result);
    ASSERT_EQ(resultCount, 20);
    for (int k = 0; k < 20; k++) {
        EXPECT_EQ(resultPolygons[k].count, 4) << k;
        EXPECT_EQ(resultIsHole[k], 0) << k;
    }
}

TEST(ComponentLimit, TwentyFirstComponentFailsAsTooManyComponents) {
    // One tooth more than the test above, with the same bar.
    loadPair(comb(21), square(0.02, 0.5, 0.1));
    polygonB.x[1] = polygonB.x[2] = 0.98;
    EXPECT_EQ(runProgramOperation(testEngine(), OP_INTERSECTION), Outcome::TooManyComponents);
    // A failed run reports -1 and not the twenty components that would have fitted.
    EXPECT_EQ(resultCount, -1);
    // A limit of the result is no disagreement between the steps: it is computed once.
    EXPECT_FALSE(testEngine().secondPassRan());
}

// A polygon of n - 3 vertices joined by a triangle poking out through its first edge: the
// union runs through every vertex of both and the two crossing points, n in all.
void loadPolygonWithSpike(int n) {
    // Only the spike's tip at (0.9, 0.51) ends up on the union's outline; its two vertices at x =
    // 0.75 are inside the polygon. For n = 100 that makes 97 polygon vertices, two crossings and
    // the tip.
    loadPair(regularPolygon(n - 3, 0.3), {{0.75, 0.505}, {0.9, 0.51}, {0.75, 0.515}});
}

TEST(SideLimit, UnionOfOneHundredVerticesIsAccepted) {
    loadPolygonWithSpike(100);
    EXPECT_EQ(runProgramOperation(testEngine(), OP_UNION), Outcome::Result);
    ASSERT_EQ(resultCount, 1);
    EXPECT_EQ(resultPolygons[0].count, 100);
}

TEST(SideLimit, UnionNeedingOneHundredAndOneVerticesFails) {
    loadPolygonWithSpike(101);
    // The polygon now has 98 vertices, and with the crossings and the tip the loop needs 101.
    EXPECT_EQ(runProgramOperation(testEngine(), OP_UNION), Outcome::TooManySides);
    EXPECT_EQ(resultCount, -1);
    EXPECT_FALSE(testEngine().secondPassRan());
}

}  // namespace
