/*
 * Keeps the cursor's position and step, and draws the cursor by XOR. Both keys and direct
 * placement end in moveCursor, which holds the point to its limits and refreshes the coordinates.
 * Since drawing and erasing are the same put, the calls of toggleCursor must stay paired.
 */
#include "ui/entry/entry_cursor.h"

#include "geometry/workspace.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"

int16_t cursorX;
int16_t cursorY;
int16_t cursorStep = FIRST_CURSOR_STEP;

void resetCursor() {
    cursorX = 0;
    cursorY = 0;
    cursorStep = FIRST_CURSOR_STEP;
}

namespace {

constexpr int16_t SMALLEST_STEP = 1;
constexpr int16_t LARGEST_STEP = 100;
constexpr int16_t COORDINATES_X = 496;

int16_t limit(int value, int least, int greatest) {
    if (value < least) {
        return static_cast<int16_t>(least);
    }
    return static_cast<int16_t>(value > greatest ? greatest : value);
}

void growStep() {
    // Steps go 1, 10, 100; a further 1000 is held to 100.
    int step = cursorStep * 10;
    cursorStep = static_cast<int16_t>(step >= LARGEST_STEP ? LARGEST_STEP : step);
}

void shrinkStep() {
    // Integer division turns 1 into 0, which is raised to 1 again so that the arrows keep moving
    // the cursor.
    int step = cursorStep / 10;
    cursorStep = static_cast<int16_t>(step <= SMALLEST_STEP ? SMALLEST_STEP : step);
}

}  // namespace

void toggleCursor() {
    putimage(cursorX - 5, cursorY - 5, cursorImage, PUT_XOR);
}

void moveCursor(int x, int y) {
    // Must come before the position changes, and with the cursor visible: the put erases only at
    // the spot where it was drawn.
    toggleCursor();
    cursorX = limit(x, CURSOR_MARGIN, cursorRightLimit());
    cursorY = limit(y, CURSOR_MARGIN, cursorBottomLimit());
    if (mousePresent) {
        mouseSetPosition(cursorX, cursorY);
    }
    toggleCursor();
    showCursorCoordinates();
}

void moveCursorByKey(int16_t key) {
    // Screen rows grow downwards, so up subtracts. A target beyond the edge is fine, as moveCursor
    // limits it.
    int s = cursorStep;
    int x = cursorX;
    int y = cursorY;
    switch (key) {
        case KEY_UP:
            moveCursor(x, y - s);
            break;
        case KEY_DOWN:
            moveCursor(x, y + s);
            break;
        case KEY_LEFT:
            moveCursor(x - s, y);
            break;
        case KEY_RIGHT:
            moveCursor(x + s, y);
            break;
        case KEY_HOME:
            moveCursor(x - s, y - s);
            break;
        case KEY_PGUP:
            moveCursor(x + s, y - s);
            break;
        case KEY_END:
            moveCursor(x - s, y + s);
            break;
        case KEY_PGDN:
            moveCursor(x + s, y + s);
            break;
        case '7':
            moveCursor(cursorHomeX, cursorHomeY);
            break;
        case '+':
            growStep();
            break;
        case '-':
            shrinkStep();
            break;
        default:
            break;
    }
}

void showCursorCoordinates() {
    // Clears the old numbers first, as a shorter text would leave the tail of a longer one.
    bar(COORDINATES_X, promptTop + 1, maxX - 2, maxY - 1);
    drawTextf(COORDINATES_X, statusTextY(), COORDINATES_COLOUR, "%.2f  %.2f",
              screenToWorldX(cursorX), screenToWorldY(cursorY));
    // The prompt strip's messages clear to the screen's edge, through the outline.
    setcolor(STATUS_BAR_OUTLINE_COLOUR);
    line(maxX, promptTop, maxX, maxY);
}
