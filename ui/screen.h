#pragma once

// The graphics screen shared by every screen part: display geometry, the mapping between
// the unit square and pixels, the two pages, the XOR images, the mouse flag, the one-line
// messages and the line editor.

#include <cstdint>

#include "platform/graphics.h"

constexpr int MENU_PAGE = 0;
constexpr int DRAWING_PAGE = 1;

// Set once by setupGraphics.
extern int16_t graphMode;
extern int16_t maxX;   // 639
extern int16_t maxY;   // 349
extern double xScale;  // maxX - SQUARE_RIGHT_MARGIN: pixels per unit of x
extern double yScale;  // maxY - SQUARE_BOTTOM_MARGIN
extern double xInverseScale;
extern double yInverseScale;
extern int16_t promptX;           // 8
extern int16_t promptTop;         // maxY - 13: top row of the drawing page's status strip
constexpr int16_t messageX = 32;  // the menu page's message line
constexpr int16_t messageY = 192;
constexpr int PROMPT_RIGHT_LIMIT = 632;

// The unit square on the screen: x = 0 is column 0 and x = 1 lies SQUARE_RIGHT_MARGIN
// columns left of maxX; y = 1 is row 0 and y = 0 lies SQUARE_BOTTOM_MARGIN rows above maxY,
// clear of the status bar.
constexpr int16_t SQUARE_RIGHT_MARGIN = 10;
constexpr int16_t SQUARE_BOTTOM_MARGIN = 20;
constexpr int16_t SCREEN_BOTTOM_ROW = SCREEN_HEIGHT - 1;  // maxY once graphics is set up
// The cursor's limits, which the mouse keeps to as well: CURSOR_MARGIN from the left and
// top edges, and on the unit square's right and bottom sides.
constexpr int16_t CURSOR_MARGIN = 10;
inline int cursorRightLimit() {
    return maxX - SQUARE_RIGHT_MARGIN;
}
inline int cursorBottomLimit() {
    return maxY - SQUARE_BOTTOM_MARGIN;
}

constexpr int IMAGE_BUFFER_SIZE = 256;
extern unsigned char cursorImage[IMAGE_BUFFER_SIZE];  // 10 x 10 cross-hair, XOR
extern unsigned char markImageA[IMAGE_BUFFER_SIZE];   // 2 x 2, polygon A's colour, XOR
extern unsigned char markImageB[IMAGE_BUFFER_SIZE];   // 2 x 2, polygon B's colour, XOR
extern int16_t mousePresent;

// All of the above back to zero, as before setupGraphics.
void resetScreen();

// Opens the 640 x 350 two-page mode. On failure it has printed the start-up message
// and returns false: the program then ends with status 1.
bool setupGraphics();

int worldToScreenX(double x);
int worldToScreenY(double y);
double screenToWorldX(int px);
double screenToWorldY(int py);

void showPage(int page);  // active and visual page

// The drawing page's status bar, (0, promptTop)-(maxX, maxY): light grey with a white
// outline, its texts on the row statusTextY. The bar's solid fill stays set, for the fields
// a command repaints in it.
void drawStatusBar();
inline int statusTextY() {
    return promptTop + 3;
}
// The drawing page shown and active, cleared, with the status bar along its bottom.
void enterDrawingPage();
// Everything above the status bar cleared.
void clearDrawingArea();
// The drawing page cleared and left with the fill empty and the colour normalColor, as
// every command leaves it, and the menu page shown again.
void leaveDrawingPage();

// Clears the strip from (x, y) to the right edge and y + 8, draws text in colour, and
// returns x + width + 8, where a prompt's input field begins.
int showMessage(int x, int y, int colour, const char* text);
void clearMessage(int x, int y);
// Formats into 140 characters and draws at (x, y). Never pass a user's text as format.
void drawTextf(int x, int y, int colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The line editor: 1 after Enter, 0 after Esc (buffer empty). buffer must hold
// (PROMPT_RIGHT_LIMIT - x + 7) / 8 characters and the terminator.
int promptInput(int x, int y, char* buffer);
