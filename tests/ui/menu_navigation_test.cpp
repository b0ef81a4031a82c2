/*
 * Checks the menu from key to pixel. Scripted runs of the whole program cover arrows, start and
 * exit, direct calls of applyMenuKey and moveHighlight cover what one key selects and asks to run,
 * and the last test compares the command table. The tests share the menu's globals selectedItem,
 * selectedColumn and columnCurrentItem, so each fixture builds on FreshStart. Items 0 to 2 form
 * column 0, 3 to 8 column 1 and 9 to 11 column 2.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "tests/support/fresh_start.h"
#include "tests/support/menu_pixels.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/keyboard_command.h"
#include "ui/commands/listing_commands.h"
#include "ui/commands/operation_command.h"
#include "ui/commands/screen_command.h"
#include "ui/commands/views.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace {

// Exactly one item, the selected one, is drawn in the highlight colour.
void expectHighlightOnlyOn(int16_t item) {
    for (int16_t i = 0; i < ITEM_COUNT; ++i) {
        if (i == item) {
            EXPECT_GT(itemPixels(i, highlightColor), 0) << "item " << i;
            // No pixel of the normal colour may remain, so an item that is only partly recoloured
            // fails too.
            EXPECT_EQ(itemPixels(i, normalColor), 0) << "item " << i;
        } else {
            EXPECT_EQ(itemPixels(i, highlightColor), 0) << "item " << i;
        }
    }
}

struct NavigationCase {
    const char* name;
    const char* keys;  // arrow and other non-command keys of one script line
    int16_t item;
    int16_t column;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const NavigationCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuArrows : public FreshStart, public ::testing::WithParamInterface<NavigationCase> {};

// Through the whole program: readKey, the loop and the drawing of the highlight.
TEST_P(MenuArrows, MoveTheHighlight) {
    const NavigationCase& c = GetParam();
    // A fatal check, because the globals below only mean something after a run that ended
    // normally.
    ASSERT_EQ(runScriptedProgram(std::string("key ") + c.keys + "\n"), 0);
    EXPECT_EQ(selectedItem, c.item);
    EXPECT_EQ(selectedColumn, c.column);
    expectHighlightOnlyOn(c.item);
}

// ColumnsRememberTheirItem, traced: Down selects 1, Right enters column 1 at 3, Up wraps to 8, Up
// gives 7, Left returns to 1 and Right to 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuArrows,
    ::testing::Values(
        NavigationCase{"DownOnFileWrapsToScreen", "Down Down Down", 0, 0},
        NavigationCase{"UpOnScreenWrapsToFile", "Up", 2, 0},
        NavigationCase{"UpOnIntersectionWrapsToWritePolys", "Right Up", 8, 1},
        NavigationCase{"DownOnWritePolysWrapsToIntersection", "Right Up Down", 3, 1},
        NavigationCase{"DownSkipsTheSeparator", "Right Down Down Down Down", 7, 1},
        NavigationCase{"RightFromTheLastColumnWrapsToTheFirst", "Right Right Right", 0, 0},
        NavigationCase{"LeftFromTheFirstColumnWrapsToTheLast", "Left", 9, 2},
        NavigationCase{"ColumnsRememberTheirItem", "Down Right Up Up Left Right", 7, 1},
        NavigationCase{"OtherKeysDoNothing",
                       "F1 F5 F10 Home End PgUp PgDn Ins Del Tab Backspace x z 1 +", 0, 0}),
    [](const ::testing::TestParamInfo<NavigationCase>& testCase) {
        // GoogleTest accepts only letters, digits and underscores here, and each name must be
        // unique within the suite.
        return std::string(testCase.param.name);
    });

class MenuProgram : public FreshStart {};

TEST_F(MenuProgram, StartsWithTheMenuShownAndScreenHighlighted) {
    // Even an empty script ends with status 0, and what was drawn can still be read afterwards.
    ASSERT_EQ(runScriptedProgram(""), 0);
    EXPECT_EQ(visualPage(), MENU_PAGE);
    EXPECT_EQ(selectedItem, 0);
    expectHighlightOnlyOn(0);
}

TEST_F(MenuProgram, EscLeavesGraphicsAndEndsWithStatusZero) {
    // The keys after Esc must not be read: Right would move the highlight.
    ASSERT_EQ(runScriptedProgram("key Esc\nkey Right\n"), 0);
    EXPECT_FALSE(graphicsActive());
    EXPECT_EQ(selectedColumn, 0);
}

// Hot keys and Enter run commands, so these call the loop's step directly and observe
// which command it asks for.
class MenuKeys : public FreshStart {
  protected:
    void SetUp() override {
        // A fatal failure only returns from the function it occurs in, so without this wrapper the
        // set-up would go on after the base class had failed.
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        ASSERT_TRUE(startScriptedScreen(""));
        drawMenu();
        highlightItem(selectedItem);
    }
};

TEST_F(MenuKeys, HotKeysInEitherCaseSelectAndRunTheirItem) {
    for (int16_t item = 0; item < ITEM_COUNT; ++item) {
        // The position of each letter is its item number; in ASCII the capital lies 32 lower, so
        // 'a' (97) and 'A' (65) must both give item 5.
        const char lower = "skfiuabvwgtd"[item];
        for (const char key : {lower, static_cast<char>(lower - 32)}) {
            EXPECT_EQ(applyMenuKey(key), item) << key;
            EXPECT_EQ(selectedItem, item) << key;
            EXPECT_EQ(selectedColumn, item < 3 ? 0 : item < 9 ? 1 : 2) << key;
            expectHighlightOnlyOn(item);
        }
    }
    // The loop ended on item 11, yet column 2 still remembers 9: hot keys move the selection
    // without changing what the columns remember.
    const int16_t remembered[] = {0, 3, 9};
    EXPECT_EQ(0, memcmp(columnCurrentItem, remembered, sizeof remembered));
}

TEST_F(MenuKeys, ArrowsAndOtherKeysRunNothing) {
    // The list needs a single element type for the loop to deduce, hence the casts of the plain
    // characters to int16_t.
    for (const int16_t key : {KEY_DOWN, KEY_UP, KEY_RIGHT, KEY_LEFT, KEY_F1, KEY_HOME, int16_t{'x'},
                              int16_t{'Z'}, int16_t{' '}, KEY_BACKSPACE}) {
        EXPECT_EQ(applyMenuKey(key), -1) << key;
    }
}

TEST_F(MenuKeys, EnterRunsTheSelectedItemAsItsHotKeyDoes) {
    moveHighlight(5);  // A - B
    EXPECT_EQ(applyMenuKey(KEY_ENTER), 5);
    EXPECT_EQ(applyMenuKey('a'), 5);
    EXPECT_EQ(applyMenuKey(KEY_DOWN), -1);
    EXPECT_EQ(applyMenuKey(KEY_ENTER), 6);
    EXPECT_EQ(selectedItem, 6);
}

// 'u' selects item 4 while column 1 still remembers 3, so coming back with Left lands on 3 and not
// on 4.
TEST_F(MenuKeys, AfterAHotKeyRightThenLeftReturnsToTheRememberedItem) {
    applyMenuKey('u');
    applyMenuKey(KEY_RIGHT);
    EXPECT_EQ(selectedItem, 9);
    applyMenuKey(KEY_LEFT);
    EXPECT_EQ(selectedItem, ITEM_INTERSECTION);
    expectHighlightOnlyOn(ITEM_INTERSECTION);
}

TEST_F(MenuKeys, UpAndDownStartFromTheItemACommandChose) {
    applyMenuKey(KEY_RIGHT);
    applyMenuKey(KEY_DOWN);  // column 1 remembers Union
    moveHighlight(ITEM_GRAPHICS_SCREEN);
    EXPECT_EQ(selectedColumn, 2);
    // Down counts on from the item moveHighlight chose, 9 to 10, while column 1 keeps the 4 that
    // an arrow key gave it.
    applyMenuKey(KEY_DOWN);
    EXPECT_EQ(selectedItem, 10);
    applyMenuKey(KEY_LEFT);
    EXPECT_EQ(selectedItem, 4);
}

TEST_F(MenuKeys, MoveHighlightIgnoresItemsOutsideTheMenu) {
    moveHighlight(4);
    // The first values past either end must leave both the selection and the drawn highlight as
    // they were.
    moveHighlight(ITEM_COUNT);
    moveHighlight(-1);
    EXPECT_EQ(selectedItem, 4);
    EXPECT_EQ(selectedColumn, 1);
    expectHighlightOnlyOn(4);
}

class MenuCommands : public FreshStart {};

TEST_F(MenuCommands, EachItemHasItsCommand) {
    const MenuCommand expected[ITEM_COUNT] = {
        screenCommand,     keyboardCommand,       fileCommand,       operationCommand,
        operationCommand,  operationCommand,      operationCommand,  viewPolysCommand,
        writePolysCommand, graphicsScreenCommand, textScreenCommand, diskFileCommand};
    for (int item = 0; item < ITEM_COUNT; ++item) {
        // Only the function pointers are compared; no command runs. Items 3 to 6 share
        // operationCommand, which tells them apart by selectedItem.
        EXPECT_EQ(itemCommands[item], expected[item]) << "item " << item;
    }
}

}  // namespace
