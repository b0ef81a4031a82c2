#pragma once

// Running the voxtela-replay binary on a script in a folder of its own, as a user would;
// the screenshots and files the script names land in that folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder named after the running test, under the test's temporary folder.
inline std::string replayFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "voxtela" /
                                   (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// Writes script.txt into folder, runs the tool there and returns its exit status
// (-1 when it did not exit normally).
inline int runReplayTool(const std::string& folder, const std::string& script) {
    std::ofstream(folder + "/script.txt") << script;
    const std::string command = "cd '" + folder +
                                "' && '" VOXTELA_BINARY_DIR
                                "/apps/voxtela-replay' script.txt >output.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
