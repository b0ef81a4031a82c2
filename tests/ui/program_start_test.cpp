/*
 * Runs the program on a host whose noDisplay callback returns false, and checks that it gives up
 * with status 1 and leaves its message on both standard output and the text screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/console_screen.h"
#include "platform/host.h"
#include "tests/support/fresh_start.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace {

bool noDisplay() {
    return false;
}
int nothingArrives(HostRequest /*request*/, int /*timeoutMs*/) {
    return HOST_CLOSED;
}
void ignorePointer(int /*x*/, int /*y*/) {}
void nothingToClose() {}

// The initialisers are positional, so they must follow the order of the fields in Host.
const Host headlessHost = {"no display",   noDisplay,     nullptr,
                           nothingArrives, ignorePointer, nothingToClose};

class ProgramStart : public FreshStart {};

TEST_F(ProgramStart, WithoutADisplayItSaysSoAndEndsWithStatusOne) {
    // The host has to be in place before runProgram.
    installHost(&headlessHost);
    testing::internal::CaptureStdout();
    const int status = runProgram();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(printed, "\nProgram requires VGA or 256K EGA graphics capability.");
    // The text screen holds it as well, below the empty first line.
    char row[TEXT_COLUMNS + 1];
    textScreenRow(1, row);
    // rfind with position 0 can match only at the start of the row, so whatever fills the rest of
    // it does not matter.
    EXPECT_EQ(std::string(row).rfind("Program requires VGA or 256K EGA graphics capability.", 0),
              0u);
    EXPECT_EQ(mousePresent, 0);
}

}  // namespace
