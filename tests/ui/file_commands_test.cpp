/*
 * Runs the commands that load a polygon pair and write it back, with scripted typing in a scratch
 * folder. A test puts files or a previous pair in place, installs the keys with start, calls the
 * command and then checks the workspace, the menu selection and the files. Screenshots named in
 * the script catch messages that are gone once the command returns, and a leftover key shows that
 * the command read no more than its share.
 */
#include "ui/commands/file_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "geometry/workspace.h"
#include "tests/support/command_fixture.h"
#include "tests/support/page_pixels.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/menu.h"

namespace {

// A title line, then for A and for B a count, the x values and the y values: A's first vertex is
// (0.1, 0.1), B's second is (0.7, 0.5).
const char* const pdat1 = "pdat1\n3\n0.1 0.9 0.5\n0.1 0.1 0.8\n3\n0.2 0.7 0.4\n0.5 0.5 0.9\n";

class FileCommands : public CommandTest {};

TEST_F(FileCommands, FileLoadsADatasetAndShowsItAtOnce) {
    writeText("poly.dat", pdat1);
    setPreviousPair();
    // Set to -1 so that the 0 expected below can come from the load alone.
    resultCount = -1;
    // Home ends the view of the loaded pair, and 'a' stays for the readKey below.
    start("shot prompt.png\ntype pdat1\nkey Enter\nshot view.png\nkey Home\nkey a\n");
    fileCommand();

    EXPECT_EQ(polygonsLoaded, 1);
    EXPECT_EQ(resultCount, 0);
    EXPECT_EQ(polygonA.count, 3);
    EXPECT_DOUBLE_EQ(polygonB.x[1], 0.7);
    EXPECT_STREQ(sourceName, "pdat1");
    EXPECT_STREQ(fileNameInput, "pdat1");
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);
    EXPECT_EQ(selectedColumn, 1);
    EXPECT_EQ(visualPage(), MENU_PAGE);
    expectMessageLineClear();
    EXPECT_EQ(readKey(), 'a');

    RgbImage prompt = loadShot("prompt.png");
    expectShotText(prompt, messageX, messageY, YELLOW, "Enter filename: ");
    RgbImage view = loadShot("view.png");
    EXPECT_EQ(view.at(worldToScreenX(0.1), worldToScreenY(0.1)), egaPalette[LIGHT_GREEN]);
    // The title is in capitals and padded on the left to twelve characters: seven blanks and the
    // five of PDAT1.
    expectShotText(view, 24, 339, BLUE, "       PDAT1");
}

TEST_F(FileCommands, FailedLoadSaysWhyAndLeavesThePairUnusable) {
    // The sixth coordinate, A's third y, is a word, so the file opens but does not parse.
    writeText("bad.dat", "3 0.1 0.2 0.3 0.1 0.1 zero 3 0 1 0 0 0 1");
    std::filesystem::create_directory("folder");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"absent.dat", "File not found - Press any key to continue"},
        {"folder", "File not found - Press any key to continue"},
        {"pdat1", "File not found - Press any key to continue"},
        {"bad.dat", "Invalid polygon file - Press any key to continue"},
    };
    for (const auto& c : cases) {
        // Marks the pair loaded again in every round, so the 0 found below comes from this round's
        // failure.
        setPreviousPair();
        moveHighlight(2);
        start(std::string("type ") + c.name + "\nkey Enter\nshot failed.png\nkey Up\nkey a\n");
        fileCommand();
        expectShotText(loadShot("failed.png"), messageX, messageY, WHITE, c.message);
        // The old vertices, result count and names survive a failed load; the cleared
        // polygonsLoaded is what bars the pair from use.
        EXPECT_EQ(polygonsLoaded, 0) << c.name;
        EXPECT_EQ(resultCount, 2) << c.name;
        EXPECT_EQ(polygonA.x[0], 0.25) << c.name;
        EXPECT_EQ(polygonB.count, 4) << c.name;
        EXPECT_STREQ(sourceName, "old.dat");
        EXPECT_STREQ(sourceTitle, "     old.dat");
        EXPECT_EQ(selectedItem, 2);
        EXPECT_EQ(visualPage(), MENU_PAGE);
        expectMessageLineClear();
        EXPECT_EQ(readKey(), 'a');
    }

    // The old pair may not be written back as if it were loaded.
    start("shot refused.png\nkey x\n");
    writePolysCommand();
    expectShotText(loadShot("refused.png"), messageX, messageY, WHITE,
                   "No polygons loaded. Press any key to continue.");
    EXPECT_EQ(selectedItem, ITEM_SCREEN);
}

TEST_F(FileCommands, EmptyNameAtTheFilePromptChangesNothing) {
    // Esc drops what was typed, so abc followed by Esc counts as an empty name too.
    for (const char* ending : {"key Esc\n", "key Enter\n", "type abc\nkey Esc\n"}) {
        setPreviousPair();
        moveHighlight(2);
        start(std::string(ending) + "key a\n");
        fileCommand();
        EXPECT_EQ(polygonsLoaded, 1);
        EXPECT_EQ(resultCount, 2);
        EXPECT_STREQ(sourceName, "old.dat");
        EXPECT_STREQ(fileNameInput, "");
        EXPECT_EQ(selectedItem, 2);
        expectMessageLineClear();
        EXPECT_EQ(readKey(), 'a');
    }
}

TEST_F(FileCommands, WritePolysWritesThePairAndHighlightsScreen) {
    writeText("poly.dat", pdat1);
    start("type pdat1\nkey Enter\nkey x\n");
    fileCommand();
    moveHighlight(8);
    start("type copy.dat\nkey Enter\nkey a\n");
    writePolysCommand();
    // No title line is written, and the values come out with four decimals and a blank after each.
    EXPECT_EQ(fileText("copy.dat"),
              "3\n0.1000 0.9000 0.5000 \n0.1000 0.1000 0.8000 \n"
              "3\n0.2000 0.7000 0.4000 \n0.5000 0.5000 0.9000 \n");
    EXPECT_EQ(selectedItem, ITEM_SCREEN);
    EXPECT_EQ(selectedColumn, 0);
    expectMessageLineClear();
    EXPECT_EQ(readKey(), 'a');
}

TEST_F(FileCommands, WritePolysThatCannotWriteSaysSoAndKeepsTheOldFile) {
    setPreviousPair();
    std::filesystem::create_directory("folder");
    writeText("folder/old.dat", "old");
    // A folder as the target, an empty name by Esc or by Enter, a missing folder, and a path that
    // runs through a plain file. Unlike the load prompt, an empty name here ends in the failure
    // message.
    for (const char* typed :
         {"type folder\nkey Enter\n", "key Esc\n", "key Enter\n",
          "type missing/new.dat\nkey Enter\n", "type folder/old.dat/x\nkey Enter\n"}) {
        moveHighlight(8);
        start(std::string(typed) + "shot failed.png\nkey x\n");
        writePolysCommand();
        expectShotText(loadShot("failed.png"), messageX, messageY, WHITE,
                       "Write failed - bad filename?  Press any key to continue");
        EXPECT_EQ(selectedItem, ITEM_SCREEN) << typed;
        expectMessageLineClear();
    }
    EXPECT_EQ(fileText("folder/old.dat"), "old");
}

}  // namespace
