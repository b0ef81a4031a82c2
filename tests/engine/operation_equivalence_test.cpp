// Whole operations against the plain steps: after each run, every vertex's location, every
// stored edge with its flags, every result vertex and the result count are what the
// edge-by-edge classification, the plain edge scans and the plain chaining give for the
// same vertex lists. Pairs include shared and nearly shared vertices and sides, grid-snapped
// pairs and pairs far outside the unit square.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adversarial_inputs.h"
#include "engine/operation_input.h"
#include "engine/operation_rules.h"
#include "engine/result_check.h"
#include "engine/vertex_lists.h"
#include "engine_test_support.h"
#include "equivalence_checks.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"
#include "reference_steps.h"

namespace {

std::string describePair(const Polygon& a, const Polygon& b) {
    return "A " + describe(polygonPoints(a)) + " B " + describe(polygonPoints(b));
}

void expectSameList(const VertexList& expected, const VertexList& list) {
    ASSERT_EQ(list.nodes.size(), expected.nodes.size());
    for (size_t i = 0; i < list.nodes.size(); i++) {
        ASSERT_EQ(list.nodes[i].x, expected.nodes[i].x) << "node " << i;
        ASSERT_EQ(list.nodes[i].y, expected.nodes[i].y) << "node " << i;
        ASSERT_EQ(list.nodes[i].location, expected.nodes[i].location) << "node " << i;
        ASSERT_EQ(list.nodes[i].next, expected.nodes[i].next) << "node " << i;
    }
}

// The result check on the k components the run wrote, against the pair as given.
bool resultPassesCheck(const ProgramWork& work, int16_t operation, int k) {
    std::vector<LoopView> loops;
    for (int i = 0; i < k; i++) {
        const Polygon& loop = work.results[i];
        loops.push_back({loop.x, loop.y, loop.count, work.resultIsHole[i] == 1});
    }
    const RingView a = {polygonA.x, polygonA.y, polygonA.count};
    const RingView b = {polygonB.x, polygonB.y, polygonB.count};
    return resultIsSound(operation, {&a, 1}, {&b, 1}, loops.data(), k) == 1;
}

// The operation replayed with the plain steps on the polygons as the run left them (B in
// the orientation it chose), or on the snapped copies under the second pass's rules where
// the run kept the second pass, each step's output compared with what the run left: what
// the operation should have returned.
int replayWithPlainSteps(int16_t operation) {
    const ProgramWork& work = testWork();
    const bool second = work.secondPass.kept;
    const Polygon a = second ? work.secondPass.a : withoutRepeatedVertices(polygonA);
    const Polygon b = second ? work.secondPass.b : withoutRepeatedVertices(polygonB);
    const PassRules rules = second ? SECOND_PASS_RULES : FIRST_PASS_RULES;
    VertexList listA;
    VertexList listB;
    referenceBuildVertexList(&listA, a, b, rules);
    referenceBuildVertexList(&listB, b, a, rules);
    const int inserted = referenceInsertIntersections(&listA, a, &listB, b, rules);
    expectSameList(listA, work.listA);
    expectSameList(listB, work.listB);
    if (inserted < 0) {
        return -1;
    }
    ReferenceEdges expected;
    const Operation op = operationOfCode(operation);
    referenceSelectEdges(&expected, listA, keptLocationOfA(op), b, listB, rules);
    referenceSelectEdges(&expected, listB, keptLocationOfB(op), a, listA, rules);
    expectSameEdges(work, expected, false);
    int k = 0;
    for (;;) {
        static Polygon loop;
        Outcome failure = Outcome::Result;
        const int result = referenceAssembleComponent(&expected, &loop, &failure);
        if (result <= 0) {
            expectSameEdges(work, expected, true);
            return result == 0 && resultPassesCheck(work, operation, k) ? k : -1;
        }
        const Polygon& written = work.results[k];
        EXPECT_EQ(written.count, loop.count) << "component " << k;
        for (int v = 0; v < loop.count && v < written.count; v++) {
            EXPECT_EQ(written.x[v], loop.x[v]) << "component " << k << " vertex " << v;
            EXPECT_EQ(written.y[v], loop.y[v]) << "component " << k << " vertex " << v;
        }
        k++;
        if (k == MAX_RESULTS) {
            expectSameEdges(work, expected, true);
            for (const Edge& e : expected.edges) {
                if (e.used == 0 && e.cancelled == 0) {
                    return -1;
                }
            }
            return resultPassesCheck(work, operation, k) ? k : -1;
        }
    }
}

TEST(OperationEquivalence, EveryStepAsThePlainSteps) {
    Random random = {4242};
    int results[3] = {0, 0, 0};  // empty, some components, failed
    int secondPasses = 0;
    for (int pair = 0; pair < 1500; pair++) {
        Polygon a;
        Polygon b;
        hostilePair(&random, &a, &b);
        if (polygonUsable(a) != INPUT_USABLE || polygonUsable(b) != INPUT_USABLE) {
            continue;
        }
        for (int16_t operation = 0; operation < 4; operation++) {
            polygonA = a;
            polygonB = b;
            const int16_t returned = runOnWorkspace(operation);
            const int expected = replayWithPlainSteps(operation);
            ASSERT_FALSE(::testing::Test::HasFailure())
                << "operation " << operation << " on " << describePair(a, b);
            ASSERT_EQ(returned, expected)
                << "operation " << operation << " on " << describePair(a, b);
            results[returned < 0 ? 2 : returned == 0 ? 0 : 1]++;
            secondPasses += testEngine().secondPassKept();
        }
    }
    // Many runs are computed a second time and keep that outcome, and every run answers.
    EXPECT_GT(secondPasses, 200) << secondPasses;
    EXPECT_GT(results[0], 150) << results[0] << " " << results[1] << " " << results[2];
    EXPECT_GT(results[1], 2000) << results[0] << " " << results[1] << " " << results[2];
    EXPECT_EQ(results[2], 0) << results[0] << " " << results[1] << " " << results[2];
}

// A's top side 0.5e-7 below the floor of a notch in B's top, at heights that step through
// B's height range by 1/64 of it, boundaries included: the two sides are within the
// tolerance, and so are their boxes, whatever part of the range they sit in.
TEST(OperationEquivalence, SidesWithinTheToleranceAtEveryHeight) {
    const double low = 0.25 + 2 * EPSILON;
    const double high = 0.75 - 2 * EPSILON;
    for (int k = 1; k < 64; k++) {
        for (double above : {0.0, 0.4 * EPSILON, -0.4 * EPSILON}) {
            const double floorY = 0.25 + k / 128.0 + above;
            setPolygon(&polygonB, {{0.1, low},
                                   {0.9, low},
                                   {0.9, high},
                                   {0.6, high},
                                   {0.6, floorY},
                                   {0.4, floorY},
                                   {0.4, high},
                                   {0.1, high}});
            const double topY = floorY - 0.5 * EPSILON;
            setPolygon(&polygonA, {{0.3, 0.05}, {0.7, 0.05}, {0.7, topY}, {0.3, topY}});
            ProgramWork& work = testWork();
            startPass(&work, FIRST_PASS_RULES);
            buildVertexLists(&work, polygonA, polygonB);
            ASSERT_EQ(insertIntersections(&work, polygonA, polygonB), 1);
            VertexList listA;
            VertexList listB;
            referenceBuildVertexList(&listA, polygonA, polygonB, FIRST_PASS_RULES);
            referenceBuildVertexList(&listB, polygonB, polygonA, FIRST_PASS_RULES);
            ASSERT_EQ(
                referenceInsertIntersections(&listA, polygonA, &listB, polygonB, FIRST_PASS_RULES),
                1);
            ASSERT_GT(listA.nodes.size(), static_cast<size_t>(polygonA.count)) << k;
            expectSameList(listA, work.listA);
            expectSameList(listB, work.listB);
            ASSERT_FALSE(::testing::Test::HasFailure()) << k << " " << above;
        }
    }
}

}  // namespace
