#pragma once

// Running the voxtela-replay binary on a script in a folder of its own, as a user would;
// the screenshots and files the script names land in that folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/process_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/text_file.h"

// Each test case runs the tool in a scratch folder of its own (scratch_folder.h), which
// holds the script, the screenshots and the files it names.
class ReplayFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = makeScratchFolder().string();
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { removeScratchFolder(folder); }

    std::string folder;
};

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
