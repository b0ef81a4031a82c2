#pragma once

// The main menu: three boxed columns of twelve items, a highlight moved by arrows and
// hot keys, and the command of each item.

#include <cstdint>

constexpr int ITEM_COUNT = 12;
// Items by number, as the commands move the highlight to them.
constexpr int16_t ITEM_SCREEN = 0;
constexpr int16_t ITEM_INTERSECTION = 3;
constexpr int16_t ITEM_VIEW_POLYS = 7;
constexpr int16_t ITEM_GRAPHICS_SCREEN = 9;

extern int16_t selectedItem;
extern int16_t selectedColumn;

constexpr int COLUMN_COUNT = 3;
constexpr int MENU_LINE_COUNT = 22;
// The text of the three boxes in box order (6, 10 and 6 lines); leading blanks count.
extern const char* const menuLines[MENU_LINE_COUNT];
// Each item's text is the very menuLines string of its box, so redrawing it at its
// position in another colour covers the box's own text exactly.
extern const char* const itemText[ITEM_COUNT];
extern const int16_t itemX[ITEM_COUNT];
extern const int16_t itemY[ITEM_COUNT];
extern const char itemHotKeys[ITEM_COUNT];  // lower case; the upper case works too
extern const int16_t columnFirstItem[COLUMN_COUNT];
extern const int16_t columnLastItem[COLUMN_COUNT];
// The item last reached in each column by Up or Down; only the menu loop changes it.
extern int16_t columnCurrentItem[COLUMN_COUNT];

// Item 0 highlighted in column 0, each column's first item remembered: the start state.
void resetMenu();

void drawMenu();
// One box at (x, y) with n lines; lines[widest] sets its width. Draws nothing while the
// screen is not in the program's graphics mode.
void drawMenuBox(int16_t x, int16_t y, int n, int widest, const char* const* lines);
void drawTitleAndHelp();
void highlightItem(int16_t item);
void unhighlightItem(int16_t item);
// Moves the highlight to item, keeping selectedColumn consistent with it.
void moveHighlight(int16_t item);

// Graphics on again in graphMode, with the menu drawn and selectedItem highlighted: how a
// command that used the text screen comes back to the menu.
void returnFromTextScreen();

// One key of the menu loop other than Esc: moves the highlight for an arrow or a hot key
// and returns the item whose command is to run now (Enter, hot key), else -1.
int16_t applyMenuKey(int16_t key);
