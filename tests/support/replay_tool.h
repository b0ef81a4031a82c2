#pragma once

// Running the voxtela-replay binary on a script in a folder of its own, as a user would;
// the screenshots and files the script names land in that folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/process_run.h"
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

constexpr const char* REPLAY_TOOL = VOXTELA_BINARY_DIR "/apps/voxtela-replay";

// Writes script.txt into folder and runs the tool on it there.
inline ProcessRun runReplayScript(const std::string& folder, const std::string& script,
                                  ProcessStart start = {}) {
    std::ofstream(folder + "/script.txt") << script;
    start.folder = folder;
    return runProcess(REPLAY_TOOL, {"script.txt"}, start);
}

// The same, with what the tool printed in output.txt of the folder (standard output, then
// standard error), and its exit status returned: PROCESS_KILLED_BY_WATCHDOG when a watchdog
// of that many seconds had to end it.
inline int runReplayTool(const std::string& folder, const std::string& script,
                         int watchdogSeconds = 0) {
    ProcessStart start;
    start.watchdogSeconds = watchdogSeconds;
    const ProcessRun run = runReplayScript(folder, script, start);
    std::ofstream(folder + "/output.txt") << run.out << run.err;
    return run.status;
}
