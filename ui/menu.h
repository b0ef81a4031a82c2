#pragma once

// The main menu: three boxed columns of twelve items, a highlight moved by arrows and
// hot keys, and the command of each item.

#include <cstdint>

using MenuCommand = void (*)();

constexpr int menuBorderColor = 14;
constexpr int menuFillColor = 7;
constexpr int normalColor = 0;
constexpr int highlightColor = 4;

constexpr int ITEM_COUNT = 12;
// Items by number, as the commands move the highlight to them.
constexpr int16_t ITEM_SCREEN = 0;
constexpr int16_t ITEM_INTERSECTION = 3;
constexpr int16_t ITEM_VIEW_POLYS = 7;
constexpr int16_t ITEM_GRAPHICS_SCREEN = 9;

extern int16_t selectedItem;
extern int16_t selectedColumn;
extern const MenuCommand itemCommands[ITEM_COUNT];

// One whole keystroke: its character, or the negated scan code of an extended key.
int16_t readKey();

void drawMenu();
void highlightItem(int16_t item);
void unhighlightItem(int16_t item);
// Moves the highlight to item, keeping selectedColumn consistent with it.
void moveHighlight(int16_t item);

// Fills the item texts, draws the menu with the highlight, and reads keys until Esc.
void runMenu();
