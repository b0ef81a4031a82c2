#pragma once

// Running the voxtela-replay binary on a script in a folder of its own, as a user would;
// the screenshots and files the script names land in that folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/text_file.h"

// A fresh folder named after the running test, under the test's temporary folder and the
// build's own folder there, so that builds of other checkouts running the same test at the
// same time never share it.
inline std::string replayFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string build = VOXTELA_BINARY_DIR;
    std::replace(build.begin(), build.end(), '/', '_');
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "voxtela" / build /
                                   (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

constexpr int REPLAY_KILLED_BY_WATCHDOG = 137;

// Writes script.txt into folder, runs the tool there and returns its exit status
// (-1 when it did not exit normally). With a watchdog the run is killed after that many
// seconds, and the status is then REPLAY_KILLED_BY_WATCHDOG.
inline int runReplayTool(const std::string& folder, const std::string& script,
                         int watchdogSeconds = 0) {
    std::ofstream(folder + "/script.txt") << script;
    const std::string watchdog =
        watchdogSeconds > 0 ? "timeout -s KILL " + std::to_string(watchdogSeconds) + " " : "";
    const std::string command = "cd '" + folder + "' && " + watchdog +
                                "'" VOXTELA_BINARY_DIR
                                "/apps/voxtela-replay' script.txt >output.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
