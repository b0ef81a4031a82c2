#pragma once

// The application icon as the window shows it: colour indices, row by row, drawn at build
// time by platform/icongen/draw_icon.cpp.

#include <cstdint>

constexpr int WINDOW_ICON_SIZE = 64;
// The colour index of the icon's background, which is clear wherever the icon is shown.
constexpr int ICON_CLEAR_COLOUR = 0;
extern const uint8_t windowIconPixels[WINDOW_ICON_SIZE * WINDOW_ICON_SIZE];
