#include "ui/commands/screen_command.h"

#include "geometry/workspace.h"
#include "platform/graphics.h"
#include "ui/colours.h"
#include "ui/entry/screen_entry.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window_scene.h"

void screenCommand() {
    showPage(DRAWING_PAGE);
    announceScene(SCENE_SCREEN_ENTRY);
    cleardevice();
    setfillstyle(FILL_SOLID, STATUS_BAR_FILL_COLOUR);
    setcolor(STATUS_BAR_OUTLINE_COLOUR);
    bar3d(0, promptTop, maxX, maxY, 0, 0);
    polygonsLoaded = static_cast<int16_t>(markPolygonPair());
    cleardevice();
    setfillstyle(FILL_EMPTY, BACKGROUND_COLOUR);
    setcolor(normalColor);
    showPage(MENU_PAGE);
    if (polygonsLoaded == 1) {
        screenPolygonsToWorld();
        resultCount = 0;
        moveHighlight(ITEM_INTERSECTION);
    }
}
