#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "geometry/workspace.h"
#include "tests/support/fresh_start.h"
#include "tests/support/replay_tool.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_program.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"
#include "ui/commands/file_commands.h"
#include "ui/menu.h"

namespace {

class FileFlow : public ScratchFolder {};

// The newcomer's first steps with the shipped samples: f, pdat1, and the pair is there.
TEST_F(FileFlow, ReplayLoadsASampleDatasetAndShowsIt) {
    std::filesystem::copy_file(VOXTELA_SOURCE_DIR "/data/poly.dat", folder / "poly.dat");
    ASSERT_EQ(runReplayTool(folder.string(),
                            "key f\ntype pdat1\nkey Enter\nshot pair.png\nkey x\n"
                            "shot menu.png\n"),
              0);
    RgbImage pair = loadShot(folder.string() + "/pair.png");
    // pdat1: A is the square from 0.1 to 0.6, B the square from 0.4 to 0.9; their left
    // and right sides at mid-height: x 0.1 at column 63, 0.9 at 566; y 0.35 at row 214,
    // 0.65 at row 115.
    EXPECT_EQ(pair.at(63, 214), egaPalette[LIGHT_GREEN]);
    EXPECT_EQ(pair.at(566, 115), egaPalette[LIGHT_RED]);
    expectShotText(pair, 24, 339, BLUE, "       PDAT1");
    expectShotText(pair, 144, 339, BLUE, "A:green B:red");

    RgbImage menu = loadShot(folder.string() + "/menu.png");
    expectShotText(menu, 252, 87, highlightColor, "Intersection");
    EXPECT_EQ(countShotColour(menu, 0, 330, 639, 335, LIGHT_GREEN), 0);
}

class FileFlowInProgram : public ScratchFolder {};

// Load, write back, and load the copy: the same pair, and the copy's name as source.
TEST_F(FileFlowInProgram, WrittenPairLoadsAgain) {
    std::filesystem::copy_file(VOXTELA_SOURCE_DIR "/data/poly.dat", "poly.dat");
    ASSERT_EQ(runScriptedProgram("key f\ntype pdat8\nkey Enter\nkey x\n"
                                 "key w\ntype sub.dat\nkey Enter\n"
                                 "key f\ntype sub.dat\nkey Enter\nshot copy.png\nkey x\n"
                                 "key Esc\n"),
              0);
    const Polygon loadedA = polygonA;
    EXPECT_EQ(polygonsLoaded, 1);
    EXPECT_STREQ(sourceName, "sub.dat");
    EXPECT_STREQ(fileNameInput, "sub.dat");
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);
    expectShotText(loadShot("copy.png"), 24, 339, BLUE, "     SUB.DAT");

    ASSERT_EQ(runScriptedProgram("key f\ntype pdat8\nkey Enter\nkey x\nkey Esc\n"), 0);
    ASSERT_EQ(polygonA.count, MAX_VERTICES);
    ASSERT_EQ(loadedA.count, MAX_VERTICES);
    for (int i = 0; i < MAX_VERTICES; ++i) {
        EXPECT_DOUBLE_EQ(loadedA.x[i], polygonA.x[i]) << i;
        EXPECT_DOUBLE_EQ(loadedA.y[i], polygonA.y[i]) << i;
    }
}

}  // namespace
