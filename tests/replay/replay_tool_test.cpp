/*
 * Runs the built replay program as a process of its own and checks its exit status, its messages
 * in output.txt and the files its script writes. The statuses told apart are 0 for a completed
 * run, 1 for an output that could not be written, 2 for a wrong number of arguments and 3 for a
 * script that cannot be read.
 */
#include "tests/support/replay_tool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/png_image.h"

namespace {

int exitStatusOf(const std::string& command) {
    const int status = std::system(command.c_str());
    // The exit code is valid only after a normal exit; a process killed by a signal gives -1,
    // which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ReplayTool, RunsTheProgramUntilTheScriptRunsOut) {
    const std::string folder = replayFolder();
    ASSERT_EQ(runReplayTool(folder, "# the menu\nshot menu.png\n"), 0);
    RgbImage image;
    std::string error;
    ASSERT_TRUE(readPng(folder + "/menu.png", &image, &error)) << error;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 350);
    // A black picture of the right size would pass the checks above; this pixel shows that
    // something was drawn.
    EXPECT_EQ(image.at(32, 40), 0xFFFF55u);
    EXPECT_EQ(fileText(folder + "/output.txt"), "");
}

TEST(ReplayTool, ReportsTheUnusedInputWhenTheProgramEndsFirst) {
    const std::string folder = replayFolder();
    // Esc ends the program, yet end.txt is still written, and the leftover "key s" is reported
    // without making the run fail.
    ASSERT_EQ(runReplayTool(folder, "key Esc\ntext end.txt\nkey s\n"), 0);
    EXPECT_NE(fileText(folder + "/output.txt").find("1 input line of the script unused"),
              std::string::npos);
    EXPECT_EQ(fileText(folder + "/end.txt"), std::string(25, '\n'));
}

TEST(ReplayTool, RefusesAScriptItCannotReadNamingTheLine) {
    const std::string folder = replayFolder();
    EXPECT_EQ(runReplayTool(folder, "key Enter\n\nkey Foo\n"), 3);
    EXPECT_NE(fileText(folder + "/output.txt").find("line 3: unknown key 'Foo'"), std::string::npos)
        << fileText(folder + "/output.txt");
}

TEST(ReplayTool, FailsWhenAScreenshotCannotBeWritten) {
    const std::string folder = replayFolder();
    EXPECT_EQ(runReplayTool(folder, "shot missing-folder/menu.png\n"), 1);
    EXPECT_NE(fileText(folder + "/output.txt").find("line 1: cannot write missing-folder/menu.png"),
              std::string::npos);
}

TEST(ReplayTool, NeedsExactlyOneScript) {
    // The quotes around this path keep it one shell word even if it contains spaces.
    const std::string tool = VOXTELA_BINARY_DIR "/apps/voxtela-replay";
    EXPECT_EQ(exitStatusOf("'" + tool + "' >/dev/null 2>&1"), 2);
    EXPECT_EQ(exitStatusOf("'" + tool + "' a b >/dev/null 2>&1"), 2);
    EXPECT_EQ(exitStatusOf("'" + tool + "' /nonexistent/script.txt >/dev/null 2>&1"), 3);
}
