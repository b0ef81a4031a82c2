/*
 * Routes an operation to one of two computations and keeps its results in the engine's work, from
 * which the accessors read. A pair of single rings goes to the fixed-size program when the mode
 * asks for it, except for Xor; everything else goes to computeUnbound. The program works on its
 * own copies of the input, and its loops are then packed into one shared vertex array.
 */
#include "engine/engine.h"

#include "engine/engine_work.h"
#include "engine/operation.h"
#include "geometry/workspace.h"

Engine::Engine(EngineMode mode) : work(new Work) {
    work->mode = mode;
    // The program's work exists only in this mode, so computeProgram, which dereferences it, must
    // not be reached in any other.
    if (mode == EngineMode::Program) {
        work->program = std::make_unique<ProgramWork>();
    }
}

Engine::~Engine() {
    delete work;
}

Engine::Work& workOf(Engine& engine) {
    return *engine.work;
}

namespace {

void copyInto(Polygon* poly, std::span<const Point> ring) {
    poly->count = static_cast<int16_t>(ring.size());
    for (size_t i = 0; i < ring.size(); i++) {
        poly->x[i] = ring[i].x;
        poly->y[i] = ring[i].y;
    }
}

// The program's own computation, on its own copies of the pair.
Outcome computeProgram(Engine::Work* work, Operation operation, std::span<const Point> a,
                       std::span<const Point> b) {
    // Cleared before the size check, so that a refused pair leaves no results of an earlier run.
    // Nothing below refills the meeting points and pieces, so steps() has none to show after a
    // program run.
    work->components.clear();
    work->resultVertices.clear();
    work->meetingPoints.clear();
    work->pieces.clear();
    work->secondPassRan = false;
    work->secondPassKept = false;
    work->turnedB = false;
    // Must come before copyInto, which does not check the ring's size itself.
    if (a.size() > MAX_VERTICES || b.size() > MAX_VERTICES) {
        return Outcome::TooManySides;
    }
    ProgramWork& program = *work->program;
    copyInto(&program.polygonA, a);
    copyInto(&program.polygonB, b);
    const Outcome outcome = computeOperation(&program, operation);
    work->secondPassRan = program.secondPass.ran;
    work->secondPassKept = program.secondPass.kept;
    work->turnedB = program.turnedB;
    // A negative count is taken as no components.
    const int16_t count = program.resultCount > 0 ? program.resultCount : 0;
    uint32_t vertices = 0;
    for (int16_t k = 0; k < count; k++) {
        vertices += static_cast<uint32_t>(program.results[k].count);
    }
    work->components.resize(static_cast<size_t>(count));
    work->resultVertices.resize(vertices);
    Point* to = work->resultVertices.data();
    uint32_t first = 0;
    for (int16_t k = 0; k < count; k++) {
        const Polygon& loop = program.results[k];
        const uint32_t n = static_cast<uint32_t>(loop.count);
        // Each component records where its vertices start and how many there are: loops of 4 and 3
        // vertices become (0, 4) and (4, 3).
        work->components[static_cast<size_t>(k)] = {first, n, program.resultIsHole[k] == 1};
        for (uint32_t i = 0; i < n; i++) {
            to[first + i] = {loop.x[i], loop.y[i]};
        }
        first += n;
    }
    return outcome;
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

// The span views the engine's own storage, so read or copy it before the next compute call.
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
