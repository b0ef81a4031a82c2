#include "platform/display.h"

// The picture a host shows: the visual page, or the text screen in the 8 x 14 font.

#include <cstring>

#include "platform/console_screen.h"
#include "platform/fonts.h"
#include "platform/graphics_state.h"

uint32_t displayVersion = 0;

namespace {

// The cursor is the underline of the BIOS text cursor: the two bottom rows of the cell.
constexpr int CURSOR_FIRST_ROW = 12;

void composeCell(uint8_t* frame, int column, int row, TextCell cell, bool cursor) {
    for (int y = 0; y < TEXT_GLYPH_HEIGHT; ++y) {
        uint8_t bits = textFont[cell.character][y];
        if (cursor && y >= CURSOR_FIRST_ROW) {
            bits = 0xFF;
        }
        uint8_t* pixel =
            frame + (row * TEXT_GLYPH_HEIGHT + y) * SCREEN_WIDTH + column * GLYPH_WIDTH;
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            pixel[x] = (bits & (0x80 >> x)) != 0 ? cell.colour : 0;
        }
    }
}

}  // namespace

void composeFrame(uint8_t* frame, bool withCursor) {
    if (ega.graphicsOn) {
        std::memcpy(frame, egaPages[ega.visualPage], PAGE_PIXELS);
        return;
    }
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            const bool cursor = withCursor && row == textScreen.row && column == textScreen.column;
            composeCell(frame, column, row, textScreen.cells[row][column], cursor);
        }
    }
}
