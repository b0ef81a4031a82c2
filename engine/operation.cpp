#include "engine/operation.h"

#include <cmath>

#include "engine/component_assembly.h"
#include "engine/edge_selection.h"
#include "engine/engine_state.h"
#include "engine/failure_messages.h"
#include "engine/pass_rules.h"
#include "engine/report.h"
#include "engine/result_check.h"
#include "engine/second_pass.h"
#include "engine/snapping.h"
#include "engine/vertex_lists.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

namespace {

int someEdgeIsFree() {
    for (uint16_t i = 0; i < edgeCount; i++) {
        if (edgeIsFree(i)) {
            return 1;
        }
    }
    return 0;
}

// The sense of a boundary. A loop whose lobes touch at its leftmost point passes that point
// twice, and the corner taken there may be the pinch between two lobes, which turns against
// the loop as a whole; a side shorter than the tolerance at the leftmost corner turns the
// corner's test around too. The sign of the enclosed area depends on neither. A loop with no
// area to speak of keeps the sense of its leftmost corner.
int16_t loopOrientation(const Polygon& loop) {
    const double twiceArea = twiceSignedArea(loop);
    if (loop.count < MIN_VERTICES || std::fabs(twiceArea) <= EPSILON) {
        return static_cast<int16_t>(orientation(loop));
    }
    return twiceArea > 0 ? 1 : -1;
}

// A loop running as A runs is an island, except under B-A, where A's sense marks holes.
int16_t holeMark(int16_t componentOrientation, int16_t orientationA) {
    int same = componentOrientation == orientationA;
    int island = islandRule[currentOperation] == 1 ? same : !same;
    return island ? 0 : 1;
}

// Whether the components written pass the result check against the given pair.
int resultChecks(int16_t k) {
    LoopView loops[MAX_RESULTS];
    for (int16_t i = 0; i < k; i++) {
        loops[i] = {resultPolygons[i].x, resultPolygons[i].y, resultPolygons[i].count,
                    resultIsHole[i] == 1};
    }
    const RingView a = {polygonA.x, polygonA.y, polygonA.count};
    const RingView b = {polygonB.x, polygonB.y, polygonB.count};
    return resultIsSound(currentOperation, {&a, 1}, {&b, 1}, loops, k);
}

// Chains the selected edges into result slots, counting them in *k: 1 done, -1 failed.
int assembleComponents(int16_t orientationA, int16_t* k) {
    for (;;) {
        int c = assembleComponent(*k);
        if (c <= 0) {
            return c == 0 ? 1 : -1;
        }
        resultIsHole[*k] = holeMark(loopOrientation(resultPolygons[*k]), orientationA);
        (*k)++;
        if (*k == MAX_RESULTS) {
            if (someEdgeIsFree()) {
                reportFailure(TOO_MANY_COMPONENTS_MESSAGE, ReportPlace::MessageLine);
                return -1;
            }
            return 1;
        }
    }
}

// The steps on a and b (B turned as the operation needs) under rules, with the report held:
// 1 or -1, the components written in *k, and in *report what the pass would have shown.
int runPass(const Polygon& a, const Polygon& b, PassRules rules, int16_t orientationA, int16_t* k,
            HeldReport* report) {
    engineState.rules = rules;
    holdReports();
    *k = 0;
    buildVertexLists(a, b);
    int status = insertIntersections(a, b);
    const int16_t* keep = keepRule[currentOperation];
    if (status > 0) {
        status = selectEdges(vertexListA, vertexCountA, keep[0], engineState.locatorB, vertexListB,
                             engineState.nodesB);
    }
    if (status > 0) {
        status = selectEdges(vertexListB, vertexCountB, keep[1], engineState.locatorA, vertexListA,
                             engineState.nodesA);
    }
    if (status > 0) {
        status = assembleComponents(orientationA, k);
    }
    if (status > 0 && !resultChecks(*k)) {
        reportFailure(COMPUTATION_FAILED_MESSAGE, ReportPlace::MessageLine);
        status = -1;
    }
    resultCount = *k;
    *report = releaseHeldReport();
    return status;
}

}  // namespace

int16_t computeOperation() {
    const int16_t orientationA = loopOrientation(polygonA);
    const int16_t orientationB = loopOrientation(polygonB);
    const int16_t rule = orientationRule[currentOperation];
    if ((rule == 1 && orientationB != orientationA) ||
        (rule == -1 && orientationB == orientationA)) {
        reversePolygon(&polygonB);
    }
    secondPass.ran = 0;
    secondPass.kept = 0;
    const Polygon a = withoutRepeatedVertices(polygonA);
    const Polygon b = withoutRepeatedVertices(polygonB);
    int16_t k = 0;
    HeldReport report;
    int status = runPass(a, b, FIRST_PASS_RULES, orientationA, &k, &report);
    if (needsSecondPass(status, report)) {
        // Snapped as far as the second pass may move a vertex; where its steps still disagree,
        // once more with the snapping distances doubled.
        for (const double widening : {1.0, 2.0}) {
            if (!snapPair(a, b, &secondPass.a, &secondPass.b, widening)) {
                continue;
            }
            secondPass.ran = 1;
            resetEngineState();
            int16_t secondK = 0;
            HeldReport secondReport;
            const int secondStatus = runPass(secondPass.a, secondPass.b, SECOND_PASS_RULES,
                                             orientationA, &secondK, &secondReport);
            if (secondStatus > 0 || (status < 0 && isResultLimit(secondReport))) {
                secondPass.kept = 1;
                status = secondStatus;
                k = secondK;
                report = secondReport;
                break;
            }
        }
        if (secondPass.ran && !secondPass.kept) {
            // The first pass's outcome stands: computed again, it is what it was.
            resetEngineState();
            status = runPass(a, b, FIRST_PASS_RULES, orientationA, &k, &report);
        }
    }
    if (status < 0) {
        reportFailure(report.text, report.place);
    }
    return status > 0 ? k : static_cast<int16_t>(-1);
}

int16_t runOperation(int16_t operation) {
    resetEngineState();
    currentOperation = operation;
    resultCount = computeOperation();
    return resultCount;
}
