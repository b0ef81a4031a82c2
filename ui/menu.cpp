/*
 * Draws the three menu boxes and tracks the selected item and its column. applyMenuKey turns a
 * keystroke into a highlight move, an item to run, or both. A highlight is the item's text drawn
 * again in another colour at the same spot, so the position tables must agree with drawMenuBox's
 * layout. Selection changes unhighlight the old item before highlighting the new one, and
 * selectedItem has to lie within selectedColumn for the arrows to work.
 */
#include "ui/menu.h"

#include "platform/graphics.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"

int16_t selectedItem = 0;
int16_t selectedColumn = 0;

// constexpr so that itemText below is built at compile time from these very strings.
constexpr const char* menuLines[MENU_LINE_COUNT] = {
    // box 0
    "Enter Polygons", "    from", "", "   Screen", "   Keyboard", "   File",
    // box 1
    "", " Operation", "", "Intersection", "  Union", "  A - B", "  B - A", "------------",
    "View Polys", "Write Polys",
    // box 2
    "   Output", "    to", "", "Graphics Screen", "Text Screen", "Disk File"};

namespace {

struct MenuBox {
    int16_t x;
    int16_t y;
    // Counts from the start of menuLines, whereas widestLine counts from this line: box 1 has 6
    // and 3, so its width comes from menuLines[9], "Intersection".
    int firstLine;  // index into menuLines
    int lineCount;
    int widestLine;  // within the box
};

constexpr MenuBox menuBoxes[COLUMN_COUNT] = {
    {32, 40, 0, 6, 0},
    {244, 40, 6, 10, 3},
    {440, 40, 16, 6, 3},
};

}  // namespace

constexpr const char* itemText[ITEM_COUNT] = {
    menuLines[3],  menuLines[4],  menuLines[5],  menuLines[9],  menuLines[10], menuLines[11],
    menuLines[12], menuLines[14], menuLines[15], menuLines[19], menuLines[20], menuLines[21],
};
const int16_t itemX[ITEM_COUNT] = {40, 40, 40, 252, 252, 252, 252, 252, 252, 448, 448, 448};
const int16_t itemY[ITEM_COUNT] = {87, 100, 113, 87, 100, 113, 126, 152, 165, 87, 100, 113};
const char itemHotKeys[ITEM_COUNT] = {'s', 'k', 'f', 'i', 'u', 'a', 'b', 'v', 'w', 'g', 't', 'd'};

const int16_t columnFirstItem[COLUMN_COUNT] = {0, 3, 9};
const int16_t columnLastItem[COLUMN_COUNT] = {2, 8, 11};
int16_t columnCurrentItem[COLUMN_COUNT] = {0, 3, 9};

void resetMenu() {
    selectedItem = 0;
    selectedColumn = 0;
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        columnCurrentItem[column] = columnFirstItem[column];
    }
}

