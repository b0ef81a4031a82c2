#include "ui/entry/screen_entry.h"

#include <cstring>

#include "files/source_record.h"
#include "geometry/workspace.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "ui/colours.h"
#include "ui/entry/entry_cursor.h"
#include "ui/entry/vertex_marking.h"
#include "ui/keys.h"
#include "ui/screen.h"

ScreenPolygon screenA;
ScreenPolygon screenB;

void resetScreenPolygons() {
    memset(&screenA, 0, sizeof screenA);
    memset(&screenB, 0, sizeof screenB);
}

namespace {

void showPrompt(const char* text) {
    showMessage(promptX, statusTextY(), STATUS_TEXT_COLOUR, text);
}

void keepMarked(ScreenPolygon* polygon) {
    polygon->count = markedCount;
    for (int i = 0; i < markedCount; i++) {
        polygon->x[i] = markedX[i];
        polygon->y[i] = markedY[i];
    }
    markedCount = 0;
}

// Marks one polygon into *polygon: 1 when it has at least 3 vertices, 0 when the user
// asked to start the pair again, -1 when the user abandoned the entry.
int markOnePolygon(int16_t colour, ScreenPolygon* polygon) {
    markingColor = colour;
    int n = markPolygon();
    if (n == -1) {
        return -1;
    }
    if (n < MIN_VERTICES) {
        showPrompt("At least 3 vertices must be marked. Press any key to reenter");
        return readKey() == KEY_ESC ? -1 : 0;
    }
    keepMarked(polygon);
    return 1;
}

// One attempt at the pair from a clear drawing area, with the outcome of markOnePolygon.
int markPairOnce() {
    clearDrawingArea();
    cursorX = cursorHomeX;
    cursorY = cursorHomeY;
    if (mousePresent) {
        mouseSetPosition(cursorX, cursorY);
    }
    toggleCursor();
    showPrompt("Mark vertices of first polygon, press Enter when done");
    showCursorCoordinates();
    int outcome = markOnePolygon(POLYGON_A_COLOUR, &screenA);
    if (outcome != 1) {
        return outcome;
    }
    // A's lines stay in view and the cursor starts again from home. This prompt covers
    // the coordinates until the cursor first moves.
    showPrompt("Mark vertices of second polygon, press Enter when done");
    return markOnePolygon(POLYGON_B_COLOUR, &screenB);
}

}  // namespace

int markPolygonPair() {
    // The pair no longer comes from a file.
    recordSource("");
    int outcome = 0;
    do {
        outcome = markPairOnce();
    } while (outcome == 0);
    if (outcome == 1) {
        showPrompt("Press any key to continue");
        readKey();
    }
    cleardevice();
    return outcome == 1 ? 1 : 0;
}

void screenPolygonsToWorld() {
    Polygon* targets[2] = {&polygonA, &polygonB};
    const ScreenPolygon* sources[2] = {&screenA, &screenB};
    for (int p = 0; p < 2; p++) {
        targets[p]->count = sources[p]->count;
        for (int i = 0; i < sources[p]->count; i++) {
            targets[p]->x[i] = screenToWorldX(sources[p]->x[i]);
            targets[p]->y[i] = screenToWorldY(sources[p]->y[i]);
        }
    }
}
