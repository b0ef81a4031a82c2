/*
 * Checks the colours of the menu picture pixel by pixel. The fixture has the replay tool press
 * Down once and shoot the screen, then loads the picture into a member that the tests sample at
 * fixed coordinates. Rectangles passed to countShotColour include their right and bottom edges.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/fresh_start.h"
#include "tests/support/png_image.h"
#include "tests/support/replay_tool.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"

namespace {

class MenuPicture : public ScratchFolder {
  protected:
    void SetUp() override {
        // A failed ASSERT in the base leaves just the base's own SetUp; this wrapper ends this one
        // too.
        ASSERT_NO_FATAL_FAILURE(ScratchFolder::SetUp());
        const std::string run = folder.string();
        ASSERT_EQ(runReplayTool(run, "key Down\nshot m.png\n"), 0);
        std::string error;
        ASSERT_TRUE(readPng(run + "/m.png", &shot, &error)) << error;
        // The tests sample fixed coordinates, up to column 639, so a picture of another size must
        // stop here.
        ASSERT_EQ(shot.width, 640);
        ASSERT_EQ(shot.height, 350);
    }
    RgbImage shot;
};

TEST_F(MenuPicture, BoxOutlinesAreYellow) {
    const struct {
        int x, y, right, bottom;
    } boxes[] = {{32, 40, 157, 131}, {244, 40, 353, 183}, {440, 40, 573, 131}};
    for (const auto& b : boxes) {
        EXPECT_EQ(shot.at(b.x, b.y), egaPalette[YELLOW]);
        EXPECT_EQ(shot.at(b.right, b.y), egaPalette[YELLOW]);
        EXPECT_EQ(shot.at(b.x, b.bottom), egaPalette[YELLOW]);
        EXPECT_EQ(shot.at(b.right, b.bottom), egaPalette[YELLOW]);
        EXPECT_EQ(shot.at(b.x + 4, b.y + 4), egaPalette[LIGHT_GREY]);
    }
}

TEST_F(MenuPicture, TitleIsWhiteAtItsPlace) {
    // Without this check the comparison below would also hold for a picture with no white at all,
    // as 0 equals 0.
    EXPECT_GT(countShotColour(shot, 272, 16, 327, 23, WHITE), 0);
    // Nothing else white in the band of the title.
    EXPECT_EQ(countShotColour(shot, 0, 0, 639, 39, WHITE),
              countShotColour(shot, 272, 16, 327, 23, WHITE));
}

TEST_F(MenuPicture, DownHighlightsKeyboardInRedAndTheOthersStayBlackOnGrey) {
    const struct {
        int x, y;
        const char* text;
    } items[] = {{40, 87, "   Screen"},
                 {40, 100, "   Keyboard"},
                 {40, 113, "   File"},
                 {252, 87, "Intersection"},
                 {448, 87, "Graphics Screen"}};
    for (const auto& item : items) {
        // For "   File" this gives 40 + 8 * 7 - 1 = 95, the last column of the text.
        const int right = item.x + 8 * static_cast<int>(strlen(item.text)) - 1;
        const int bottom = item.y + 7;
        // Pixels, not characters: 56 columns by 8 rows make 448 for "   File". Letters and
        // background adding up to this number leave no room for a third colour.
        const int cells = (right - item.x + 1) * 8;
        const int red = countShotColour(shot, item.x, item.y, right, bottom, RED);
        const int black = countShotColour(shot, item.x, item.y, right, bottom, BLACK);
        const int grey = countShotColour(shot, item.x, item.y, right, bottom, LIGHT_GREY);
        if (item.y == 100 && item.x == 40) {
            EXPECT_GT(red, 0) << item.text;
            EXPECT_EQ(black, 0) << item.text;
            EXPECT_EQ(red + grey, cells) << item.text;
        } else {
            EXPECT_EQ(red, 0) << item.text;
            EXPECT_GT(black, 0) << item.text;
            EXPECT_EQ(black + grey, cells) << item.text;
        }
    }
}

}  // namespace
