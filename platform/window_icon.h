#pragma once

// The application icon as the window shows it: colour indices, row by row, drawn at build
// time by platform/icongen/draw_icon.cpp.

#include <cstdint>

constexpr int WINDOW_ICON_SIZE = 64;
extern const uint8_t windowIconPixels[WINDOW_ICON_SIZE * WINDOW_ICON_SIZE];
