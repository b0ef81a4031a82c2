/*
 * Names the sixteen colour indices and gives a table that turns an index into its RGB value.
 */
#pragma once

// The standard 16-colour EGA palette: its colours by name, and each as 0xRRGGBB.

#include <cstdint>

constexpr int BLACK = 0;
constexpr int BLUE = 1;
constexpr int GREEN = 2;
constexpr int CYAN = 3;
constexpr int RED = 4;
constexpr int MAGENTA = 5;
constexpr int BROWN = 6;
constexpr int LIGHT_GREY = 7;
constexpr int DARK_GREY = 8;
constexpr int LIGHT_BLUE = 9;
constexpr int LIGHT_GREEN = 10;
constexpr int LIGHT_CYAN = 11;
constexpr int LIGHT_RED = 12;
constexpr int LIGHT_MAGENTA = 13;
constexpr int YELLOW = 14;
constexpr int WHITE = 15;

constexpr int PALETTE_SIZE = 16;
// Indexed by the constants above, so both must keep one order: egaPalette[BROWN] is entry 6,
// 0xAA5500.
constexpr uint32_t egaPalette[PALETTE_SIZE] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
