/*
 * Feeds short scripts to the script host and plays the program's part: the tests draw, read keys
 * with getch() and then inspect the files the script wrote. Reading input moves a script on: a
 * getch() that finds no queued key first writes the shots and dumps standing before the next input
 * line, and throws HostClosed once the script has run out. finishScript() writes such outputs
 * without a key read, so tests that only draw end with it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/palette.h"
#include "platform/script_host.h"
#include "tests/support/fresh_start.h"
#include "tests/support/png_image.h"
#include "tests/support/scratch_folder.h"

namespace {

// A refused script fails the test, but ASSERT_TRUE leaves only this helper and the caller runs on.
void useScript(const std::string& script) {
    std::string error;
    ASSERT_TRUE(installScriptHost(script, &error)) << error;
}

void openGraphics() {
    int adapter = 0;
    int mode = 0;
    detectgraph(&adapter, &mode);
    mode = MODE_640X350;
    initgraph(&adapter, &mode, "");
}

RgbImage shot(const std::string& path) {
    RgbImage image;
    std::string error;
    EXPECT_TRUE(readPng(path, &image, &error)) << path << ": " << error;
    return image;
}

// The newline that ends the last line adds no empty entry, so 25 terminated lines give 25 entries.
std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

class ScriptParsing : public FreshStart {};

TEST_F(ScriptParsing, RefusesALineItCannotReadAndNamesIt) {
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"key Foo\n", "line 1: unknown key 'Foo'"},
        {"\n# a comment\nkey Enter\nmouse move 640 10\n", "line 4: mouse move needs X"},
        {"mouse move 10\n", "line 1: mouse move needs X"},
        {"mouse move 1 2 3\n", "line 1: mouse move needs X"},
        {"mouse down middle\n", "line 1: expected mouse move"},
        {"key\n", "line 1: key needs at least one key name"},
        {"key s\nshot\n", "line 2: shot needs one file name"},
        {"text a.txt b.txt\n", "line 1: text needs one file name"},
        {"press Enter\n", "line 1: unknown command 'press'"},
        {"typex\n", "line 1: unknown command 'typex'"},
        {"type " + std::string(600, 'a') + "\n", "line 1: too many keys for one line"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(installScriptHost(c.script, &error)) << c.script;
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.script;
    }
}

TEST_F(ScriptParsing, IgnoresCommentsAndBlankLinesAndTypesVerbatim) {
    // One space ends the word type and the second is typed, so with the key named space two blanks
    // arrive before b. Here # is text, not a comment, and é arrives as its code page 437 code,
    // 130.
    useScript("# keys\r\n\r\n   key a Enter space\r\ntype  b #c\r\ntype \xc3\xa9\n");
    const int expected[] = {'a', 13, ' ', ' ', 'b', ' ', '#', 'c', 130};
    for (int code : expected) {
        EXPECT_EQ(getch(), code);
    }
    EXPECT_THROW(getch(), HostClosed);
}

class ScriptShots : public ScratchFolder {};

TEST_F(ScriptShots, ShowTheScreenAsTheProgramLeftItBeforeAskingForInput) {
    const std::string here = folder.string() + "/";
    useScript("shot " + here + "a.png\nkey x\nshot " + here + "b.png\n");
    openGraphics();
    for (int colour = 0; colour < 16; ++colour) {
        putpixel(colour, 10, colour);
    }
    EXPECT_EQ(getch(), 'x');
    putpixel(0, 0, YELLOW);
    EXPECT_THROW(getch(), HostClosed);
    const RgbImage first = shot(here + "a.png");
    const RgbImage second = shot(here + "b.png");
    ASSERT_EQ(first.width, SCREEN_WIDTH);
    ASSERT_EQ(first.height, SCREEN_HEIGHT);
    for (int colour = 0; colour < 16; ++colour) {
        EXPECT_EQ(first.at(colour, 10), egaPalette[colour]) << colour;
    }
    EXPECT_EQ(first.at(0, 0), 0x000000u);
    EXPECT_EQ(second.at(0, 0), 0xFFFF55u);
    EXPECT_TRUE(scriptFailures().empty());
}

TEST_F(ScriptShots, WaitUntilTheKeysQueuedBeforeThemAreRead) {
    const std::string here = folder.string() + "/";
    useScript("key a b\nshot " + here + "a.png\n");
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'b');
    // With b read and the queue empty the shot still waits for the next read, so that whatever the
    // program draws in answer to b gets into it.
    EXPECT_FALSE(std::filesystem::exists(here + "a.png"));
    EXPECT_THROW(getch(), HostClosed);
    EXPECT_TRUE(std::filesystem::exists(here + "a.png"));
}

TEST_F(ScriptShots, ShowTheVisualPageNotTheActiveOne) {
    const std::string here = folder.string() + "/";
    useScript("shot " + here + "a.png\n");
    openGraphics();
    // Drawing goes to page 1 while page 0 stays on show, so the pixel must be missing from the
    // shot.
    setactivepage(1);
    putpixel(5, 5, WHITE);
    finishScript();
    EXPECT_EQ(shot(here + "a.png").at(5, 5), 0x000000u);
}

TEST_F(ScriptShots, ShowTheTextScreenInTextMode) {
    const std::string here = folder.string() + "/";
    useScript("shot " + here + "a.png\n");
    openGraphics();
    restorecrtmode();
    textcolor(14);
    gotoxy(3, 2);
    cputs("A");
    finishScript();
    const RgbImage image = shot(here + "a.png");
    int lit = 0;
    for (int y = 0; y < TEXT_GLYPH_HEIGHT; ++y) {
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            const bool on = (textFont['A'][y] & (0x80 >> x)) != 0;
            lit += on ? 1 : 0;
            // gotoxy counts from 1: column 3 starts at pixel 2 * 8 = 16 and row 2 at pixel 14. Bit
            // 0x80 of a font row is its leftmost pixel.
            EXPECT_EQ(image.at(2 * 8 + x, 14 + y), on ? 0xFFFF55u : 0u) << x << "," << y;
        }
    }
    // An empty glyph would match a black image, so some pixels have to be lit.
    EXPECT_GT(lit, 10);
}

class ScriptDumps : public ScratchFolder {};

TEST_F(ScriptDumps, WriteTheTextScreenAs25TrimmedLines) {
    const std::string here = folder.string() + "/";
    useScript("text " + here + "t.txt\n");
    consoleWrite("one   \n\n  three \xc4\xc4\n");
    // Writing nothing from the last cell must not scroll: the word one is still expected on the
    // first line.
    gotoxy(80, 25);
    consoleWrite("");
    finishScript();
    const std::vector<std::string> lines = fileLines(here + "t.txt");
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "  three \u2500\u2500");
    EXPECT_EQ(lines[24], "");
}

class ScriptOutputs : public ScratchFolder {};

TEST_F(ScriptOutputs, AFileThatCannotBeWrittenIsAFailure) {
    useScript("shot /nonexistent-folder/a.png\ntext /nonexistent-folder/a.txt\n");
    EXPECT_TRUE(scriptFailures().empty());
    // One read reaches both outputs; the first failure does not keep the second from being tried.
    EXPECT_THROW(getch(), HostClosed);
    EXPECT_THAT(scriptFailures(),
                testing::ElementsAre("line 1: cannot write /nonexistent-folder/a.png",
                                     "line 2: cannot write /nonexistent-folder/a.txt"));
}

TEST_F(ScriptOutputs, AfterTheProgramEndsTheRemainingOutputsAreWrittenAndUnusedInputCounted) {
    const std::string here = folder.string() + "/";
    useScript("key Esc\ntext " + here + "t.txt\nkey a\nmouse move 1 1\ntext " + here + "u.txt\n");
    EXPECT_EQ(getch(), KEY_CODE_ESC);
    // The two unread lines are key a and mouse move. t.txt stands before them and is written;
    // u.txt stands behind them and is not.
    EXPECT_EQ(finishScript(), 2);
    EXPECT_TRUE(std::filesystem::exists(here + "t.txt"));
    EXPECT_FALSE(std::filesystem::exists(here + "u.txt"));
}
