#pragma once

// The two bitmap fonts, one glyph per code page 437 character, generated at build time from
// the console fonts: row by row, the leftmost pixel in the high bit.

#include <cstdint>

constexpr int GRAPHICS_GLYPH_HEIGHT = 8;  // graphics text: 8 x 8
constexpr int TEXT_GLYPH_HEIGHT = 14;     // the 80 x 25 text screen: 8 x 14
constexpr int GLYPH_WIDTH = 8;

extern const uint8_t graphicsFont[256][GRAPHICS_GLYPH_HEIGHT];
extern const uint8_t textFont[256][TEXT_GLYPH_HEIGHT];
