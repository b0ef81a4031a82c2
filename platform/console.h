#pragma once

// The text console: DOS key codes, the 80 x 25 text screen, formatted output and a line
// reader. While graphics is on, text output still goes to the text screen, which shows
// when the program leaves graphics.

constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_ROWS = 25;

// One code of a keystroke, waiting for it: an ordinary key gives its character (Enter 13,
// Esc 27, Backspace 8); an extended key gives 0, then its scan code on the next call.
int getch();
// Non-zero when a key can be read without waiting; consumes nothing. When nothing is
// pending it waits a few milliseconds first, so a polling loop does not spin a core.
int kbhit();

void clrscr();  // cursor to column 1, row 1
int wherex();
int wherey();
void gotoxy(int column, int row);  // columns and rows from 1

void textcolor(int colour);
void cputs(const char* text);  // direct output at the cursor, in the text colour

// Standard output at the cursor: wraps at column 80, scrolls at row 25.
void consoleWrite(const char* text);
int consolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads one line with echo and Backspace into buffer (size includes the terminator; at
// most size - 1 characters are kept), without its line break. At the end of input the
// line reads as empty.
void consoleReadLine(char* buffer, int size);
