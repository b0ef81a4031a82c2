#include "engine/operation.h"
#include "engine/report.h"
#include "geometry/polygon_shape.h"
#include "geometry/workspace.h"
#include "ui/commands.h"
#include "ui/engine_report.h"
#include "ui/menu.h"
#include "ui/message_wait.h"
#include "ui/screen.h"

namespace {

constexpr int calculatingColour = 14;
constexpr int noticeColour = 15;

// The engine takes simple polygons of 3 to MAX_VERTICES vertices; a data file may give a
// count of 0, 1 or 2, which the simplicity test alone would pass.
int usable(const Polygon& poly) {
    return poly.count >= 3 && poly.count <= MAX_VERTICES && isSimple(poly);
}

// Edges are appended later without touching their flags, so each run starts from clean ones.
void clearEdgeState() {
    for (int i = 0; i < edgeCount; i++) {
        edgeUsed[i] = 0;
        edgeList[i].cancelled = 0;
    }
    edgeCount = 0;
}

}  // namespace

void operationCommand() {
    currentOperation = static_cast<int16_t>(selectedItem - ITEM_INTERSECTION);
    if (polygonsLoaded == 0) {
        showMessageAndWait("No polygons loaded. Press any key to continue.");
        moveHighlight(ITEM_SCREEN);
        return;
    }
    if (!usable(polygonA) || !usable(polygonB)) {
        showMessageAndWait("Only simple polygons can be used. Press any key to continue.");
        moveHighlight(ITEM_SCREEN);
        return;
    }
    clearEdgeState();
    const char* name = operationNames[currentOperation];
    drawTextf(messageX, messageY, calculatingColour, "Calculating %s ", name);
    setReportHook(showEngineFailure);
    resultCount = computeOperation();
    if (resultCount == 0) {
        clearMessage(messageX, messageY);
        drawTextf(messageX, messageY, noticeColour, "%s not found. Press any key to continue",
                  name);
        readKey();
    }
    clearMessage(messageX, messageY);
    moveHighlight(resultCount > 0 ? ITEM_GRAPHICS_SCREEN : ITEM_VIEW_POLYS);
}
