/*
 * Keeps the text screen in memory as a grid of cells that each output call changes. Strings pass
 * through writeText to putConsoleCharacter, which handles control codes, wrapping and scrolling
 * and then reports the change to the display. The cursor is stored from 0, while gotoxy, wherex
 * and wherey count from 1.
 */
#include "platform/console_screen.h"

// The text screen: cells with colours, a cursor, direct and standard output.

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/display.h"

TextScreen textScreen;

namespace {

constexpr int TAB_WIDTH = 8;

void blankRow(int row) {
    for (TextCell& cell : textScreen.cells[row]) {
        cell = {' ', TEXT_DEFAULT_COLOUR};
    }
}

void clearCells() {
    for (int row = 0; row < TEXT_ROWS; ++row) {
        blankRow(row);
    }
}

// Moves down without touching the column. On the last row the cursor stays put and the text moves
// up instead; scrolls counts this, so that a line reader can still find where its input began.
void lineFeed() {
    if (textScreen.row < TEXT_ROWS - 1) {
        ++textScreen.row;
        return;
    }
    // Top row first, so each row is copied before it is overwritten.
    for (int row = 1; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            textScreen.cells[row - 1][column] = textScreen.cells[row][column];
        }
    }
    blankRow(TEXT_ROWS - 1);
    ++textScreen.scrolls;
}

void newLine() {
    textScreen.column = 0;
    lineFeed();
}

void writeText(const char* text, int colour) {
    for (const char* c = text; *c != '\0'; ++c) {
        putConsoleCharacter(static_cast<unsigned char>(*c), colour);
    }
}

}  // namespace

void putConsoleCharacter(unsigned char code, int colour) {
    switch (code) {
        case '\n':
            newLine();
            break;
        case '\r':
            textScreen.column = 0;
            break;
        // Moves the cursor without erasing, and stops at the left edge.
        case '\b':
            if (textScreen.column > 0) {
                --textScreen.column;
            }
            break;
        case '\t':
            // Writes at least one blank: from column 8 it goes on to 16. From 78 it fills 78 and
            // 79, wraps to column 0 and stops there.
            do {
                putConsoleCharacter(' ', colour);
            } while (textScreen.column % TAB_WIDTH != 0);
            break;
        case '\a':
            break;
        default:
            textScreen.cells[textScreen.row][textScreen.column] = {code,
                                                                   static_cast<uint8_t>(colour)};
            // The cursor never rests beyond the last column: it wraps at once.
            if (++textScreen.column == TEXT_COLUMNS) {
                newLine();
            }
    }
    noteDisplayChange();
}

void resetTextScreen() {
    textScreen = TextScreen{};
    noteDisplayChange();
}

void textScreenRow(int row, char out[TEXT_COLUMNS + 1]) {
    for (int column = 0; column < TEXT_COLUMNS; ++column) {
        out[column] = static_cast<char>(textScreen.cells[row][column].character);
    }
    out[TEXT_COLUMNS] = '\0';
}

// Unlike resetTextScreen, keeps the colour set by textcolor and the scroll count.
void clrscr() {
    clearCells();
    textScreen.column = 0;
    textScreen.row = 0;
    noteDisplayChange();
}

int wherex() {
    return textScreen.column + 1;
}
int wherey() {
    return textScreen.row + 1;
}

// A place off the screen is ignored and the cursor stays where it is.
void gotoxy(int column, int row) {
    if (column < 1 || column > TEXT_COLUMNS || row < 1 || row > TEXT_ROWS) {
        return;
    }
    textScreen.column = column - 1;
    textScreen.row = row - 1;
    noteDisplayChange();
}

void textcolor(int colour) {
    // Keeps the low four bits, so the colour stays within 0 to 15; 17 becomes 1.
    textScreen.colour = colour & 15;
}

void cputs(const char* text) {
    writeText(text, textScreen.colour);
}

void consoleWrite(const char* text) {
    writeText(text, TEXT_DEFAULT_COLOUR);
}

int consolePrintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Measuring the length uses up an argument list, so it runs on a copy and leaves the original
    // for the real formatting.
    va_list copy;
    va_copy(copy, arguments);
    const int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error prints nothing and hands the negative result to the caller.
    if (length < 0) {
        va_end(arguments);
        return length;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1);
    vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    consoleWrite(text.data());
    return length;
}
