/*
 * Has the user mark a pair on the drawing page; a return of 1 converts it to world coordinates and
 * drops the old result.
 */
#include "ui/commands/screen_command.h"

#include "geometry/workspace.h"
#include "ui/entry/screen_entry.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window_scene.h"

void screenCommand() {
    enterDrawingPage();
    announceScene(SCENE_SCREEN_ENTRY);
    polygonsLoaded = static_cast<int16_t>(markPolygonPair());
    leaveDrawingPage();
    if (polygonsLoaded == 1) {
        screenPolygonsToWorld();
        resultCount = 0;
        moveHighlight(ITEM_INTERSECTION);
    }
}
