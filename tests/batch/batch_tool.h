#pragma once

// Running voxtela-batch, or another built program, in the test's scratch folder: the
// working directory, where the tool looks for "poly.dat". Writing the data files it reads.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "geometry/point.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/text_file.h"

// Every test case runs in a scratch folder of its own.
class BatchTool : public ScratchFolder {};

struct BatchRun {
    int status;  // the exit status; -1 when the program did not exit normally (a crash)
    std::string out;
    std::string err;
};

// Runs program with the arguments as they are, with no shell between that could
// reinterpret them; standard input is empty, or the file named by inputFile. A program
// without a folder is found on PATH. Standard output is captured, or goes to the file named
// by outputFile.
inline BatchRun runExecutable(const std::string& program, const std::vector<std::string>& arguments,
                              const char* outputFile = nullptr, const char* inputFile = nullptr) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const char* outName = ".run-stdout";
    const char* errName = ".run-stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputFile ? inputFile : "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile ? outputFile : outName,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child;
    BatchRun run{-1, "", ""};
    if (posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = fileText(outName);
    run.err = fileText(errName);
    unlink(outName);
    unlink(errName);
    return run;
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
