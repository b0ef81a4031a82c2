/*
 * Plays one long script through screenCommand: a first attempt with too few vertices, then two
 * complete polygons. The script takes four shots along the way, and these are examined once the
 * command has returned, for their prompt text, the strip's frame and the edges drawn so far. The
 * final checks cover what the command leaves behind, from the visible page to the next unread key.
 */
#include "ui/commands/screen_command.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/workspace.h"
#include "platform/graphics.h"
#include "tests/support/command_fixture.h"
#include "tests/support/page_pixels.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {

class ScreenCommand : public CommandTest {};

TEST_F(ScreenCommand, PromptsInTheStripAndThePageClearedOnReturn) {
    // The cursor starts at (10, 329) with step 10, so the first attempt marks only x 10 and 20.
    // Key x dismisses the error and '+' raises the step to 100. The first polygon is then (10,
    // 229), (110, 229), (110, 329). The step stays at 100, which makes the second one (10, 229),
    // (210, 229), (210, 329).
    start(
        "shot first.png\n"
        "key Ins\nkey Right\nkey Ins\nkey Enter\nshot fewer.png\nkey x\n"
        "key +\nkey Up\nkey Ins\nkey Right\nkey Ins\nkey Down\nkey Ins\nkey Enter\nshot "
        "second.png\n"
        "key Up\nkey Ins\nkey Right\nkey Right\nkey Ins\nkey Down\nkey Ins\nkey Enter\n"
        "shot done.png\nkey x\nkey a\n");
    screenCommand();

    const RgbImage first = loadShot("first.png");
    expectShotText(first, 8, 339, BLUE, "Mark vertices of first polygon, press Enter when done");
    expectShotText(first, 496, 339, LIGHT_GREEN, "0.02  0.00");
    // The strip's frame runs from y 336 to 349: 640 pixels along the top and the bottom, and 12 on
    // each side between them.
    EXPECT_EQ(countShotColour(first, 0, 336, 639, 336, WHITE), 640);
    EXPECT_EQ(countShotColour(first, 0, 349, 639, 349, WHITE), 640);
    EXPECT_EQ(countShotColour(first, 0, 337, 0, 348, WHITE), 12);
    EXPECT_EQ(countShotColour(first, 639, 337, 639, 348, WHITE), 12);
    // The text begins at x 8, so columns 1 to 7 inside the frame stay plain grey.
    EXPECT_EQ(countShotColour(first, 1, 337, 7, 348, LIGHT_GREY), 7 * 12);
    // The cursor at home: its arms at distances 2 to 4 from (10, 329).
    EXPECT_EQ(countShotColour(first, 10, 325, 10, 327, WHITE), 3);
    EXPECT_EQ(countShotColour(first, 12, 329, 14, 329, WHITE), 3);

    // Two vertices: the closing edge goes back over the first edge, through the cursor
    // that has just gone home.
    const RgbImage fewer = loadShot("fewer.png");
    expectShotText(fewer, 8, 339, BLUE,
                   "At least 3 vertices must be marked. Press any key to reenter");
    EXPECT_EQ(countShotColour(fewer, 10, 329, 20, 329, LIGHT_GREEN), 11);

    const RgbImage second = loadShot("second.png");
    expectShotText(second, 8, 339, BLUE, "Mark vertices of second polygon, press Enter when done");
    // A point on the right-hand edge, which runs down x 110 from y 229 to 329.
    EXPECT_EQ(second.at(110, 280), egaPalette[LIGHT_GREEN]);
    // The restart cleared the first attempt's edge.
    EXPECT_EQ(countShotColour(second, 16, 329, 20, 329, BLACK), 5);

    const RgbImage done = loadShot("done.png");
    expectShotText(done, 8, 339, BLUE, "Press any key to continue");
    EXPECT_EQ(done.at(110, 280), egaPalette[LIGHT_GREEN]);
    // The second polygon has its own colour, on its edge at x 210, while the first one stays
    // green.
    EXPECT_EQ(done.at(210, 280), egaPalette[LIGHT_RED]);

    EXPECT_EQ(visualPage(), MENU_PAGE);
    EXPECT_EQ(countPixels(DRAWING_PAGE, 0, 0, 639, 349, BLACK), 640 * 350);
    EXPECT_EQ(getcolor(), BLACK);
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);
    // The 'a' is still waiting, so the command read exactly the keys before it, with x answering
    // the last prompt.
    EXPECT_EQ(readKey(), 'a');
}

}  // namespace
