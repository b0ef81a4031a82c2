/*
 * Tests the text console against an 80 by 25 screen held in memory and against keys supplied by a
 * script. Output tests write text and then read back the cursor, counted from 1, and the rows or
 * cells, counted from 0 underneath. Input tests install a script first, since reading a key with
 * no back-end throws HostClosed. The line reader and the single-key calls draw on that same
 * script, and its end is part of what they check.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/console_screen.h"
#include "platform/host.h"
#include "platform/script_host.h"
#include "tests/support/fresh_start.h"

namespace {

// An all-blank row gives an empty string: find_last_not_of returns npos, and adding 1 wraps it to
// 0, the length substr then takes.
std::string row(int number) {  // from 1, trailing blanks trimmed
    char text[TEXT_COLUMNS + 1];
    textScreenRow(number - 1, text);
    std::string line(text);
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// ASSERT_TRUE needs a void function and returns only from this helper, so after a script that
// fails to install the calling test still runs on.
void useScript(const std::string& script) {
    std::string error;
    ASSERT_TRUE(installScriptHost(script, &error)) << error;
}

}  // namespace

class TextConsole : public FreshStart {};

TEST_F(TextConsole, OutputWrapsAtColumn80) {
    consoleWrite(std::string(85, 'x').c_str());
    EXPECT_EQ(wherex(), 6);
    EXPECT_EQ(wherey(), 2);
    EXPECT_EQ(row(1), std::string(80, 'x'));
    EXPECT_EQ(row(2), "xxxxx");
    // The 80th character of a row moves the cursor to the next row at once.
    clrscr();
    consoleWrite(std::string(80, 'y').c_str());
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 2);
}

TEST_F(TextConsole, OutputScrollsAtRow25) {
    for (int i = 1; i <= 25; ++i) {
        consolePrintf("line %d\n", i);
    }
    EXPECT_EQ(wherey(), 25);
    EXPECT_EQ(row(1), "line 2");
    EXPECT_EQ(row(24), "line 25");
    EXPECT_EQ(row(25), "");
    // A full last row scrolls as it wraps.
    gotoxy(1, 25);
    consoleWrite(std::string(80, 'z').c_str());
    EXPECT_EQ(row(23), "line 25");
    EXPECT_EQ(row(24), std::string(80, 'z'));
    EXPECT_EQ(wherey(), 25);
}

TEST_F(TextConsole, GotoxyPlacesTheCursorAndIgnoresPlacesOffTheScreen) {
    gotoxy(70, 24);
    EXPECT_EQ(wherex(), 70);
    EXPECT_EQ(wherey(), 24);
    gotoxy(70, 26);  // the row below the last: the cursor stays
    // Columns 0 and 81 lie just outside the range 1 to 80. Had either call been obeyed even in
    // part, wherey would give 3.
    gotoxy(0, 3);
    gotoxy(81, 3);
    EXPECT_EQ(wherex(), 70);
    EXPECT_EQ(wherey(), 24);
    cputs("More...");
    EXPECT_EQ(row(24), std::string(69, ' ') + "More...");
    clrscr();
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 1);
    EXPECT_EQ(row(24), "");
}

TEST_F(TextConsole, DirectOutputUsesTheTextColour) {
    textcolor(15);
    cputs("ab");
    consoleWrite("c");
    EXPECT_EQ(textScreen.cells[0][0].colour, 15);
    EXPECT_EQ(textScreen.cells[0][1].colour, 15);
    EXPECT_EQ(textScreen.cells[0][2].colour, TEXT_DEFAULT_COLOUR);
}

TEST_F(TextConsole, FormattedOutputOfAnyLength) {
    const std::string name(5000, 'n');
    EXPECT_EQ(consolePrintf("%s%%%d", name.c_str(), 42), 5003);
    EXPECT_EQ(row(25), std::string(40, 'n') + "%42");  // 5000 = 62 full rows and 40 more
    EXPECT_EQ(row(24), std::string(80, 'n'));
}

class LineReader : public FreshStart {};

// The line reader: typed keys come from a script.
TEST_F(LineReader, EchoesAndEditsWithBackspace) {
    // Left and F1 each arrive as 0 and a scan code, 75 and 59. The reader must drop both codes;
    // dropping the zeros alone would add "K;" to the line.
    useScript("type abd\nkey Backspace\ntype c\nkey Left F1 Enter\n");
    consoleWrite("? ");
    char line[256];
    consoleReadLine(line, sizeof line);
    EXPECT_STREQ(line, "abc");
    EXPECT_EQ(row(1), "? abc");
    EXPECT_EQ(wherey(), 2);
    EXPECT_EQ(wherex(), 1);
}

TEST_F(LineReader, KeepsAtMostSizeMinusOneCharactersAndKeepsEsc) {
    // Of the 300 characters 255 are kept, and the other 45 must be used up before Enter, or the
    // second read would begin with them. The eight bytes past the stated size catch a write beyond
    // it.
    useScript("type " + std::string(300, 'q') + "\nkey Enter\nkey Esc\ntype x\nkey Enter\n");
    char buffer[256 + 8];
    std::memset(buffer, '#', sizeof buffer);
    consoleReadLine(buffer, 256);
    EXPECT_EQ(std::string(buffer), std::string(255, 'q'));
    EXPECT_EQ(buffer[256], '#');
    consoleReadLine(buffer, 256);
    EXPECT_STREQ(buffer, "\x1bx");
}

TEST_F(LineReader, BackspaceGoesBackOverAWrappedRow) {
    // The prompt's 2 characters and the 78 typed fill row 1 exactly, so the cursor already stands
    // on row 2 when the first Backspace comes. It has to return to column 80 of row 1; after the
    // second, "!" lands in column 79.
    useScript("type " + std::string(78, 'w') + "\nkey Backspace Backspace\ntype !\nkey Enter\n");
    consoleWrite("> ");
    char line[256];
    consoleReadLine(line, sizeof line);
    EXPECT_EQ(std::string(line), std::string(76, 'w') + "!");
    EXPECT_EQ(row(1), "> " + std::string(76, 'w') + "!");
    EXPECT_EQ(row(2), "");
}

TEST_F(LineReader, EndOfInputReadsAsAnEmptyLine) {
    // No Enter follows, so the script ends in the middle of a line. The "12" is dropped and the
    // old buffer contents are overwritten.
    useScript("type 12\n");
    char line[256] = "old";
    consoleReadLine(line, sizeof line);
    EXPECT_STREQ(line, "");
    consoleReadLine(line, sizeof line);
    EXPECT_STREQ(line, "");
    EXPECT_THROW(getch(), HostClosed);
}

class Keys : public FreshStart {};

TEST_F(Keys, ExtendedKeysArriveAsZeroAndTheirScanCode) {
    struct Case {
        const char* name;
        int first;
        // -1 marks a key that sends a single code.
        int second;
    };
    const Case cases[] = {
        {"Enter", 13, -1}, {"Esc", 27, -1}, {"Backspace", 8, -1}, {"Tab", 9, -1},   {"Home", 0, 71},
        {"Up", 0, 72},     {"PgUp", 0, 73}, {"Left", 0, 75},      {"Right", 0, 77}, {"End", 0, 79},
        {"Down", 0, 80},   {"PgDn", 0, 81}, {"Ins", 0, 82},       {"Del", 0, 83},   {"F1", 0, 59},
        {"F10", 0, 68},    {"s", 's', -1},  {"+", '+', -1},       {"7", '7', -1},   {"S", 'S', -1},
    };
    for (const Case& c : cases) {
        useScript(std::string("key ") + c.name + "\n");
        EXPECT_EQ(getch(), c.first) << c.name;
        if (c.second >= 0) {
            EXPECT_EQ(getch(), c.second) << c.name;
        }
        EXPECT_THROW(getch(), HostClosed) << c.name;
    }
}

TEST_F(Keys, KbhitConsumesNothing) {
    // An extended key counts as two codes, so kbhit still answers 1 between them. Once both are
    // read and the script is over it throws instead of answering 0.
    useScript("key Up\n");
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 72);
    EXPECT_THROW(kbhit(), HostClosed);
}

TEST_F(Keys, InputWithoutABackEndEndsTheProgram) {
    EXPECT_THROW(getch(), HostClosed);
    EXPECT_THROW(kbhit(), HostClosed);
}
