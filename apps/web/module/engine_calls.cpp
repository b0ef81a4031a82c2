// The engine's calls for scripts: a pair in, the batch tool's answer out. Each call replaces
// the last answer, which the script reads before its next call; the page and the module are
// single-threaded, so one answer serves.

#include <emscripten.h>

#include <vector>

#include "apps/batch/pair_solver.h"
#include "apps/web/module/shape_buffer.h"

namespace {

PairSolver& solver() {
    static PairSolver kept(AnswerForms::IslandsOnly);
    return kept;
}

struct ScriptAnswer {
    PairAnswer answer;
    std::vector<double> shape;  // the result's islands with their holes, as a shape buffer
};

ScriptAnswer& last() {
    static ScriptAnswer kept;
    return kept;
}

}  // namespace

// The answer's kinds, as the scripts know them.
enum ScriptKind { SCRIPT_RESULT, SCRIPT_EMPTY, SCRIPT_REFUSED, SCRIPT_FAILED, SCRIPT_BAD_BUFFER };

// operation: the batch tool's word for it ("union", "a-b", "xor"); pair: a pair buffer of
// length doubles. The answer's kind.
extern "C" EMSCRIPTEN_KEEPALIVE int engineSolve(const char* word, const double* pair, int length) {
    ScriptAnswer& answer = last();
    answer.shape.clear();
    const OperationWord* operation = operationNamed(word);
    ShapePair read;
    if (operation == nullptr || length < 0 ||
        !readPairBuffer({pair, static_cast<size_t>(length)}, &read)) {
        answer.answer = PairAnswer{};
        answer.answer.problem = "the pair's buffer is malformed";
        return SCRIPT_BAD_BUFFER;
    }
    solver().solve(*operation, read, false, &answer.answer);
    appendShapeBuffer(&answer.shape, answer.answer.islands);
    switch (answer.answer.kind) {
        case PairAnswer::Kind::Result:
            return SCRIPT_RESULT;
        case PairAnswer::Kind::Empty:
            return SCRIPT_EMPTY;
        case PairAnswer::Kind::Refused:
            return SCRIPT_REFUSED;
        default:
            return SCRIPT_FAILED;
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE const double* engineAnswerShape() {
    return last().shape.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int engineAnswerShapeLength() {
    return static_cast<int>(last().shape.size());
}

// Why the pair was refused or the computation failed; empty otherwise.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engineAnswerProblem() {
    return last().answer.problem.c_str();
}

// The rings the cleaning dropped, one warning a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engineAnswerWarnings() {
    static std::string lines;
    lines.clear();
    for (const std::string& warning : last().answer.notes.warnings) {
        lines += warning + "\n";
    }
    return lines.c_str();
}
