#pragma once

// The 80 x 25 text screen behind console.h, for the back-ends that show it and for tests.

#include <cstdint>

#include "platform/console.h"
#include "platform/palette.h"

constexpr int TEXT_DEFAULT_COLOUR = LIGHT_GREY;  // on black

struct TextCell {
    uint8_t character = ' ';  // code page 437
    uint8_t colour = TEXT_DEFAULT_COLOUR;
};

struct TextScreen {
    TextCell cells[TEXT_ROWS][TEXT_COLUMNS];
    int column = 0;  // the cursor, from 0
    int row = 0;
    int colour = TEXT_DEFAULT_COLOUR;  // of direct output (textcolor)
    unsigned scrolls = 0;              // lines scrolled off the top so far
};

extern TextScreen textScreen;

// Blank, the cursor at the top left, the default colour: the screen at program start.
void resetTextScreen();

// Writes one character at the cursor in colour and moves on, wrapping at column 80 and
// scrolling at row 25. Line break, carriage return, tab and backspace act as on a terminal.
void putConsoleCharacter(unsigned char code, int colour);
// Row (from 0) as its characters, blanks for empty cells; trailing blanks are kept.
void textScreenRow(int row, char out[TEXT_COLUMNS + 1]);
