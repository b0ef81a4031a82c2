#include "engine/operation.h"

#include <cmath>

#include "engine/component_assembly.h"
#include "engine/edge_selection.h"
#include "engine/pass_rules.h"
#include "engine/result_check.h"
#include "engine/second_pass.h"
#include "engine/shared_side_joining.h"
#include "engine/snapping.h"
#include "engine/vertex_lists.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

namespace {

int someEdgeIsFree(const ProgramWork& work) {
    for (const Edge& edge : work.edges) {
        if (edgeIsFree(edge)) {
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
int16_t holeMark(Operation operation, int16_t componentOrientation, int16_t orientationA) {
    const bool same = componentOrientation == orientationA;
    const bool island = islandFactor(operation) == 1 ? same : !same;
    return island ? 0 : 1;
}

// Whether the k components written pass the result check against the given pair.
int resultChecks(ProgramWork* work, Operation operation, int16_t k) {
    LoopView loops[MAX_RESULTS];
    for (int16_t i = 0; i < k; i++) {
        const Polygon& loop = work->results[i];
        loops[i] = {loop.x, loop.y, loop.count, work->resultIsHole[i] == 1};
    }
    const RingView a = {work->polygonA.x, work->polygonA.y, work->polygonA.count};
    const RingView b = {work->polygonB.x, work->polygonB.y, work->polygonB.count};
    return resultIsSound(codeOfOperation(operation), {&a, 1}, {&b, 1}, loops, k,
                         &work->resultCheck);
}

// Chains the selected edges into result slots, counting them in *k: 1 done, -1 failed. A
// result of more than MAX_RESULTS components is chained once more with its shared stretches
// cut to cancel (shared_side_joining.h) before it is refused.
int assembleComponents(ProgramWork* work, Operation operation, int16_t orientationA, int16_t* k) {
    bool joined = false;
    for (;;) {
        const int c = assembleComponent(work, *k);
        if (c <= 0) {
            return c == 0 ? 1 : -1;
        }
        work->resultIsHole[*k] =
            holeMark(operation, loopOrientation(work->results[*k]), orientationA);
        (*k)++;
        if (*k == MAX_RESULTS && someEdgeIsFree(*work)) {
            if (joined) {
                return failPass(work, Outcome::TooManyComponents);
            }
            joined = true;
            cutEdgesAtSharedEnds(work);
            *k = 0;
        } else if (*k == MAX_RESULTS) {
            return 1;
        }
    }
}

// The steps on a and b (B turned as the operation needs) under rules: what the pass came to,
// with the components written in *k.
Outcome runPass(ProgramWork* work, const Polygon& a, const Polygon& b, PassRules rules,
                Operation operation, int16_t orientationA, int16_t* k) {
    startPass(work, rules);
    *k = 0;
    buildVertexLists(work, a, b);
    int status = insertIntersections(work, a, b);
    if (status > 0) {
        // Each list offers at most one piece per node.
        work->edges.reserve(work->listA.nodes.size() + work->listB.nodes.size());
        selectEdges(work, work->listA, keptLocationOfA(operation), work->locatorB, work->listB);
        selectEdges(work, work->listB, keptLocationOfB(operation), work->locatorA, work->listA);
        status = assembleComponents(work, operation, orientationA, k);
    }
    if (status > 0 && !resultChecks(work, operation, *k)) {
        status = failPass(work, Outcome::ResultInvalid);
    }
    if (status < 0) {
        return work->failure;
    }
    return *k > 0 ? Outcome::Result : Outcome::Empty;
}

}  // namespace

Outcome computeOperation(ProgramWork* work, Operation operation) {
    const int16_t orientationA = loopOrientation(work->polygonA);
    const int16_t orientationB = loopOrientation(work->polygonB);
    const int factor = bOrientationFactor(operation);
    work->turnedB = (factor == 1 && orientationB != orientationA) ||
                    (factor == -1 && orientationB == orientationA);
    if (work->turnedB) {
        reversePolygon(&work->polygonB);
    }
    SecondPassRecord& second = work->secondPass;
    second.ran = false;
    second.kept = false;
    const Polygon a = withoutRepeatedVertices(work->polygonA);
    const Polygon b = withoutRepeatedVertices(work->polygonB);
    int16_t k = 0;
    Outcome outcome = runPass(work, a, b, FIRST_PASS_RULES, operation, orientationA, &k);
    if (needsSecondPass(*work, outcome)) {
        // Snapped as far as the second pass may move a vertex; where its steps still disagree,
        // once more with the snapping distances doubled.
        for (const double widening : {1.0, 2.0}) {
            if (!snapPair(a, b, &second.a, &second.b, &work->snapTarget, widening)) {
                continue;
            }
            second.ran = true;
            int16_t secondK = 0;
            const Outcome secondOutcome = runPass(work, second.a, second.b, SECOND_PASS_RULES,
                                                  operation, orientationA, &secondK);
            if (passSucceeded(secondOutcome) ||
                (!passSucceeded(outcome) && isResultLimit(secondOutcome))) {
                second.kept = true;
                outcome = secondOutcome;
                k = secondK;
                break;
            }
        }
        if (second.ran && !second.kept) {
            // The first pass's outcome stands: computed again, it is what it was.
            outcome = runPass(work, a, b, FIRST_PASS_RULES, operation, orientationA, &k);
        }
    }
    work->resultCount = passSucceeded(outcome) ? k : static_cast<int16_t>(-1);
    return outcome;
}
