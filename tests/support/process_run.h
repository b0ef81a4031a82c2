#pragma once

// Starting a built program, or a tool on PATH, as a user would, the one way every test
// does: its arguments given as they are, with no shell between that could reinterpret them,
// standard input empty (or a file), standard output and error captured apart.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/text_file.h"

struct ProcessRun {
    int status;  // the exit status; -1 when the program did not exit normally (a crash)
    std::string out;
    std::string err;
};

struct ProcessStart {
    std::string folder;  // the working folder; empty: the test's own
    // Changes to the environment: "NAME=value" sets a variable, "NAME" alone removes it.
    std::vector<std::string> environment;
    const char* inputFile = nullptr;   // standard input comes from there instead of being empty
    const char* outputFile = nullptr;  // standard output goes there instead of being captured
    int watchdogSeconds = 0;           // > 0: the run is killed after so long
};

// The status of a run the watchdog ended.
constexpr int PROCESS_KILLED_BY_WATCHDOG = 137;

namespace process_run_detail {

inline std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(variables, [&name](const std::string& variable) {
            return variable.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (change.find('=') != std::string::npos) {
            variables.push_back(change);
        }
    }
    return variables;
}

inline std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// A scratch file of the system's temporary folder, so that the working folder, which a test
// may count the entries of, gets none.
inline std::string scratchFile() {
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder != nullptr ? folder : "/tmp") + "/voxtela-run-XXXXXX";
    const int file = mkstemp(pattern.data());
    if (file >= 0) {
        close(file);
    }
    return pattern;
}

inline int waitFor(pid_t child, int watchdogSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(watchdogSeconds);
    int status = 0;
    while (waitpid(child, &status, watchdogSeconds > 0 ? WNOHANG : 0) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return PROCESS_KILLED_BY_WATCHDOG;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace process_run_detail

// A program without a folder in its name is found on PATH.
inline ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments,
                             const ProcessStart& start = {}) {
    using namespace process_run_detail;
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> variables = changedEnvironment(start.environment);
    std::vector<char*> envp = pointersTo(variables);
    const std::string outName = scratchFile();
    const std::string errName = scratchFile();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!start.folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, start.folder.c_str());
    }
    // Files named relative to the working folder are opened after the change to it.
    posix_spawn_file_actions_addopen(&actions, 0, start.inputFile ? start.inputFile : "/dev/null",
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1,
                                     start.outputFile ? start.outputFile : outName.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    ProcessRun run{-1, "", ""};
    pid_t child;
    if (posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        run.status = waitFor(child, start.watchdogSeconds);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = fileText(outName);
    run.err = fileText(errName);
    unlink(outName.c_str());
    unlink(errName.c_str());
    return run;
}
