#pragma once

// The screen written to files: the visible picture as a PNG, the text screen as text.

#include <cstdint>

// 640 x 350 RGB in the palette's exact colours; false when the file cannot be written.
bool writeScreenPng(const char* path);
// A rectangle of colour indices, its rows stride apart, likewise; with a transparent colour
// (0 to 15) the PNG has an alpha channel, and that colour is clear in it.
constexpr int NO_TRANSPARENT_COLOUR = -1;
bool writePalettePng(const char* path, const uint8_t* pixels, int width, int height, int stride,
                     int transparentColour = NO_TRANSPARENT_COLOUR);
// 25 lines, each the row's characters in UTF-8 with its trailing blanks trimmed, each
// ended by a line feed; false when the file cannot be written.
bool writeTextScreenFile(const char* path);
