#pragma once

// How many pixels of a colour an item's text cell holds on the menu page: the highlight
// shows as pixels of highlightColor there.

#include <cstdint>

#include "tests/support/page_pixels.h"
#include "ui/menu.h"
#include "ui/screen.h"

inline int itemPixels(int16_t item, int colour) {
    const int right = itemX[item] + textwidth(itemText[item]) - 1;
    return countPixels(MENU_PAGE, itemX[item], itemY[item], right, itemY[item] + 7, colour);
}
