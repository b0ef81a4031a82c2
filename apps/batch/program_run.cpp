/*
 * Solves one pair through the workspace's globals: loading and checking work on polygonA and
 * polygonB, the engine leaves its result in resultCount, resultPolygons and resultIsHole, and the
 * answer is copied out of them at the end. The steps pass little by argument, so they must run in
 * that order. A failed load, check or computation prints its own reason and ends the run before
 * any output is written.
 */
#include "apps/batch/program_run.h"

#include <sys/stat.h>

#include <cmath>

#include "apps/batch/answer_outputs.h"
#include "apps/batch/exit_status.h"
#include "apps/batch/problem_message.h"
#include "engine/engine.h"
#include "engine/operation_input.h"
#include "engine/program_operation.h"
#include "files/polygon_file.h"
#include "formats/result_islands.h"
#include "geometry/workspace.h"

namespace {

// The program's messages without its request to press a key: nothing waits for one here.
const char* failureText(Outcome outcome) {
    switch (outcome) {
        case Outcome::PointNotPlaced:
            return "internal error - cannot continue";
        case Outcome::TooManySides:
            return "Too many sides in one component";
        case Outcome::TooManyComponents:
            return "Too many components in result";
        default:
            return "Computation failed";
    }
}

// Asked only after a load reported not found, to word the message. When stat itself fails the
// answer is false, so a missing name still reads "file not found".
bool isDirectory(const char* name) {
    struct stat status;
    return stat(name, &status) == 0 && S_ISDIR(status.st_mode);
}

bool loadPair(const char* input) {
    const int loaded = loadPolygonFile(input);
    if (loaded == LOAD_NOT_FOUND) {
        printProblem("", input, isDirectory(input) ? ": is a directory" : ": file not found");
        return false;
    }
    if (loaded != LOAD_DONE) {
        printProblem("", input, ": not a polygon data file");
        return false;
    }
    polygonsLoaded = 1;
    return true;
}

// B is looked at only when A passed, as in the interactive program.
bool checkPair(const char* input) {
    const Polygon* polygons[2] = {&polygonA, &polygonB};
    const char* reasons[2][2] = {
        {": polygon A is not simple", ": polygon A has fewer than 3 vertices"},
        {": polygon B is not simple", ": polygon B has fewer than 3 vertices"},
    };
    for (int p = 0; p < 2; ++p) {
        const int usable = polygonUsable(*polygons[p]);
        if (usable != INPUT_USABLE) {
            // The row is the polygon, the column the reason: a B that is not simple takes
            // reasons[1][0]. Any code other than INPUT_USABLE and INPUT_NOT_SIMPLE falls into the
            // second column.
            printProblem("", input, reasons[p][usable == INPUT_NOT_SIMPLE ? 0 : 1]);
            return false;
        }
    }
    return true;
}

// Coordinates far beyond the unit square can overflow in the engine's arithmetic; such a
// result has no place in a listing or a JSON number.
bool resultIsFinite() {
    for (int k = 0; k < resultCount; ++k) {
        const Polygon& polygon = resultPolygons[k];
        for (int i = 0; i < polygon.count; ++i) {
            // isfinite turns down NaN as well as both infinities. An empty result has no vertex to
            // test and passes.
            if (!std::isfinite(polygon.x[i]) || !std::isfinite(polygon.y[i])) {
                return false;
            }
        }
    }
    return true;
}

int compute(int16_t operation) {
    Engine engine(EngineMode::Program);
    const Outcome outcome = runProgramOperation(engine, operation);
    // The count decides whether the run failed; the outcome only picks the wording. This test has
    // to come before resultIsFinite, whose loop would not run for a negative count and would let
    // it pass.
    if (resultCount < 0) {
        printEngineFailure(failureText(outcome));
        return EXIT_ENGINE_FAILED;
    }
    if (!resultIsFinite()) {
        printEngineFailure("Computation failed: the result is out of range");
        return EXIT_ENGINE_FAILED;
    }
    return resultCount > 0 ? EXIT_RESULT : EXIT_EMPTY_RESULT;
}

RingPoints ringOf(const Polygon& polygon) {
    RingPoints ring;
    for (int i = 0; i < polygon.count; ++i) {
        ring.push_back({polygon.x[i], polygon.y[i]});
    }
    return ring;
}

// The workspace's pair and result as the outputs take them; the program's unit square is
// the frame.
PairAnswer answerOfWorkspace(ShapePair* pair) {
    // Each operand becomes a shape of one part with an empty list of holes.
    pair->a = {ShapePart{ringOf(polygonA), {}}};
    pair->b = {ShapePart{ringOf(polygonB), {}}};
    PairAnswer answer;
    for (int k = 0; k < resultCount; ++k) {
        answer.loops.push_back({resultIsHole[k] != 0, ringOf(resultPolygons[k])});
    }
    // The same loops again in the type islandsOfLoops takes, where the vertices come before the
    // hole flag.
    std::vector<ResultLoop> loops;
    for (const AnswerLoop& loop : answer.loops) {
        loops.push_back({loop.vertices, loop.hole});
    }
    answer.islands = islandsOfLoops(loops, answer.frame);
    answer.kind = resultCount > 0 ? PairAnswer::Kind::Result : PairAnswer::Kind::Empty;
    return answer;
}

}  // namespace

int runProgramPair(const BatchArguments& arguments) {
    if (!loadPair(arguments.input) || !checkPair(arguments.input)) {
        return EXIT_UNUSABLE_INPUT;
    }
    const int status = compute(arguments.operation->programCode);
    // An empty result is no failure and is written like any other. Past this point the status is
    // dropped, and answerStatus gives the exit status.
    if (status == EXIT_ENGINE_FAILED) {
        return status;
    }
    ShapePair pair;
    const PairAnswer answer = answerOfWorkspace(&pair);
    const AnswerNames names = {arguments.operation, arguments.input, sourceName};
    if (!writeAnswer(arguments, pair, answer, names)) {
        return EXIT_UNUSABLE_INPUT;
    }
    return answerStatus(answer, *arguments.operation);
}
