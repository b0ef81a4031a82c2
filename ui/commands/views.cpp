/*
 * Draws the input pair or the operation's result on the drawing page, with a status bar below.
 * Both views enter the drawing page, announce the scene, draw, wait in readKey and leave the page
 * again. The result view repeats the drawing for as long as Enter is pressed.
 */
#include "ui/commands/views.h"

#include "files/source_record.h"
#include "platform/graphics.h"
#include "ui/colours.h"
#include "ui/commands/refusals.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window_scene.h"

namespace {

constexpr const char* TOGGLE_HELP = "Enter toggles graphs, any other key returns";

// sourceTitle in upper case, always 12 characters wide (it is empty before any entry),
// so that the texts after it keep their places.
void displayTitle(char title[SOURCE_TITLE_SIZE]) {
    int length = 0;
    while (length < SOURCE_TITLE_WIDTH && sourceTitle[length] != '\0') {
        ++length;
    }
    // A title of 5 characters gets 7 blanks in front, so it ends at the same column as a full one.
    const int padding = SOURCE_TITLE_WIDTH - length;
    for (int i = 0; i < SOURCE_TITLE_WIDTH; ++i) {
        title[i] = i < padding ? ' ' : upperCase(sourceTitle[i - padding]);
    }
    title[SOURCE_TITLE_WIDTH] = '\0';
}

void drawBarText(int x, const char* text) {
    // Passed through "%s" so that a percent sign in a title is not read as a format.
    drawTextf(x, statusTextY(), STATUS_TEXT_COLOUR, "%s", text);
}

void drawInputPair() {
    drawPolygon(polygonA, POLYGON_A_COLOUR);
    drawPolygon(polygonB, POLYGON_B_COLOUR);
}

void drawResult() {
    // A negative count draws nothing, and MAX_RESULTS keeps the index inside the array.
    for (int i = 0; i < resultCount && i < MAX_RESULTS; ++i) {
        drawPolygon(resultPolygons[i], resultColours[resultIsHole[i] ? 1 : 0]);
    }
}

void showLabel(int labelX, int helpX, const char* label) {
    // Wipes the old label up to the column before the help, since the two labels differ in length;
    // stopping at maxY - 1 spares the bar's bottom outline.
    bar(labelX, statusTextY(), helpX - 1, maxY - 1);
    drawBarText(labelX, label);
}

}  // namespace

void drawPolygon(const Polygon& polygon, int colour) {
    int count = polygon.count > MAX_VERTICES ? MAX_VERTICES : polygon.count;
    if (count <= 0) {
        return;
    }
    setcolor(colour);
    for (int i = 0; i < count; ++i) {
        // The last vertex joins the first. One vertex thus gives a single point, and two give the
        // same line drawn twice.
        int next = i + 1 < count ? i + 1 : 0;
        line(worldToScreenX(polygon.x[i]), worldToScreenY(polygon.y[i]),
             worldToScreenX(polygon.x[next]), worldToScreenY(polygon.y[next]));
    }
    setcolor(normalColor);
}

void viewPolysCommand() {
    if (!requirePolygons()) {
        return;
    }
    enterDrawingPage();
    announceScene(SCENE_VIEW);
    drawInputPair();
    // Coordinates from a file may reach below the square: the bar stays whole over them.
    drawStatusBar();
    setfillstyle(FILL_EMPTY, BACKGROUND_COLOUR);
    char title[SOURCE_TITLE_SIZE];
    displayTitle(title);
    drawBarText(24, title);
    drawBarText(textwidth(title) + 48, "A:green B:red");
    // 639 - 185 = 454; the 23 characters end at column 637, inside the outline.
    drawBarText(maxX - 185, "Press any key to return");
    readKey();
    leaveDrawingPage();
}

void showResultGraphics() {
    enterDrawingPage();
    announceScene(SCENE_VIEW);
    char title[SOURCE_TITLE_SIZE];
    displayTitle(title);
    const char* operationName = operationNames[currentOperation];
    const int labelX = textwidth(title) + 16;
    // Computed once from the operation's name, so the help stays put while the label changes. With
    // 12-character texts, labelX is 112 and helpX 232.
    const int helpX = textwidth(operationName) + labelX + 24;
    drawBarText(promptX, title);
    drawBarText(helpX, TOGGLE_HELP);
    bool showingResult = true;
    for (;;) {
        // The previous view's lines go first; the two views share the same area.
        clearDrawingArea();
        if (showingResult) {
            drawResult();
            showLabel(labelX, helpX, operationName);
        } else {
            drawInputPair();
            showLabel(labelX, helpX, "Original     ");
            drawBarText(helpX, TOGGLE_HELP);
        }
        if (readKey() != KEY_ENTER) {
            break;
        }
        showingResult = !showingResult;
    }
    leaveDrawingPage();
}

void graphicsScreenCommand() {
    if (requireResult()) {
        showResultGraphics();
    }
}
