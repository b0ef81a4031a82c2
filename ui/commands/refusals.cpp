/*
 * Guards for the commands: each returns true silently, or shows its refusal, moves the highlight
 * and returns false.
 */
#include "ui/commands/refusals.h"

#include "geometry/workspace.h"
#include "ui/menu.h"
#include "ui/message_wait.h"

bool requirePolygons() {
    if (polygonsLoaded) {
        return true;
    }
    showMessageAndWait("No polygons loaded. Press any key to continue.");
    moveHighlight(ITEM_SCREEN);
    return false;
}

bool requireResult() {
    // A negative count is refused like zero.
    if (resultCount > 0) {
        return true;
    }
    showMessageAndWait("No output polygons. Press any key to continue");
    moveHighlight(polygonsLoaded ? ITEM_INTERSECTION : ITEM_SCREEN);
    return false;
}
