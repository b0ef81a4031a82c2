/*
 * Plays keystroke scripts against the program's keyboard entry and reads the workspace and menu
 * globals it leaves behind. A script opens the entry with key k, then types a vertex count and a
 * line of coordinates for A and after that for B. The first suite expects the pair to be stored,
 * refusals or not; the second gives up at several points and expects no loaded pair; the last runs
 * the replay tool and reads its screen dump and picture. The first two put an earlier pair in
 * place beforehand, to tell new values from old ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/workspace.h"
#include "tests/support/fresh_start.h"
#include "tests/support/png_image.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/replay_tool.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_program.h"
#include "tests/support/text_file.h"
#include "ui/menu.h"

namespace {

constexpr const char* REFUSAL = "Too many or not enough vertices. Please reenter.";

// The script lines that type one answer.
std::string answer(const std::string& line) {
    // An empty answer is Enter alone, which keeps a type line without text out of the script; "3"
    // becomes "type 3" followed by "key Enter".
    return line.empty() ? "key Enter\n" : "type " + line + "\nkey Enter\n";
}

std::string answers(std::initializer_list<std::string> lines) {
    std::string script;
    for (const std::string& line : lines) {
        script += answer(line);
    }
    return script;
}

// B's answers are valid at the first try, so the refusals counted in a case come from the lines of
// A.
const std::string triangleB = answers({"3", "0 0 1 0 0 1"});

void expectPolygon(const Polygon& p, const std::vector<double>& xy) {
    // A failed ASSERT returns from this helper before the loop can index past xy, but the calling
    // test goes on. Two vertices need four numbers, x before y.
    ASSERT_EQ(p.count * 2, static_cast<int>(xy.size()));
    for (int i = 0; i < p.count; i++) {
        EXPECT_DOUBLE_EQ(p.x[i], xy[static_cast<size_t>(2 * i)]) << "x of vertex " << i;
        EXPECT_DOUBLE_EQ(p.y[i], xy[static_cast<size_t>(2 * i + 1)]) << "y of vertex " << i;
    }
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    // Resuming one character later counts overlapping matches too: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        n++;
    }
    return n;
}

// The first n lines of a text screen dump, without their trailing blanks.
std::vector<std::string> screenLines(const std::string& dump, size_t n) {
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; lines.size() < n && std::getline(in, line);) {
        // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

struct TypedCase {
    const char* name;
    std::string linesOfA;
    std::vector<double> expectedA;
    int refusals;
};

// GoogleTest finds this overload by the argument's type and shows the name in failure output
// instead of the raw bytes of the struct.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardEntry : public ScratchFolder, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(KeyboardEntry, StoresPolygonAsTyped) {
    const TypedCase& c = GetParam();
    setPreviousPair();
    const std::string screen = "screen.txt";
    runScriptedProgram("key k\n" + c.linesOfA + triangleB + "text " + screen + "\nkey Esc\n");
    EXPECT_EQ(polygonsLoaded, 1);
    EXPECT_EQ(resultCount, 0);
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);
    EXPECT_EQ(selectedColumn, 1);
    EXPECT_STREQ(sourceName, "");
    EXPECT_STREQ(sourceTitle, "            ");
    expectPolygon(polygonA, c.expectedA);
    expectPolygon(polygonB, {0, 0, 1, 0, 0, 1});
    EXPECT_EQ(occurrences(fileText(screen), REFUSAL), c.refusals);
}

// FiveNumbersAskTheCountAgain has five of the six numbers that three vertices need, so its 4 is
// read as a new count, not as a coordinate. In LongLineCutTo255 the 252 blanks leave room for "1
// 2", hence two numbers and one refusal. ExponentReadsAsTwoNumbers expects 1e-3 to give 0.001 and
// then -3, which with four times 0.5 makes six.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeyboardEntry,
    testing::Values(
        TypedCase{"Triangle", answers({"3", "0 0 1 0 0.5 1"}), {0, 0, 1, 0, 0.5, 1}, 0},
        TypedCase{"WordsAroundTheCount",
                  answers({"4 vertices", "0 0 1 0 1 1 0 1"}),
                  {0, 0, 1, 0, 1, 1, 0, 1},
                  0},
        TypedCase{
            "SeventhNumberIgnored", answers({"3", "0 0 1 0 0.5 1 0.9"}), {0, 0, 1, 0, 0.5, 1}, 0},
        TypedCase{"OutOfRangeKept", answers({"3", "-0.5 0 1 0 0.5 1"}), {-0.5, 0, 1, 0, 0.5, 1}, 0},
        TypedCase{"ParenthesisedPairs",
                  answers({"3", "(0.1,0.2) (0.5,0.2) (0.3,0.7)"}),
                  {0.1, 0.2, 0.5, 0.2, 0.3, 0.7},
                  0},
        TypedCase{"ExponentReadsAsTwoNumbers",
                  answers({"3", "1e-3 0.5 0.5 0.5 0.5"}),
                  {0.001, -3, 0.5, 0.5, 0.5, 0.5},
                  0},
        TypedCase{"CountsOutsideThreeToHundredRefused",
                  answers({"2", "101", "vertices", "3", "0 0 1 0 0.5 1"}),
                  {0, 0, 1, 0, 0.5, 1},
                  3},
        TypedCase{"FiveNumbersAskTheCountAgain",
                  answers({"3", "0 0 1 0 0.5", "4", "0 0 1 0 1 1 0 1"}),
                  {0, 0, 1, 0, 1, 1, 0, 1},
                  1},
        // The line keeps its first 255 characters, which hold only two numbers here.
        TypedCase{"LongLineCutTo255",
                  answers({"3", std::string(252, ' ') + "1 2 3 4 5 6", "3", "0 0 1 0 0.5 1"}),
                  {0, 0, 1, 0, 0.5, 1},
                  1}),
    [](const testing::TestParamInfo<TypedCase>& testCase) { return testCase.param.name; });

struct AbandonCase {
    const char* name;
    std::string script;
    int16_t countOfA;  // the count A is left with
};

void PrintTo(const AbandonCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardEntryAbandoned : public FreshStart,
                               public ::testing::WithParamInterface<AbandonCase> {};

TEST_P(KeyboardEntryAbandoned, LeavesNoPairAndTheResultAsItWas) {
    setPreviousPair();
    // No case types 5, so a final 5 means A's count was left alone, while 3 or 100 is the count
    // just typed.
    polygonA.count = 5;
    runScriptedProgram("key k\n" + GetParam().script);
    EXPECT_EQ(polygonsLoaded, 0);
    EXPECT_EQ(resultCount, 2);
    EXPECT_EQ(selectedItem, 1);
    EXPECT_STREQ(sourceName, "");
    EXPECT_EQ(polygonA.count, GetParam().countOfA);
    // No case gets as far as an accepted count for B, so B still has the earlier pair's values.
    EXPECT_EQ(polygonB.count, 4);
    EXPECT_EQ(polygonB.x[0], 0.75);
}

// One hundred vertices need 200 numbers, at least 399 characters with single digits and the blanks
// between them, against the 255 kept from a line.
INSTANTIATE_TEST_SUITE_P(
    Paths, KeyboardEntryAbandoned,
    testing::Values(
        AbandonCase{"EmptyCountOfA", answer("") + "key Esc\n", 5},
        // A line that begins with Esc abandons, whatever follows it.
        AbandonCase{"EscAtCountOfA", "key Esc\n" + answer("3"), 5},
        AbandonCase{"EmptyCountOfB", answers({"3", "0 0 1 0 0.5 1", ""}) + "key Esc\n", 3},
        // A count of 100 is taken, but its coordinates cannot fit in one line.
        AbandonCase{"RefusedLineKeepsTheNewCount", answers({"100", "0 0 1 0 0.5 1", ""}), 100},
        // The script ends while the coordinates are read: that line and the next count
        // read as empty.
        AbandonCase{"EndOfInput", answer("3"), 3}),
    [](const testing::TestParamInfo<AbandonCase>& testCase) { return testCase.param.name; });

class KeyboardEntryScreens : public ScratchFolder {};

TEST_F(KeyboardEntryScreens, PromptsOnTheTextScreenThenTheMenuRedrawn) {
    const std::string run = folder.string();
    // typed.txt is dumped before B's answers, so its last line is the unanswered prompt for B;
    // menu.png is shot after them, when the menu is back.
    ASSERT_EQ(runReplayTool(run, "key k\n" + answers({"2", "3", "0 0 1 0 0.5 1"}) +
                                     "text typed.txt\n" + triangleB + "shot menu.png\nkey Esc\n"),
              0);
    const std::vector<std::string> expected = {
        "Vertices must be in the range [0,1]",
        "Enter number of vertices for polygon A : 2",
        REFUSAL,
        "Enter number of vertices for polygon A : 3",
        "Enter vertices of A :",
        "0 0 1 0 0.5 1",
        "Enter number of vertices for polygon B :",
    };
    EXPECT_EQ(screenLines(fileText(run + "/typed.txt"), expected.size()), expected);
    RgbImage shot;
    std::string error;
    ASSERT_TRUE(readPng(run + "/menu.png", &shot, &error)) << error;
    // "Intersection" in the highlight's red, "   Screen" no longer.
    int red = 0;
    // Characters are eight pixels wide: the 12 of "Intersection" cover columns 252 to 347 and the
    // 9 of "   Screen" columns 40 to 111, both on rows 87 to 94.
    int redAtScreen = 0;
    for (int y = 87; y < 95; y++) {
        for (int x = 252; x < 252 + 12 * 8; x++) {
            red += shot.at(x, y) == 0xAA0000 ? 1 : 0;
        }
        for (int x = 40; x < 40 + 9 * 8; x++) {
            redAtScreen += shot.at(x, y) == 0xAA0000 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(redAtScreen, 0);
}

}  // namespace
