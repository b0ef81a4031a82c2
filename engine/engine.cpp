#include "engine/engine.h"

#include <algorithm>
#include <cstring>

#include "engine/engine_work.h"
#include "engine/failure_messages.h"
#include "engine/operation.h"
#include "engine/report.h"
#include "engine/second_pass.h"
#include "geometry/workspace.h"

Engine::Engine(EngineMode mode) : work(new Work) {
    work->mode = mode;
}

Engine::~Engine() {
    delete work;
}

namespace {

const char* programReport = nullptr;

void keepProgramReport(const char* text, ReportPlace) {
    programReport = text;
}

Outcome outcomeOfReport(const char* text) {
    if (text == nullptr || std::strcmp(text, COMPUTATION_FAILED_MESSAGE) == 0) {
        return Outcome::LoopNotClosed;
    }
    if (std::strcmp(text, TOO_MANY_SIDES_MESSAGE) == 0) {
        return Outcome::TooManySides;
    }
    if (std::strcmp(text, TOO_MANY_COMPONENTS_MESSAGE) == 0) {
        return Outcome::TooManyComponents;
    }
    return Outcome::PointNotPlaced;
}

int16_t operationCode(Operation operation) {
    switch (operation) {
        case Operation::Intersection:
            return OP_INTERSECTION;
        case Operation::Union:
            return OP_UNION;
        case Operation::AMinusB:
            return OP_A_MINUS_B;
        default:
            return OP_B_MINUS_A;
    }
}

void copyInto(Polygon* poly, std::span<const Point> ring) {
    poly->count = static_cast<int16_t>(ring.size());
    for (size_t i = 0; i < ring.size(); i++) {
        poly->x[i] = ring[i].x;
        poly->y[i] = ring[i].y;
    }
}

// The program's own computation on the workspace, which holds one pair at a time.
Outcome computeProgram(Engine::Work* work, Operation operation, std::span<const Point> a,
                       std::span<const Point> b) {
    work->resultVertices.clear();
    work->components.clear();
    work->meetingPoints.clear();
    work->pieces.clear();
    if (a.size() > MAX_VERTICES || b.size() > MAX_VERTICES) {
        return Outcome::TooManySides;
    }
    copyInto(&polygonA, a);
    copyInto(&polygonB, b);
    const Polygon givenB = polygonB;
    const ReportHook hook = installedReportHook();
    programReport = nullptr;
    setReportHook(keepProgramReport);
    const int16_t count = runOperation(operationCode(operation));
    setReportHook(hook);
    work->secondPassRan = secondPass.ran == 1;
    work->secondPassKept = secondPass.kept == 1;
    work->turnedB =
        givenB.count > 0 && (polygonB.x[0] != givenB.x[0] || polygonB.y[0] != givenB.y[0] ||
                             polygonB.x[1] != givenB.x[1] || polygonB.y[1] != givenB.y[1]);
    if (count < 0) {
        return outcomeOfReport(programReport);
    }
    for (int16_t k = 0; k < count; k++) {
        const Polygon& loop = resultPolygons[k];
        work->components.push_back({static_cast<uint32_t>(work->resultVertices.size()),
                                    static_cast<uint32_t>(loop.count), resultIsHole[k] == 1});
        for (int16_t i = 0; i < loop.count; i++) {
            work->resultVertices.push_back({loop.x[i], loop.y[i]});
        }
    }
    return count > 0 ? Outcome::Result : Outcome::Empty;
}

}  // namespace

Outcome Engine::compute(Operation operation, std::span<const Point> a, std::span<const Point> b) {
    if (work->mode == EngineMode::Program && operation != Operation::Xor) {
        return computeProgram(work, operation, a, b);
    }
    const Ring rings[2] = {{a, false}, {b, false}};
    return compute(operation, std::span<const Ring>(rings, 1), std::span<const Ring>(rings + 1, 1));
}

Outcome Engine::compute(Operation operation, std::span<const Ring> a, std::span<const Ring> b) {
    work->secondPassRan = false;
    work->secondPassKept = false;
    return computeUnbound(work, operation, a, b);
}

std::span<const ResultComponent> Engine::components() const {
    return work->components;
}

std::span<const Point> Engine::vertices() const {
    return work->resultVertices;
}

bool Engine::secondPassRan() const {
    return work->secondPassRan;
}

bool Engine::secondPassKept() const {
    return work->secondPassKept;
}

bool Engine::turnedB() const {
    return work->turnedB;
}

void Engine::recordSteps(bool on) {
    work->recordSteps = on;
}

EngineSteps Engine::steps() const {
    return {work->meetingPoints, work->pieces};
}
