/*
 * Leaves graphics to read a pair from the keyboard; a return of 1 drops the old result and selects
 * Intersection before returnFromTextScreen goes back.
 */
#include "ui/commands/keyboard_command.h"

#include "geometry/workspace.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "ui/entry/keyboard_entry.h"
#include "ui/menu.h"
#include "ui/window_scene.h"

void keyboardCommand() {
    restorecrtmode();
    announceScene(SCENE_TEXT_SCREEN);
    clrscr();
    polygonsLoaded = static_cast<int16_t>(readPolygonsFromKeyboard());
    if (polygonsLoaded == 1) {
        resultCount = 0;
        selectedItem = ITEM_INTERSECTION;
        selectedColumn = 1;
    }
    returnFromTextScreen();
}
