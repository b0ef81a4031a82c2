/*
 * Takes one pair from the command line to an exit status: read, solve, print the notes, write the
 * outputs. Each stage returns its own status on failure, so a later stage can count on the earlier
 * ones having succeeded. Messages carry the input's name, which for two files is made up of both.
 */
#include "apps/batch/pair_run.h"

#include <string>

#include "apps/batch/answer_outputs.h"
#include "apps/batch/exit_status.h"
#include "apps/batch/input_text.h"
#include "apps/batch/pair_input.h"
#include "apps/batch/problem_message.h"

namespace {

// The pair of INPUT, or of --a and --b; false after saying why.
bool readPair(const BatchArguments& arguments, ShapePair* pair, bool* pairFile) {
    GeoJsonReader reader;
    std::string text;
    std::string problem;
    // checkCombination lets through either INPUT or both --a and --b, so when input is nullptr the
    // two names below are set.
    if (arguments.input != nullptr) {
        if (!readInputText(arguments.input, true, &text, &problem) ||
            !readPairText(text, &reader, pair, pairFile, &problem)) {
            printInputProblem(arguments.input, problem);
            return false;
        }
        return true;
    }
    *pairFile = false;
    const char* files[2] = {arguments.inputA, arguments.inputB};
    Shape* shapes[2] = {&pair->a, &pair->b};
    // A is read and parsed before B is opened, and the first failure ends the run. The text buffer
    // can be shared because readInputText clears it.
    for (int p = 0; p < 2; ++p) {
        if (!readInputText(files[p], false, &text, &problem) ||
            !readOperandText(text, &reader, shapes[p], &problem)) {
            printInputProblem(files[p], problem);
            return false;
        }
    }
    return true;
}

void printNotes(const char* input, const CleaningNotes& notes, bool verbose) {
    // Dropped items are told only with --verbose; warnings are printed regardless.
    if (verbose) {
        for (const std::string& note : notes.dropped) {
            printInputProblem(input, note);
        }
    }
    for (const std::string& warning : notes.warnings) {
        printInputProblem(input, warning);
    }
}

}  // namespace

int runPair(const BatchArguments& arguments) {
    ShapePair pair;
    bool pairFile;
    if (!readPair(arguments, &pair, &pairFile)) {
        return EXIT_UNUSABLE_INPUT;
    }
    // For a.wkt and b.wkt this is "a.wkt + b.wkt". The string must live until the outputs are
    // written, as its c_str() is passed on below.
    const std::string name = arguments.input != nullptr
                                 ? std::string(arguments.input)
                                 : std::string(arguments.inputA) + " + " + arguments.inputB;
    PairSolver solver(AnswerForms::LoopsAndIslands);
    PairAnswer answer;
    solver.solve(*arguments.operation, pair, pairFile, &answer);
    // The notes come before the kind is examined, so a refused or failed pair still shows what the
    // cleaning did.
    printNotes(name.c_str(), answer.notes, arguments.verbose);
    if (answer.kind == PairAnswer::Kind::Refused) {
        printInputProblem(name.c_str(), answer.problem);
        return EXIT_UNUSABLE_INPUT;
    }
    if (answer.kind == PairAnswer::Kind::Failed) {
        printProblem("", answer.problem.c_str(), "");
        return EXIT_ENGINE_FAILED;
    }
    const AnswerNames names = {arguments.operation, name.c_str(), name.c_str()};
    // An output that cannot be written gives the same status as an input that cannot be read.
    if (!writeAnswer(arguments, pair, answer, names)) {
        return EXIT_UNUSABLE_INPUT;
    }
    return answerStatus(answer, *arguments.operation);
}
