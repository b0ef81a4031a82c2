#pragma once

// The fixture of every test that touches the program's state. Each test starts from the
// state of a freshly started program (resetProgram). What a test
// may change of the process itself (the working folder, the file size limit, the handlers
// of the signals the tests use, a pending alarm) is put back when it ends. So a test binary
// passes run as one process, in any order and over again.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

class FreshStart : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    static constexpr int SIGNALS_KEPT[] = {SIGXFSZ, SIGALRM};
    static constexpr int SIGNAL_COUNT = sizeof SIGNALS_KEPT / sizeof SIGNALS_KEPT[0];

    std::filesystem::path workingFolder;
    struct rlimit fileSizeLimit {};
    struct sigaction handlers[SIGNAL_COUNT] {};
};
