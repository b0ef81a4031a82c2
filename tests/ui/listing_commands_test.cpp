/*
 * Runs the two listings of the result polygons, on the text screen and to a disk file, under
 * replay scripts. The tests fill the result arrays and resultCount directly, then compare screen
 * dumps, screenshots or the written file with what those arrays should give. The order of a
 * script's lines matters: a dump or screenshot stands just before the key that ends the wait it is
 * to capture. Where a last key is read back by the test, it shows that the command took no
 * keystroke beyond its own.
 */
#include "ui/commands/listing_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geometry/workspace.h"
#include "tests/support/command_fixture.h"
#include "tests/support/page_pixels.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/menu.h"

namespace {

// A result polygon of count vertices whose pairs all print as ten characters, (0.d,0.d).
void setResult(int index, int count, int16_t isHole) {
    // Coordinates stay within 0.1 to 0.9, x stepping fastest: vertex 10 is (0.2,0.2), and vertex
    // 81 repeats vertex 0. At ten characters a pair, eight pairs fill a row of 80. resultCount is
    // left for the caller to set.
    resultPolygons[index].count = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) {
        resultPolygons[index].x[i] = 0.1 * (1 + i % 9);
        resultPolygons[index].y[i] = 0.1 * (1 + (i / 9) % 9);
    }
    resultIsHole[index] = isHole;
}

std::string pairText(int index, int vertex) {
    char text[16];
    snprintf(text, sizeof text, "(%.1f,%.1f) ", resultPolygons[index].x[vertex],
             resultPolygons[index].y[vertex]);
    return text;
}

// The 25 rows of a text dump, trailing blanks removed.
std::vector<std::string> textRows(const std::string& dump) {
    std::vector<std::string> rows;
    std::stringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        // On a row of blanks find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole
        // row is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
    }
    // Padding to 25 lets the tests index any screen row even if the dump is short or absent; they
    // then fail on the text instead of reading out of range.
    rows.resize(25);
    return rows;
}

std::string rowOfPairs(int index, int first, int count) {
    std::string row;
    for (int i = first; i < first + count; ++i)
        row += pairText(index, i);
    // The last pair's blank goes, to match the rows that textRows has trimmed.
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

class ListingCommands : public CommandTest {};

TEST_F(ListingCommands, TextScreenListsTheResultAndReturnsToTheMenu) {
    strcpy(sourceName, "pdat1");
    currentOperation = OP_UNION;
    resultCount = 2;
    setResult(0, 4, 0);
    setResult(1, 3, 1);
    moveHighlight(10);
    // The dump is taken while the listing waits; Down, an extended key, ends that wait and 'a'
    // must remain unread.
    start("text list.txt\nkey Down\nkey a\n");
    textScreenCommand();

    std::vector<std::string> rows = textRows(fileText("list.txt"));
    const std::vector<std::string> expected = {
        "PDAT1  Union        : 2 output polygons.",
        "",
        "P0 : island : 4 vertices",
        "(0.1,0.1) (0.2,0.1) (0.3,0.1) (0.4,0.1)",
        "P1 : hole : 3 vertices",
        "(0.1,0.1) (0.2,0.1) (0.3,0.1)",
        " Press any key to continue",
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << i;
    EXPECT_EQ(rows[expected.size()], "");

    // Back from text mode, the menu has to be drawn again, with its border and the highlight still
    // on the item it had before.
    EXPECT_TRUE(graphicsActive());
    EXPECT_EQ(visualPage(), MENU_PAGE);
    EXPECT_EQ(pixelAt(MENU_PAGE, 32, 40), menuBorderColor);
    EXPECT_GT(countPixels(MENU_PAGE, 448, 100, 448 + 88, 107, highlightColor), 0);
    EXPECT_EQ(selectedItem, 10);
    EXPECT_EQ(readKey(), 'a');
}

// 100 pairs fill rows 4 to 15 and half of 16; P1's line is row 17 and its pairs begin on
// row 18, so its 49th pair would be written on row 24.
TEST_F(ListingCommands, PairDueOnRow24PausesWithMoreOnRow25) {
    resultCount = 2;
    setResult(0, 100, 0);
    setResult(1, 49, 1);
    start("text more.txt\nkey x\ntext rest.txt\nkey x\n");
    // listResultsOnScreen is called here without the command around it, so the test itself
    // switches to text mode first.
    restorecrtmode();
    listResultsOnScreen();

    // Indices are one less than the row numbers: more[16] is row 17 and more[24] is row 25.
    std::vector<std::string> more = textRows(fileText("more.txt"));
    EXPECT_EQ(more[2], "P0 : island : 100 vertices");
    EXPECT_EQ(more[3], rowOfPairs(0, 0, 8));
    EXPECT_EQ(more[15], rowOfPairs(0, 96, 4));
    EXPECT_EQ(more[16], "P1 : hole : 49 vertices");
    EXPECT_EQ(more[22], rowOfPairs(1, 40, 8));
    EXPECT_EQ(more[23], "");
    EXPECT_EQ(more[24], std::string(69, ' ') + "More...");

    std::vector<std::string> rest = textRows(fileText("rest.txt"));
    // The pair that was held back opens the new screen, neither lost nor repeated.
    EXPECT_EQ(rest[0], rowOfPairs(1, 48, 1));
    EXPECT_EQ(rest[1], " Press any key to continue");
    EXPECT_EQ(rest[2], "");
}

// P1's 48 pairs fill rows 18 to 23; P2's line then lands on row 25 and its line end
// scrolls, so the first pair of P2 is due on row 25 and "More..." stands at the cursor.
TEST_F(ListingCommands, PairDueOnRow25PausesWithMoreAtTheCursor) {
    resultCount = 3;
    setResult(0, 100, 0);
    setResult(1, 48, 1);
    setResult(2, 3, 0);
    start("text more.txt\nkey x\ntext rest.txt\nkey x\n");
    restorecrtmode();
    listResultsOnScreen();

    std::vector<std::string> more = textRows(fileText("more.txt"));
    // Everything stands one row higher than it was written, the heading having scrolled off. P1's
    // last full row wraps the cursor to row 24, and the line end before P2 moves it on to row 25;
    // the row skipped is the blank one at more[22].
    EXPECT_EQ(more[1], "P0 : island : 100 vertices");
    EXPECT_EQ(more[21], rowOfPairs(1, 40, 8));
    EXPECT_EQ(more[22], "");
    EXPECT_EQ(more[23], "P2 : island : 3 vertices");
    EXPECT_EQ(more[24], "More...");

    std::vector<std::string> rest = textRows(fileText("rest.txt"));
    EXPECT_EQ(rest[0], rowOfPairs(2, 0, 3));
    EXPECT_EQ(rest[1], " Press any key to continue");
}

TEST_F(ListingCommands, DiskFileWritesTheListingAndHighlightsIntersection) {
    // The percent sign must reach the file as plain text, not act as a format; the name is also
    // put in capitals.
    strcpy(sourceName, "pdat%d");
    currentOperation = OP_A_MINUS_B;
    resultCount = 1;
    setResult(0, 3, 0);
    start("shot prompt.png\ntype out.lst\nkey Enter\nkey a\n");
    diskFileCommand();
    // The file gets four decimals where the screen shows one, and a single polygon has its own
    // wording.
    EXPECT_EQ(fileText("out.lst"),
              "PDAT%D A-B          : One output polygon found:\n\nP0 : island : 3 vertices\n"
              "(0.1000,0.1000) (0.2000,0.1000) (0.3000,0.1000) ");
    expectShotText(loadShot("prompt.png"), messageX, messageY, 14, "Enter filename: ");
    // The strip has nine rows, as countPixels includes both edges, and 608 columns: all 5472
    // pixels black means that the prompt is gone.
    EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, BLACK), 608 * 9);
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);
    EXPECT_EQ(selectedColumn, 1);
    // A successful save waits for no further key, so 'a' is still there.
    EXPECT_EQ(readKey(), 'a');
}

