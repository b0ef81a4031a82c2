// The engine's steps for the live editor's steps view: the pair computed as the batch tool's
// solver computes it (apps/batch/pair_solver.cpp: the unit frame, the cleaning, one ring each
// as read, rings of several parts turned to their senses) by an engine that records its
// steps, since the solver keeps its own engine to itself. Everything mapped back to the
// input's coordinates.

#include <emscripten.h>

#include <vector>

#include "apps/batch/operation_words.h"
#include "apps/web/module/shape_buffer.h"
#include "engine/engine.h"
#include "formats/operand_checks.h"
#include "formats/prepared_operand.h"

namespace {

std::vector<double>& stepNumbers() {
    static std::vector<double> kept;
    return kept;
}

void appendPoint(std::vector<double>* numbers, const UnitFrame& frame, Point p) {
    const Point read = fromUnit(frame, p);
    numbers->push_back(read.x);
    numbers->push_back(read.y);
}

// The meeting points, the pieces and the loops of the engine's last run, laid out as
// liveSteps says.
void appendSteps(const Engine& engine, const UnitFrame& frame, std::vector<double>* numbers) {
    const EngineSteps steps = engine.steps();
    numbers->push_back(static_cast<double>(steps.meetings.size()));
    for (const Point& p : steps.meetings) {
        appendPoint(numbers, frame, p);
    }
    numbers->push_back(static_cast<double>(steps.pieces.size()));
    for (const StepPiece& piece : steps.pieces) {
        appendPoint(numbers, frame, piece.from);
        appendPoint(numbers, frame, piece.to);
        numbers->insert(numbers->end(), {static_cast<double>(piece.operand),
                                         static_cast<double>(piece.side), piece.kept ? 1.0 : 0.0});
    }
    const std::span<const ResultComponent> loops = engine.components();
    numbers->push_back(static_cast<double>(loops.size()));
    for (const ResultComponent& loop : loops) {
        numbers->insert(numbers->end(), {loop.hole ? 1.0 : 0.0, static_cast<double>(loop.count)});
        for (const Point& p : engine.vertices().subspan(loop.first, loop.count)) {
            appendPoint(numbers, frame, p);
        }
    }
}

}  // namespace

// The steps of the operation named word on the pair in the buffer: the meeting points (their
// count, then x y each), the pieces (their count, then from x y, to x y, operand 0 A or 1 B,
// side 1 inside, -1 outside, 0 along, kept 1 or 0, each) and the loops the engine assembled
// (their count, then hole 1 or 0, vertex count and x y each), in liveStepNumbers; their
// count, or 0 when the pair is not computed (refused, or an operand left empty).
extern "C" EMSCRIPTEN_KEEPALIVE int liveSteps(const char* word, const double* buffer, int length) {
    static Engine engine(EngineMode::Unbound);
    engine.recordSteps(true);
    std::vector<double>& numbers = stepNumbers();
    numbers.clear();
    const OperationWord* operation = operationNamed(word);
    ShapePair pair;
    UnitFrame frame;
    if (operation == nullptr || !readPairBuffer({buffer, static_cast<size_t>(length)}, &pair) ||
        !frameOfPair(pair, false, &frame)) {
        return 0;
    }
    CleaningNotes notes;
    PreparedOperand a = prepareOperand(pair.a, frame, "A", &notes);
    PreparedOperand b = prepareOperand(pair.b, frame, "B", &notes);
    std::string fault;
    if (a.empty() || b.empty() || !checkOperand(a, frame, &fault) ||
        !checkOperand(b, frame, &fault)) {
        return 0;
    }
    Outcome outcome;
    if (a.size() == 1 && b.size() == 1) {
        outcome = engine.compute(operation->operation, a[0].vertices, b[0].vertices);
    } else {
        turnRingsToTheirSense(&a);
        turnRingsToTheirSense(&b);
        std::vector<Ring> ringsA, ringsB;
        for (const PreparedRing& ring : a) {
            ringsA.push_back({ring.vertices, ring.hole});
        }
        for (const PreparedRing& ring : b) {
            ringsB.push_back({ring.vertices, ring.hole});
        }
        outcome = engine.compute(operation->operation, ringsA, ringsB);
    }
    if (outcome != Outcome::Result && outcome != Outcome::Empty) {
        return 0;
    }
    appendSteps(engine, frame, &numbers);
    return static_cast<int>(numbers.size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const double* liveStepNumbers() {
    return stepNumbers().data();
}
