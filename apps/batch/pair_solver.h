#pragma once

// One pair from reading to result: mapped into the unit frame, cleaned, checked, computed by
// an engine in unbound mode, and the result mapped back with its holes under their islands.
// A solver owns its engine, so each thread of a stream has one.

#include <string>
#include <vector>

#include "apps/batch/operation_words.h"
#include "engine/engine.h"
#include "formats/prepared_operand.h"
#include "formats/shape.h"
#include "formats/unit_frame.h"

struct AnswerLoop {
    bool hole;
    std::vector<Point> vertices;  // in the input's coordinates
};

struct PairAnswer {
    enum class Kind { Result, Empty, Refused, Failed };
    Kind kind = Kind::Empty;
    // Refused: what is wrong with the input ("A: ring 1 crosses itself: ..."); Failed: why the
    // computation failed.
    std::string problem;
    CleaningNotes notes;
    UnitFrame frame = {0, 0, 1};
    std::vector<AnswerLoop> loops;  // in the engine's order, for AnswerForms::LoopsAndIslands
    Shape islands;                  // the same loops as parts
};

// What an answer carries of a result: a stream writes its islands alone; a single pair may
// also be listed, in the engine's order of loops.
enum class AnswerForms { LoopsAndIslands, IslandsOnly };

class PairSolver {
  public:
    explicit PairSolver(AnswerForms forms);

    // keepUnitSquare: the pair came from a polygon data file, whose unit square is kept.
    void solve(const OperationWord& operation, const ShapePair& pair, bool keepUnitSquare,
               PairAnswer* answer);

  private:
    Engine engine_;
    AnswerForms forms_;
};
