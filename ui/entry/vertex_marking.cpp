#include "ui/entry/vertex_marking.h"

#include <cstring>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "ui/colours.h"
#include "ui/entry/entry_cursor.h"
#include "ui/keys.h"
#include "ui/screen.h"

int16_t markedCount;
int16_t markedX[MAX_VERTICES];
int16_t markedY[MAX_VERTICES];
int16_t markingColor;

void resetMarking() {
    markedCount = 0;
    memset(markedX, 0, sizeof markedX);
    memset(markedY, 0, sizeof markedY);
    markingColor = 0;
}

namespace {

constexpr int BUTTON_LEFT = 1;
constexpr int BUTTON_RIGHT = 2;

void toggleFirstVertexMark(int16_t x, int16_t y) {
    putimage(x, y, markingColor == POLYGON_A_COLOUR ? markImageA : markImageB, PUT_XOR);
}

// The cursor is lifted while an edge is drawn so that its XOR never lands on the edge.
void drawEdge(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int colour) {
    toggleCursor();
    setcolor(colour);
    line(x1, y1, x2, y2);
    setcolor(normalColor);
    toggleCursor();
}

// 1 when the key ends the polygon (Enter), -1 when it abandons the entry (Esc), else 0.
int applyMarkingKey(int16_t key) {
    if (key == KEY_ENTER) {
        return 1;
    }
    moveCursorByKey(key);
    if (key == KEY_INS) {
        addMarkedVertex();
    } else if (key == KEY_DEL) {
        removeMarkedVertex();
    }
    return key == KEY_ESC ? -1 : 0;
}

void waitWhileHeld(int button) {
    int buttons = button;
    int mx = 0;
    int my = 0;
    while (buttons == button) {
        mouseGetState(&buttons, &mx, &my);
    }
}

// 1 when the right button ends the polygon, else 0. The cursor follows the mouse only
// while no button is held, so a vertex always lands where the cursor is shown.
int applyMouse() {
    int buttons = 0;
    int mx = 0;
    int my = 0;
    mouseGetState(&buttons, &mx, &my);
    // One press marks one vertex, or ends one polygon, however long the button is held:
    // a right button still down when B starts would otherwise end B at once, empty.
    if (buttons == BUTTON_RIGHT) {
        waitWhileHeld(BUTTON_RIGHT);
        return 1;
    }
    if (buttons == BUTTON_LEFT) {
        addMarkedVertex();
        waitWhileHeld(BUTTON_LEFT);
        return 0;
    }
    if (buttons == 0) {
        int dx = 0;
        int dy = 0;
        mouseGetMotion(&dx, &dy);
        if (dx != 0 || dy != 0) {
            moveCursor(mx, my);
        }
    }
    return 0;
}

}  // namespace

int markPolygon() {
    markedCount = 0;
    if (mousePresent) {
        mouseReset();
        mouseSetPosition(cursorX, cursorY);
    }
    for (;;) {
        if (kbhit()) {
            int outcome = applyMarkingKey(readKey());
            if (outcome == -1) {
                return -1;
            }
            if (outcome == 1) {
                break;
            }
        }
        if (mousePresent && applyMouse() == 1) {
            break;
        }
    }
    if (markedCount > 0) {
        moveCursor(cursorHomeX, cursorHomeY);
        setcolor(markingColor);
        line(markedX[markedCount - 1], markedY[markedCount - 1], markedX[0], markedY[0]);
    }
    setcolor(normalColor);
    return markedCount;
}

void addMarkedVertex() {
    int16_t n = markedCount;
    if (n == MAX_VERTICES) {
        return;
    }
    if (n > 0 && markedX[n - 1] == cursorX && markedY[n - 1] == cursorY) {
        return;
    }
    markedX[n] = cursorX;
    markedY[n] = cursorY;
    if (n <= 1) {
        // Shown on the first vertex, taken away again by the second.
        toggleFirstVertexMark(markedX[0], markedY[0]);
    }
    if (n >= 1) {
        drawEdge(markedX[n - 1], markedY[n - 1], cursorX, cursorY, markingColor);
    }
    markedCount = static_cast<int16_t>(n + 1);
}

void removeMarkedVertex() {
    if (markedCount == 0) {
        return;
    }
    int16_t n = --markedCount;
    if (n == 0) {
        toggleFirstVertexMark(markedX[0], markedY[0]);
        return;
    }
    // Drawing the edge over in the background colour is the only erasing there is.
    drawEdge(markedX[n - 1], markedY[n - 1], markedX[n], markedY[n], BACKGROUND_COLOUR);
    if (n == 1) {
        toggleFirstVertexMark(markedX[0], markedY[0]);
    }
}
