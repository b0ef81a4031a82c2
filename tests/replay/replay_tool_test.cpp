/*
 * Runs the replay tool on small scripts and judges it from outside: by its exit status, by what it
 * prints and by the files it leaves. Where the stream matters, runProcess() keeps standard output
 * and error apart; the other tests look in output.txt in their folder. The expected statuses are 0
 * for a finished run or an answered question, 1 for an output that cannot be written, 2 for wrong
 * arguments and 3 for a script that cannot be read.
 */
#include "tests/support/replay_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/png_image.h"

class ReplayTool : public ReplayFolder {};

TEST_F(ReplayTool, RunsTheProgramUntilTheScriptRunsOut) {
    ASSERT_EQ(runReplayTool(folder, "# the menu\nshot menu.png\n"), 0);
    RgbImage image;
    std::string error;
    ASSERT_TRUE(readPng(folder + "/menu.png", &image, &error)) << error;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 350);
    EXPECT_EQ(image.at(32, 40), 0xFFFF55u);
    EXPECT_EQ(fileText(folder + "/output.txt"), "");
}

TEST_F(ReplayTool, ReportsTheUnusedInputWhenTheProgramEndsFirst) {
    ASSERT_EQ(runReplayTool(folder, "key Esc\ntext end.txt\nkey s\n"), 0);
    EXPECT_NE(fileText(folder + "/output.txt").find("1 input line of the script unused"),
              std::string::npos);
    // The text line stands before the unused key, so it is still written after Esc: a blank
    // screen, one line end for each of its 25 rows.
    EXPECT_EQ(fileText(folder + "/end.txt"), std::string(25, '\n'));
}

TEST_F(ReplayTool, RefusesAScriptItCannotReadNamingTheLine) {
    EXPECT_EQ(runReplayTool(folder, "key Enter\n\nkey Foo\n"), 3);
    EXPECT_NE(fileText(folder + "/output.txt").find("line 3: unknown key 'Foo'"), std::string::npos)
        << fileText(folder + "/output.txt");
}

TEST_F(ReplayTool, FailsWhenAScreenshotCannotBeWritten) {
    // The script itself is readable and fails only while running, hence 1 and not 3.
    EXPECT_EQ(runReplayTool(folder, "shot missing-folder/menu.png\n"), 1);
    EXPECT_NE(fileText(folder + "/output.txt").find("line 1: cannot write missing-folder/menu.png"),
              std::string::npos);
}

TEST_F(ReplayTool, AnswersHelpAndVersionOnStandardOutput) {
    const ProcessRun help = runProcess(REPLAY_TOOL, {"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 can match only at the very start, so 0 means that the output begins
    // with the usage.
    EXPECT_EQ(help.out.rfind("Usage: voxtela-replay SCRIPT\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--check SCRIPT"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
    const ProcessRun version = runProcess(REPLAY_TOOL, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "voxtela-replay " VOXTELA_VERSION "\n");
}

TEST_F(ReplayTool, NamesAnArgumentItCannotUseWithTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Arguments are judged before a script is opened: with a and b the complaint is about b, not
    // about reading a.
    const Case cases[] = {
        {{}, "a script is needed"},
        {{"-x"}, "unknown argument: -x"},
        {{"--help", "more"}, "unexpected argument: more"},
        {{"a", "b"}, "unexpected argument: b"},
        {{"--check"}, "--check needs a script"},
        {{"--check", "a", "b"}, "unexpected argument: b"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = runProcess(REPLAY_TOOL, c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_EQ(run.err.rfind("voxtela-replay: " + c.message + "\nUsage: voxtela-replay", 0), 0u)
            << run.err;
    }
    const ProcessRun missing = runProcess(REPLAY_TOOL, {"/nonexistent/script.txt"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(missing.err, "voxtela-replay: cannot read /nonexistent/script.txt\n");
}

// --check gives the lines as the program reads them, without running any.
TEST_F(ReplayTool, ChecksAScriptByPrintingItsLinesAsJson) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool starts.
    std::ofstream(folder + "/script.txt")
        << "# comment\nkey f pgup\ntype a\"\xc3\xa9\nmouse move 3 4\nmouse up right\n\n"
           "shot s.png\ntext t.txt\n";
    ProcessStart start;
    start.folder = folder;
    const ProcessRun run = runProcess(REPLAY_TOOL, {"--check", "script.txt"}, start);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"line": 2, "action": "keys", "keys": ["f", "PgUp"], "codes": [102, 0, 73]},
        {"line": 3, "action": "keys", "keys": ["a", "\"", "\u00e9"], "codes": [97, 34, 130]},
        {"line": 4, "action": "move", "x": 3, "y": 4},
        {"line": 5, "action": "button", "button": "right", "down": false},
        {"line": 7, "action": "shot", "file": "s.png"},
        {"line": 8, "action": "text", "file": "t.txt"}])");
    // Parsed values are compared, so spacing and member order do not matter.
    EXPECT_EQ(nlohmann::json::parse(run.out), expected) << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder + "/s.png"));

    std::ofstream(folder + "/bad.txt") << "key Enter\nmouse move 640 0\n";
    // The valid first line is not printed either: a script is accepted whole or not at all.
    const ProcessRun bad = runProcess(REPLAY_TOOL, {"--check", "bad.txt"}, start);
    EXPECT_EQ(bad.status, 3);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err,
              "voxtela-replay: bad.txt: line 2: mouse move needs X (0 to 639) and Y (0 to 349)\n");
}

// VOXTELA_DEBUG=files,engine: where the dataset came from and what the engine did.
TEST_F(ReplayTool, WritesTheDiagnosticsItIsAskedFor) {
    std::filesystem::copy_file(VOXTELA_SOURCE_DIR "/data/poly.dat", folder + "/poly.dat");
    const std::string script = "key f\ntype pdat1\nkey Enter\nkey Space\nkey u\nkey Esc\n";
    ProcessStart start;
    start.environment = {"VOXTELA_DEBUG=files,engine"};
    const ProcessRun run = runReplayScript(folder, script, start);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("[files] dataset pdat1 found in poly.dat\n"), std::string::npos)
        << run.err;
    // One search for both lines also proves that nothing is printed between them.
    EXPECT_NE(run.err.find("[engine] Union of A (4 vertices) and B (4 vertices)\n"
                           "[engine] 1 result polygon; no second pass\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("[host]"), std::string::npos) << run.err;

    // Without the variable passed in, the same script must leave standard error empty.
    const ProcessRun quiet = runReplayScript(folder, script);
    EXPECT_EQ(quiet.err, "");
}