namespace {

int16_t columnOfItem(int16_t item) {
    if (item < columnFirstItem[1]) {
        return 0;
    }
    return item < columnFirstItem[2] ? 1 : 2;
}

// Commands pass item numbers in; one outside the table must not index past it.
void drawItemText(int16_t item, int colour) {
    if (item < 0 || item >= ITEM_COUNT) {
        return;
    }
    setcolor(colour);
    outtextxy(itemX[item], itemY[item], itemText[item]);
}

// Wraps at both ends: in column 1, Down from item 8 goes to 3 and Up from 3 goes to 8. The item
// reached is remembered for stepToColumn.
void stepWithinColumn(int16_t key) {
    unhighlightItem(selectedItem);
    const int16_t first = columnFirstItem[selectedColumn];
    const int16_t last = columnLastItem[selectedColumn];
    if (key == KEY_DOWN) {
        selectedItem = selectedItem == last ? first : selectedItem + 1;
    } else {
        selectedItem = selectedItem == first ? last : selectedItem - 1;
    }
    highlightItem(selectedItem);
    columnCurrentItem[selectedColumn] = selectedItem;
}

// Wraps between the outer columns and lands on the item remembered for the new column, not on the
// same row.
void stepToColumn(int16_t key) {
    if (key == KEY_RIGHT) {
        selectedColumn = selectedColumn == COLUMN_COUNT - 1 ? 0 : selectedColumn + 1;
    } else {
        selectedColumn = selectedColumn == 0 ? COLUMN_COUNT - 1 : selectedColumn - 1;
    }
    unhighlightItem(selectedItem);
    selectedItem = columnCurrentItem[selectedColumn];
    highlightItem(selectedItem);
}

int16_t hotKeyItem(int16_t key) {
    for (int16_t i = 0; i < ITEM_COUNT; ++i) {
        // Subtracting 32 gives the ASCII capital: 's' is 115 and 'S' is 83. Extended keys are
        // negative, so they match nothing here.
        if (key == itemHotKeys[i] || key == itemHotKeys[i] - 32) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void drawMenuBox(int16_t x, int16_t y, int n, int widest, const char* const* lines) {
    if (getgraphmode() != graphMode) {
        return;
    }
    setcolor(menuBorderColor);
    const int h = textheight("H");
    const int w = textwidth(lines[widest]);
    const int boxWidth = w + 13;
    const int boxHeight = n * (h + 5) + 13;
    // The first corner is repeated to close the outline, which makes five points. The interior
    // takes the fill style current at the call, so drawMenu sets it beforehand.
    const int outline[] = {x, y, x + boxWidth, y, x + boxWidth, y + boxHeight, x, y + boxHeight,
                           x, y};
    fillpoly(5, outline);
    setcolor(normalColor);
    for (int i = 0; i < n; ++i) {
        outtextxy(x + 8, y + 8 + i * (h + 5), lines[i]);
    }
}

void drawTitleAndHelp() {
    setcolor(TITLE_COLOUR);
    outtextxy(272, 16, "VOXTELA");
    setcolor(HELP_COLOUR);
    outtextxy(96, 322, "Press initial letter of desired selection, or");
    outtextxy(96, 336, "Use arrow keys to move highlight, then press Enter.");
    setcolor(TITLE_COLOUR);
    outtextxy(560, 322, "Esc exits.");
    setcolor(normalColor);
}

void drawMenu() {
    setlinestyle(LINE_SOLID, 0, LINE_THICK);
    setfillstyle(FILL_SOLID, menuFillColor);
    cleardevice();
    for (const MenuBox& box : menuBoxes) {
        drawMenuBox(box.x, box.y, box.lineCount, box.widestLine, &menuLines[box.firstLine]);
    }
    drawTitleAndHelp();
    // Thin lines and an empty background fill are left set for whatever is drawn after the menu.
    setlinestyle(LINE_SOLID, 0, LINE_THIN);
    setcolor(normalColor);
    setfillstyle(FILL_EMPTY, BACKGROUND_COLOUR);
}

void highlightItem(int16_t item) {
    drawItemText(item, highlightColor);
    setcolor(normalColor);
}

void unhighlightItem(int16_t item) {
    drawItemText(item, normalColor);
}

// Leaves columnCurrentItem alone, so a hot key or command does not change where Left and Right
// will land.
void moveHighlight(int16_t item) {
    if (item < 0 || item >= ITEM_COUNT) {
        return;
    }
    unhighlightItem(selectedItem);
    selectedItem = item;
    selectedColumn = columnOfItem(item);
    highlightItem(selectedItem);
}

void returnFromTextScreen() {
    // The mode must be back before drawMenu, because drawMenuBox draws nothing in any other mode.
    setgraphmode(graphMode);
    drawMenu();
    highlightItem(selectedItem);
}

// Item 0 is a real item, so -1 means nothing to run. A hot key moves the highlight first, so the
// command finds its own item in selectedItem.
int16_t applyMenuKey(int16_t key) {
    switch (key) {
        case KEY_ENTER:
            return selectedItem;
        case KEY_DOWN:
        case KEY_UP:
            stepWithinColumn(key);
            return -1;
        case KEY_RIGHT:
        case KEY_LEFT:
            stepToColumn(key);
            return -1;
        default:
            break;
    }
    const int16_t item = hotKeyItem(key);
    if (item >= 0) {
        moveHighlight(item);
    }
    return item;
}
