/*
 * Takes one dataset through a whole session: load, union, both drawings, the text listing and the
 * listing on disk. A single script does all the work and leaves its pictures and texts in the
 * scratch folder, where the checks read them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "geometry/workspace.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_program.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"
#include "ui/menu.h"

namespace {

class ResultOutputFlow : public ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        std::filesystem::copy_file(VOXTELA_SOURCE_DIR "/data/poly.dat", "poly.dat");
    }
};

// The typical run: load a dataset, compute, look at the result in all three outputs.
TEST_F(ResultOutputFlow, UnionOfTheCombIsDrawnListedAndWritten) {
    // After the union, Enter opens the highlighted graphics view; a second Enter changes from the
    // result to the original pair, and x returns to the menu.
    ASSERT_EQ(runScriptedProgram("key f\ntype pdat7\nkey Enter\nkey x\n"
                                 "key u\n"
                                 "key Enter\nshot result.png\nkey Enter\nshot pair.png\nkey x\n"
                                 "key t\ntext list.txt\nkey x\n"
                                 "key d\ntype union.lst\nkey Enter\n"
                                 "key Esc\n"),
              0);
    // One island and two holes, which is why both yellow and light blue must appear in the result
    // picture.
    EXPECT_EQ(resultCount, 3);
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);

    RgbImage result = loadShot("result.png");
    EXPECT_GT(countShotColour(result, 0, 0, 639, 335, YELLOW), 0);
    EXPECT_GT(countShotColour(result, 0, 0, 639, 335, LIGHT_BLUE), 0);
    EXPECT_EQ(countShotColour(result, 0, 0, 639, 335, LIGHT_GREEN), 0);
    expectShotText(result, 8, 339, BLUE, "       PDAT7");
    expectShotText(result, 112, 339, BLUE, "Union       ");
    RgbImage pair = loadShot("pair.png");
    EXPECT_GT(countShotColour(pair, 0, 0, 639, 335, LIGHT_GREEN), 0);
    expectShotText(pair, 112, 339, BLUE, "Original     ");

    const std::string listing = fileText("union.lst");
    EXPECT_EQ(listing.rfind("PDAT7 Union        : 3 output polygons found.\n\nP0 : ", 0), 0u)
        << listing;
    // The listing ends with the blank after its last vertex, with no newline behind it.
    EXPECT_EQ(listing.back(), ' ');
    const std::string screen = fileText("list.txt");
    EXPECT_EQ(screen.rfind("PDAT7  Union        : 3 output polygons.", 0), 0u) << screen;
}

}  // namespace
