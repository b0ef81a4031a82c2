#include "engine/operation.h"

#include <cmath>

#include "engine/component_assembly.h"
#include "engine/edge_selection.h"
#include "engine/engine_state.h"
#include "engine/failure_messages.h"
#include "engine/report.h"
#include "engine/vertex_lists.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

static int someEdgeIsFree() {
    for (uint16_t i = 0; i < edgeCount; i++) {
        if (edgeUsed[i] == 0 && edgeList[i].cancelled == 0) {
            return 1;
        }
    }
    return 0;
}

// The sense of a result loop. A loop whose lobes touch at its leftmost point passes that
// point twice, and the corner taken there may be the pinch between two lobes, which turns
// against the loop as a whole; the sign of the enclosed area does not depend on it. A loop
// with no area to speak of keeps the sense of its leftmost corner.
static int16_t loopOrientation(const Polygon& loop) {
    double twiceArea = 0;
    for (int i = 0; i < loop.count; i++) {
        int j = (i + 1) % loop.count;
        twiceArea += loop.x[i] * loop.y[j] - loop.x[j] * loop.y[i];
    }
    if (loop.count < 3 || std::fabs(twiceArea) <= EPSILON) {
        return static_cast<int16_t>(orientation(loop));
    }
    return twiceArea > 0 ? 1 : -1;
}

// A loop running as A runs is an island, except under B-A, where A's sense marks holes.
static int16_t holeMark(int16_t componentOrientation, int16_t orientationA) {
    int same = componentOrientation == orientationA;
    int island = islandRule[currentOperation] == 1 ? same : !same;
    return island ? 0 : 1;
}

// Chains the selected edges into result slots, counting them in *k: 1 done, -1 failed.
static int assembleComponents(int16_t orientationA, int16_t* k) {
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

int16_t computeOperation() {
    const int16_t orientationA = static_cast<int16_t>(orientation(polygonA));
    const int16_t orientationB = static_cast<int16_t>(orientation(polygonB));
    const int16_t rule = orientationRule[currentOperation];
    if ((rule == 1 && orientationB != orientationA) ||
        (rule == -1 && orientationB == orientationA)) {
        reversePolygon(&polygonB);
    }
    int16_t k = 0;
    buildVertexLists();
    int status = insertIntersections();
    if (status > 0) {
        status = selectEdges(vertexListA, vertexCountA, keepRule[currentOperation][0], polygonB,
                             engineState.locatorB);
    }
    if (status > 0) {
        status = selectEdges(vertexListB, vertexCountB, keepRule[currentOperation][1], polygonA,
                             engineState.locatorA);
    }
    if (status > 0) {
        status = assembleComponents(orientationA, &k);
    }
    resultCount = k;
    return status > 0 ? k : static_cast<int16_t>(-1);
}

int16_t runOperation(int16_t operation) {
    resetEngineState();
    currentOperation = operation;
    resultCount = computeOperation();
    return resultCount;
}
