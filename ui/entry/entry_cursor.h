#pragma once

// The cross-hair cursor of the screen entry: an XOR image moved by the keypad keys or
// placed by the mouse, with its position shown in unit-square coordinates.

#include <cstdint>

#include "ui/screen.h"

// The cursor point. The screen entry starts every polygon with the cursor at home, and from
// then on it stays within the cursor's limits (screen.h); before the first entry it is (0, 0).
extern int16_t cursorX;
extern int16_t cursorY;
// Home is the bottom-left corner of the cursor's limits: the unit square's origin.
constexpr int16_t cursorHomeX = CURSOR_MARGIN;
constexpr int16_t cursorHomeY = SCREEN_BOTTOM_ROW - SQUARE_BOTTOM_MARGIN;
// Keyboard step in pixels (1, 10 or 100); kept from one entry to the next.
extern int16_t cursorStep;
constexpr int16_t FIRST_CURSOR_STEP = 10;

// As at program start: the cursor at (0, 0), outside its limits until an entry sends it
// home, and the first step.
void resetCursor();

// The cursor is an XOR image: the same put draws it and erases it.
void toggleCursor();
// Erases the cursor, moves it to (x, y) held to its limits, draws it there, places the mouse
// on it and shows its coordinates.
void moveCursor(int x, int y);
void moveCursorByKey(int16_t key);  // a readKey value
void showCursorCoordinates();
