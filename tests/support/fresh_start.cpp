/*
 * Reads the current settings without changing them, keeps them in the fixture and writes them back
 * afterwards, with any pending alarm cancelled first so that it cannot fire once the old handlers
 * return.
 */
#include "tests/support/fresh_start.h"

#include <unistd.h>

#include "ui/program.h"

void FreshStart::SetUp() {
    workingFolder = std::filesystem::current_path();
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &fileSizeLimit), 0);
    for (int i = 0; i < SIGNAL_COUNT; ++i) {
        ASSERT_EQ(sigaction(SIGNALS_KEPT[i], nullptr, &handlers[i]), 0);
    }
    resetProgram();
}

void FreshStart::TearDown() {
    alarm(0);
    for (int i = 0; i < SIGNAL_COUNT; ++i) {
        sigaction(SIGNALS_KEPT[i], &handlers[i], nullptr);
    }
    setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
    // With an error_code, a working folder that has vanished does not throw out of TearDown.
    std::error_code ignored;
    std::filesystem::current_path(workingFolder, ignored);
}
