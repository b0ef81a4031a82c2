#include "ui/commands/screen_command.h"

#include "geometry/workspace.h"
#include "platform/graphics.h"
#include "ui/entry/screen_entry.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {

constexpr int STRIP_FILL_COLOR = 7;
constexpr int STRIP_OUTLINE_COLOR = 15;

}  // namespace

void screenCommand() {
    showPage(DRAWING_PAGE);
    cleardevice();
    setfillstyle(FILL_SOLID, STRIP_FILL_COLOR);
    setcolor(STRIP_OUTLINE_COLOR);
    bar3d(0, promptTop, maxX, maxY, 0, 0);
    polygonsLoaded = static_cast<int16_t>(markPolygonPair());
    cleardevice();
    setfillstyle(FILL_EMPTY, 0);
    setcolor(normalColor);
    showPage(MENU_PAGE);
    if (polygonsLoaded == 1) {
        screenPolygonsToWorld();
        resultCount = 0;
        moveHighlight(ITEM_INTERSECTION);
    }
}
