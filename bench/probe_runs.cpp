/*
 * Starts the probe program as a child with its standard output on a pipe, collects that output
 * under a wall-clock deadline and turns it into a Probe. probeRun drives the sequence: pipe,
 * spawn, readUntil, a kill if the deadline came first, reap, parseLines. Lines received before a
 * kill are still parsed, so a Probe can hold areas and seconds although answered is false.
 */
#include "probe_runs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>

extern char** environ;

namespace {

// Reads the child's standard output until it closes it or the deadline passes; false at
// the deadline.
bool readUntil(int fd, std::chrono::steady_clock::time_point deadline, std::string* text) {
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is worked out anew each round, so a trickle of output cannot stretch the
        // deadline; less than a millisecond truncates to 0 and counts as passed.
        if (left.count() <= 0) {
            return false;
        }
        pollfd ready = {fd, POLLIN, 0};
        // A timeout and an interrupting signal both go back to the top, where the clock decides.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return true;
        }
        text->append(buffer, static_cast<size_t>(got));
    }
}

void parseLines(const std::string& text, Probe* probe) {
    std::istringstream lines(text);
    double area = 0;
    double seconds = 0;
    double heap = 0;
    // An entry needs all three numbers, so areas and seconds keep the same length and index i is
    // the pair of seed i + 1.
    while (lines >> area >> seconds >> heap) {
        if (probe->areas.empty()) {
            probe->heapBytes = heap;
        }
        probe->areas.push_back(area);
        probe->seconds.push_back(seconds);
    }
}

}  // namespace

std::string probeProgram() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return "engine_probe";
    }
    std::string self(path, static_cast<size_t>(length));
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which leaves the bare program
    // name.
    return self.substr(0, self.rfind('/') + 1) + "engine_probe";
}

Probe probeRun(const std::string& program, int contestant, const UnboundRow& row, double budget,
               double limitSeconds) {
    Probe probe;
    // Closed on exec, so that a probe started at the same time from another thread does not
    // hold this one's pipe open.
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return probe;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard output does not inherit close-on-exec, so it alone of the pipe's
    // ends outlives the exec.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char budgetText[32];
    std::snprintf(budgetText, sizeof budgetText, "%g", budget);
    const std::string arguments[] = {program,
                                     std::to_string(contestant),
                                     largeFamilyName(row.family),
                                     std::to_string(row.vertices),
                                     std::to_string(static_cast<int>(row.operation)),
                                     std::to_string(row.pairCount),
                                     budgetText};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end open, read would not see the end of the output after
    // the child exits.
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "engine_bench: cannot start %s\n", program.c_str());
        close(out[0]);
        return probe;
    }
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(limitSeconds * 1000));
    const bool closed = readUntil(out[0], deadline, &text);
    if (!closed) {
        kill(child, SIGKILL);
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A nonzero exit, such as the probe's 2 for arguments it cannot use, also leaves answered
    // false.
    probe.answered = closed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    parseLines(text, &probe);
    return probe;
}
