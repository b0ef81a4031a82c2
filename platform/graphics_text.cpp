// Text in the 8 x 8 font: drawn from its top-left corner in the drawing colour, without a
// background; size n draws every font pixel as an n x n block.

#include <cstring>

#include "platform/fonts.h"
#include "platform/graphics_state.h"

namespace {

constexpr int MAX_TEXT_SIZE = 10;

void drawCharacter(int x, int y, unsigned char code) {
    const int size = ega.textSize;
    for (int row = 0; row < GRAPHICS_GLYPH_HEIGHT; ++row) {
        const uint8_t bits = graphicsFont[code][row];
        for (int column = 0; column < GLYPH_WIDTH; ++column) {
            if ((bits & (0x80 >> column)) == 0) {
                continue;
            }
            for (int dy = 0; dy < size; ++dy) {
                plotRun(x + column * size, x + column * size + size - 1, y + row * size + dy,
                        ega.colour);
            }
        }
    }
}

}  // namespace

// Only the 8 x 8 font exists and it is drawn horizontally; the size is kept.
void settextstyle(int /*font*/, int /*direction*/, int size) {
    ega.textSize = size < 1 ? 1 : (size > MAX_TEXT_SIZE ? MAX_TEXT_SIZE : size);
}

void outtextxy(int x, int y, const char* text) {
    const int advance = GLYPH_WIDTH * ega.textSize;
    for (const char* c = text; *c != '\0'; ++c, x += advance) {
        drawCharacter(x, y, static_cast<unsigned char>(*c));
    }
}

void outtext(const char* text) {
    outtextxy(ega.penX, ega.penY, text);
    ega.penX += textwidth(text);
}

void moveto(int x, int y) {
    ega.penX = x;
    ega.penY = y;
}

int getx() {
    return ega.penX;
}
int gety() {
    return ega.penY;
}

int textwidth(const char* text) {
    return static_cast<int>(std::strlen(text)) * GLYPH_WIDTH * ega.textSize;
}

int textheight(const char* /*text*/) {
    return GRAPHICS_GLYPH_HEIGHT * ega.textSize;
}
