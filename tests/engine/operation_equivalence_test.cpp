// Whole operations against the plain steps: after each run, every vertex's location, every
// stored edge with its flags, every result vertex and the result count are what the
// edge-by-edge classification, the plain edge scans and the plain chaining give for the
// same vertex lists. Pairs include shared and nearly shared vertices and sides, grid-snapped
// pairs and pairs far outside the unit square.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adversarial_inputs.h"
#include "engine/operation.h"
#include "engine/operation_input.h"
#include "engine/result_check.h"
#include "engine/second_pass.h"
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

void expectSameList(const VertexNode* expected, int16_t expectedCount, const VertexNode* list,
                    int16_t count) {
    ASSERT_EQ(count, expectedCount);
    for (int i = 0; i < count; i++) {
        ASSERT_EQ(list[i].x, expected[i].x) << "node " << i;
        ASSERT_EQ(list[i].y, expected[i].y) << "node " << i;
        ASSERT_EQ(list[i].location, expected[i].location) << "node " << i;
        ASSERT_EQ(list[i].next, expected[i].next) << "node " << i;
    }
}

// The result check on the k components the run wrote, against the pair as given.
bool resultPassesCheck(int16_t operation, int k) {
    std::vector<LoopView> loops;
    for (int i = 0; i < k; i++) {
        loops.push_back({resultPolygons[i].x, resultPolygons[i].y, resultPolygons[i].count,
                         resultIsHole[i] == 1});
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
    const bool second = secondPass.kept == 1;
    const Polygon a = second ? secondPass.a : withoutRepeatedVertices(polygonA);
    const Polygon b = second ? secondPass.b : withoutRepeatedVertices(polygonB);
    const PassRules rules = second ? SECOND_PASS_RULES : FIRST_PASS_RULES;
    static VertexNode listA[MAX_NODES];
    static VertexNode listB[MAX_NODES];
    int16_t countA = 0;
    int16_t countB = 0;
    referenceBuildVertexList(listA, &countA, a, b, rules);
    referenceBuildVertexList(listB, &countB, b, a, rules);
    const int inserted = referenceInsertIntersections(listA, &countA, a, listB, &countB, b, rules);
    expectSameList(listA, countA, vertexListA, vertexCountA);
    expectSameList(listB, countB, vertexListB, vertexCountB);
    if (inserted < 0) {
        return -1;
    }
    static ReferenceEdges expected;
    expected.count = 0;
    if (referenceSelectEdges(&expected, listA, countA, keepRule[operation][0], b, listB, countB,
                             rules) < 0 ||
        referenceSelectEdges(&expected, listB, countB, keepRule[operation][1], a, listA, countA,
                             rules) < 0) {
        return -1;
    }
    expectSameEdges(expected, false);
    int k = 0;
    for (;;) {
        static Polygon loop;
        const char* message = "";
        const int result = referenceAssembleComponent(&expected, &loop, &message);
        if (result <= 0) {
            expectSameEdges(expected, true);
            return result == 0 && resultPassesCheck(operation, k) ? k : -1;
        }
        EXPECT_EQ(resultPolygons[k].count, loop.count) << "component " << k;
        for (int v = 0; v < loop.count && v < resultPolygons[k].count; v++) {
            EXPECT_EQ(resultPolygons[k].x[v], loop.x[v]) << "component " << k << " vertex " << v;
            EXPECT_EQ(resultPolygons[k].y[v], loop.y[v]) << "component " << k << " vertex " << v;
        }
        k++;
        if (k == MAX_RESULTS) {
            expectSameEdges(expected, true);
            for (int i = 0; i < expected.count; i++) {
                if (expected.used[i] == 0 && expected.edge[i].cancelled == 0) {
                    return -1;
                }
            }
            return resultPassesCheck(operation, k) ? k : -1;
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
            installRecorder();
            polygonA = a;
            polygonB = b;
            const int16_t returned = runOperation(operation);
            const size_t reports = recordedReports.size();
            const int expected = replayWithPlainSteps(operation);
            ASSERT_FALSE(::testing::Test::HasFailure())
                << "operation " << operation << " on " << describePair(a, b);
            ASSERT_EQ(returned, expected)
                << "operation " << operation << " on " << describePair(a, b);
            ASSERT_EQ(reports, returned < 0 ? 1u : 0u);
            results[returned < 0 ? 2 : returned == 0 ? 0 : 1]++;
            secondPasses += secondPass.kept;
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
            buildVertexLists(polygonA, polygonB);
            ASSERT_EQ(insertIntersections(polygonA, polygonB), 1);
            static VertexNode listA[MAX_NODES];
            static VertexNode listB[MAX_NODES];
            int16_t countA = 0;
            int16_t countB = 0;
            referenceBuildVertexList(listA, &countA, polygonA, polygonB, FIRST_PASS_RULES);
            referenceBuildVertexList(listB, &countB, polygonB, polygonA, FIRST_PASS_RULES);
            ASSERT_EQ(referenceInsertIntersections(listA, &countA, polygonA, listB, &countB,
                                                   polygonB, FIRST_PASS_RULES),
                      1);
            ASSERT_GT(countA, polygonA.count) << k;
            expectSameList(listA, countA, vertexListA, vertexCountA);
            expectSameList(listB, countB, vertexListB, vertexCountB);
            ASSERT_FALSE(::testing::Test::HasFailure()) << k << " " << above;
        }
    }
}

}  // namespace
