#pragma once

// The cross-hair cursor of the screen entry: an XOR image moved by the keypad keys or
// placed by the mouse, with its position shown in unit-square coordinates.

#include <cstdint>

// The cursor point, always within columns 10 .. maxX - 10 and rows 10 .. maxY - 20.
extern int16_t cursorX;
extern int16_t cursorY;
constexpr int16_t cursorHomeX = 10;
constexpr int16_t cursorHomeY = 329;
// Keyboard step in pixels (1, 10 or 100); kept from one entry to the next.
extern int16_t cursorStep;
constexpr int16_t FIRST_CURSOR_STEP = 10;

// The cursor at (0, 0) with the first step, as at program start.
void resetCursor();

// The cursor is an XOR image: the same put draws it and erases it.
void toggleCursor();
void moveCursor(int16_t x, int16_t y);
void moveCursorByKey(int16_t key);  // a readKey value
void showCursorCoordinates();
