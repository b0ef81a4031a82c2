#pragma once

// The Boolean operation engine as an object: it owns every array its steps work in, sizes them
// to the input and keeps them for the next run, so a warm run of the same size allocates
// nothing. Engines share nothing: two of them may run on two threads at once.
//
//     Engine engine(EngineMode::Unbound);
//     const Point a[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
//     const Point b[] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
//     if (engine.compute(Operation::Union, a, b) == Outcome::Result) {
//         for (const ResultComponent& c : engine.components()) {
//             // engine.vertices()[c.first .. c.first + c.count - 1], c.hole
//         }
//     }

#include <cstdint>
#include <span>
#include <vector>

#include "engine/engine_mode.h"
#include "engine/operation_rules.h"
#include "engine/outcome.h"
#include "geometry/point.h"

// One ring of an operand, its boundary closing from the last vertex back to the first.
struct Ring {
    std::span<const Point> vertices;
    bool hole;  // a hole of the operand rather than an outer boundary
};

// One loop of a result: vertices()[first .. first + count - 1].
struct ResultComponent {
    uint32_t first;
    uint32_t count;
    bool hole;
};

// One piece of a boundary between two of its nodes (vertices or meeting points), as the last
// run classified it: its side of the other operand (1 inside, -1 outside, 0 along its
// boundary) and whether the operation kept it (under xor, a piece inside is kept reversed).
struct StepPiece {
    Point from;
    Point to;
    uint8_t operand;  // 0 A, 1 B
    int8_t side;
    bool kept;
};

// What the last run computed on its way, when recorded (unbound mode): the points where the
// two boundaries meet and every piece of both boundaries.
struct EngineSteps {
    std::span<const Point> meetings;
    std::span<const StepPiece> pieces;
};

class Engine {
  public:
    explicit Engine(EngineMode mode = EngineMode::Unbound);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One operation on two simple rings, B turned as the operation needs (A never is).
    Outcome compute(Operation operation, std::span<const Point> a, std::span<const Point> b);
    // The same on operands of several rings (unbound mode): each ring simple, no two rings of
    // an operand crossing, each hole inside an outer ring.
    Outcome compute(Operation operation, std::span<const Ring> a, std::span<const Ring> b);

    // The last run's result: its components in order, and their vertices one after another.
    std::span<const ResultComponent> components() const;
    std::span<const Point> vertices() const;

    // Whether the last run computed the pair a second time on snapped copies, and whether its
    // result comes from there; whether it turned B (program mode keeps B turned).
    bool secondPassRan() const;
    bool secondPassKept() const;
    bool turnedB() const;

    // Whether the next runs keep their steps for steps(); off at first, as it costs memory.
    void recordSteps(bool on);
    EngineSteps steps() const;

    struct Work;  // the working storage of the steps (engine_work.h)

  private:
    Work* work;
    // For the steps' own tests, which look into the storage a run leaves.
    friend Work& workOf(Engine& engine);
};