TEST_F(ListingCommands, DiskFileThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    resultCount = 1;
    setResult(0, 3, 0);
    std::filesystem::create_directory("folder");
    writeText("old.lst", "old");
    // Four ways to fail: the name of a folder, Esc, an empty name, and a file in a folder that
    // does not exist.
    for (const char* typed : {"type folder\nkey Enter\n", "key Esc\n", "key Enter\n",
                              "type missing/out.lst\nkey Enter\n"}) {
        // Each failure ends with the highlight on Intersection, so it is moved away again or the
        // next check would pass by itself.
        moveHighlight(11);
        start(std::string(typed) + "shot failed.png\nkey x\n");
        diskFileCommand();
        expectShotText(loadShot("failed.png"), messageX, messageY, 15,
                       "Save failed. Press any key to continue.");
        EXPECT_EQ(selectedItem, ITEM_INTERSECTION) << typed;
        EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, WHITE), 0);
    }
    EXPECT_TRUE(std::filesystem::is_directory("folder"));
    EXPECT_EQ(fileText("old.lst"), "old");
}

TEST_F(ListingCommands, NoOutputPolygonsForBothListings) {
    for (MenuCommand command : {textScreenCommand, diskFileCommand}) {
        // A count of -1 must be treated like 0, not as a number of polygons to list.
        for (int16_t results : {int16_t{0}, int16_t{-1}}) {
            for (int16_t loaded : {int16_t{0}, int16_t{1}}) {
                resultCount = results;
                polygonsLoaded = loaded;
                moveHighlight(10);
                start("shot message.png\nkey Left\nkey a\n");
                command();
                expectShotText(loadShot("message.png"), messageX, messageY, 15,
                               "No output polygons. Press any key to continue");
                // With polygons loaded the highlight goes on to Intersection; with none it goes to
                // ITEM_SCREEN.
                EXPECT_EQ(selectedItem, loaded ? ITEM_INTERSECTION : ITEM_SCREEN);
                EXPECT_TRUE(graphicsActive());
                EXPECT_EQ(readKey(), 'a');
            }
        }
    }
    // All eight runs write the same message.png, so one entry is left.
    EXPECT_EQ(entryCount(), 1);  // the screenshot, and no listing file
}

}  // namespace
