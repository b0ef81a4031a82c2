/*
 * Computes the answer for one pair, working in unit-frame coordinates and mapping the result back
 * through the frame kept in the answer. solve prepares and checks both operands, then takes one of
 * three ways: no engine when an operand has no rings left, the plain ring call for one ring each,
 * or the call with ring lists. Successful ways meet in setLoops, which fills the answer and
 * decides between Result and Empty. The engine is reused from call to call, so a solver handles
 * one pair at a time.
 */
#include "apps/batch/pair_solver.h"

#include "formats/operand_checks.h"
#include "formats/result_islands.h"

namespace {

// The prepared operands, checked, or the reason they cannot be used.
bool prepareBoth(const ShapePair& pair, const UnitFrame& frame, PreparedOperand prepared[2],
                 PairAnswer* answer) {
    const Shape* shapes[2] = {&pair.a, &pair.b};
    const char* names[2] = {"A", "B"};
    // Both operands are prepared before either is checked, so the notes cover B even when A is
    // refused.
    for (int p = 0; p < 2; ++p) {
        prepared[p] = prepareOperand(*shapes[p], frame, names[p], &answer->notes);
    }
    for (int p = 0; p < 2; ++p) {
        std::string fault;
        if (!checkOperand(prepared[p], frame, &fault)) {
            answer->kind = PairAnswer::Kind::Refused;
            answer->problem = std::string(names[p]) + ": " + fault;
            return false;
        }
    }
    return true;
}

std::vector<Ring> engineRings(const PreparedOperand& operand) {
    std::vector<Ring> rings;
    for (const PreparedRing& ring : operand) {
        rings.push_back({ring.vertices, ring.hole});
    }
    return rings;
}

// With an operand of no ring left the result is the other operand, or nothing: the engine
// needs something to cut.
std::vector<ResultLoop> resultOfEmptyOperand(Operation operation, const PreparedOperand& a,
                                             const PreparedOperand& b) {
    // A-B keeps A and B-A keeps B, even when that is the empty one, which gives no loops. Union
    // and xor keep the operand that has rings: with A empty, B. Intersection keeps nothing, so
    // kept stays nullptr.
    const PreparedOperand* kept = nullptr;
    if (operation == Operation::AMinusB) {
        kept = &a;
    } else if (operation == Operation::BMinusA) {
        kept = &b;
    } else if (operation != Operation::Intersection) {
        kept = a.empty() ? &b : &a;
    }
    std::vector<ResultLoop> loops;
    if (kept != nullptr) {
        for (const PreparedRing& ring : *kept) {
            loops.push_back({ring.vertices, ring.hole});
        }
    }
    return loops;
}

void setLoops(std::span<const ResultLoop> loops, AnswerForms forms, PairAnswer* answer) {
    // For IslandsOnly the loop runs over an empty span, so answer->loops stays empty and the work
    // of mapping those vertices is spared.
    for (const ResultLoop& loop :
         forms == AnswerForms::LoopsAndIslands ? loops : std::span<const ResultLoop>()) {
        AnswerLoop& mapped = answer->loops.emplace_back();
        mapped.hole = loop.hole;
        for (const Point& p : loop.vertices) {
            mapped.vertices.push_back(fromUnit(answer->frame, p));
        }
    }
    // The islands are built from the unmapped loops with the frame beside them, so answer->frame
    // must be set before this function is called.
    answer->islands = islandsOfLoops(loops, answer->frame);
    answer->kind = loops.empty() ? PairAnswer::Kind::Empty : PairAnswer::Kind::Result;
}

// The message of an outcome that is no result.
const char* outcomeMessage(Outcome outcome) {
    // solve asks only about outcomes other than Result and Empty; ResultInvalid falls to the
    // default.
    switch (outcome) {
        case Outcome::PointNotPlaced:
            return "Computation failed: a meeting point could not be placed on its edge";
        case Outcome::LoopNotClosed:
            return "Computation failed: a loop of the result could not be closed";
        case Outcome::TooManySides:
            return "Too many sides in one component";
        case Outcome::TooManyComponents:
            return "Too many components in result";
        default:
            return "Computation failed: the result failed its check";
    }
}

}  // namespace

PairSolver::PairSolver(AnswerForms forms) : engine_(EngineMode::Unbound), forms_(forms) {}

// The answer is reset first, so the same object can be passed again for the next pair without
// keeping old notes or loops.
void PairSolver::solve(const OperationWord& operation, const ShapePair& pair, bool keepUnitSquare,
                       PairAnswer* answer) {
    *answer = PairAnswer{};
    // The frame comes first because preparing, checking and mapping back all depend on it.
    if (!frameOfPair(pair, keepUnitSquare, &answer->frame)) {
        answer->kind = PairAnswer::Kind::Refused;
        answer->problem = "the pair spans more than the largest number";
        return;
    }
    PreparedOperand prepared[2];
    if (!prepareBoth(pair, answer->frame, prepared, answer)) {
        return;
    }
    // Emptiness is tested after preparation, since cleaning may have dropped rings that were read.
    // The remaining rings become the result directly, so they are turned to their senses here.
    if (prepared[0].empty() || prepared[1].empty()) {
        turnRingsToTheirSense(&prepared[0]);
        turnRingsToTheirSense(&prepared[1]);
        setLoops(resultOfEmptyOperand(operation.operation, prepared[0], prepared[1]), forms_,
                 answer);
        return;
    }
    // A pair of one ring each goes in as read, as the program computes it; rings of several
    // parts go in turned to their senses.
    Outcome outcome;
    if (prepared[0].size() == 1 && prepared[1].size() == 1) {
        outcome =
            engine_.compute(operation.operation, prepared[0][0].vertices, prepared[1][0].vertices);
    } else {
        turnRingsToTheirSense(&prepared[0]);
        turnRingsToTheirSense(&prepared[1]);
        const std::vector<Ring> a = engineRings(prepared[0]);
        const std::vector<Ring> b = engineRings(prepared[1]);
        outcome = engine_.compute(operation.operation, a, b);
    }
    // Empty is a valid outcome and goes on to setLoops with no components; anything else ends here
    // with a message.
    if (outcome != Outcome::Result && outcome != Outcome::Empty) {
        answer->kind = PairAnswer::Kind::Failed;
        answer->problem = outcomeMessage(outcome);
        return;
    }
    std::vector<ResultLoop> loops;
    const std::span<const Point> vertices = engine_.vertices();
    for (const ResultComponent& c : engine_.components()) {
        // Components index one shared vertex array: first 4 and count 3 select vertices 4 to 6.
        // subspan copies no points, so the loops must be used before the engine computes again.
        loops.push_back({vertices.subspan(c.first, c.count), c.hole});
    }
    setLoops(loops, forms_, answer);
}
