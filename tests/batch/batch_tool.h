#pragma once

// Running voxtela-batch, or another built program, in the test's scratch folder: the
// working directory, where the tool looks for "poly.dat". Writing the data files it reads.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "geometry/point.h"
#include "tests/support/process_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/text_file.h"

// Every test case runs in a scratch folder of its own.
class BatchTool : public ScratchFolder {};

using BatchRun = ProcessRun;

// Runs program in the working folder; standard input is empty, or the file named by
// inputFile; standard output is captured, or goes to the file named by outputFile.
inline BatchRun runExecutable(const std::string& program, const std::vector<std::string>& arguments,
                              const char* outputFile = nullptr, const char* inputFile = nullptr) {
    ProcessStart start;
    start.outputFile = outputFile;
    start.inputFile = inputFile;
    return runProcess(program, arguments, start);
}

inline BatchRun runBatchTool(const std::vector<std::string>& arguments,
                             const char* outputFile = nullptr, const char* inputFile = nullptr) {
    return runExecutable(VOXTELA_BATCH, arguments, outputFile, inputFile);
}

// A data file in the six-line layout, with coordinates that read back exactly.
inline std::string pairText(const std::vector<Point>& a, const std::vector<Point>& b) {
    std::string text;
    char number[40];
    for (const std::vector<Point>* polygon : {&a, &b}) {
        text += std::to_string(polygon->size()) + "\n";
        for (int axis = 0; axis < 2; ++axis) {
            for (const Point& p : *polygon) {
                snprintf(number, sizeof number, "%.17g ", axis == 0 ? p.x : p.y);
                text += number;
            }
            text += "\n";
        }
    }
    return text;
}

inline std::vector<Point> squareAt(double left, double bottom, double side) {
    return {
        {left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
}

// What the unbound engine computes for a pair of single rings as the tool hands them over:
// in the unit square, as read.
struct UnboundResult {
    Outcome outcome;
    std::vector<ResultComponent> components;
    std::vector<Point> vertices;
};

inline UnboundResult unboundResult(Operation operation, const std::vector<Point>& a,
                                   const std::vector<Point>& b) {
    Engine engine(EngineMode::Unbound);
    UnboundResult result;
    result.outcome = engine.compute(operation, a, b);
    result.components.assign(engine.components().begin(), engine.components().end());
    result.vertices.assign(engine.vertices().begin(), engine.vertices().end());
    return result;
}
