/*
 * Saves the screen in two forms: the composed picture as a PNG, and the text cells as lines of
 * UTF-8. The picture is composed into a shared static frame, then its colour indices are expanded
 * to RGB or RGBA bytes for libpng. Both forms report failure by returning false.
 */
#include "platform/screen_files.h"

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/console_screen.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/graphics_state.h"
#include "platform/palette.h"
#include "platform/utf8.h"

namespace {

uint8_t frame[PAGE_PIXELS];

std::string rowText(int row) {
    int end = TEXT_COLUMNS;
    // Spaces and zero cells at the end are dropped, so a blank row gives an empty string; a zero
    // cell before other text becomes a space.
    while (end > 0 && (textScreen.cells[row][end - 1].character == ' ' ||
                       textScreen.cells[row][end - 1].character == 0)) {
        --end;
    }
    std::string text;
    for (int column = 0; column < end; ++column) {
        const uint8_t code = textScreen.cells[row][column].character;
        appendUtf8(code == 0 ? U' ' : cp437Unicode[code], &text);
    }
    return text;
}

}  // namespace

bool writeScreenPng(const char* path) {
    composeFrame(frame, false);
    return writePalettePng(path, frame, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH);
}

bool writePalettePng(const char* path, const uint8_t* pixels, int width, int height, int stride,
                     int transparentColour) {
    const bool alpha = transparentColour != NO_TRANSPARENT_COLOUR;
    const int channels = alpha ? 4 : 3;
    std::vector<uint8_t> bytes(static_cast<size_t>(width * height * channels));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The stride counts pixels from one row's start to the next and may exceed the width;
            // the mask keeps the index within 16 colours.
            const int index = pixels[y * stride + x] & 15;
            const uint32_t colour = egaPalette[index];
            uint8_t* out = &bytes[static_cast<size_t>((y * width + x) * channels)];
            out[0] = static_cast<uint8_t>(colour >> 16);
            out[1] = static_cast<uint8_t>(colour >> 8);
            out[2] = static_cast<uint8_t>(colour);
            if (alpha) {
                out[3] = index == transparentColour ? 0 : 255;
            }
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed without gaps, as the vector holds
    // them.
    const int written = png_image_write_to_file(&image, path, 0, bytes.data(), 0, nullptr);
    png_image_free(&image);
    return written != 0;
}

bool writeTextScreenFile(const char* path) {
    FILE* file = fopen(path, "w");
    if (file == nullptr) {
        return false;
    }
    bool ok = true;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        const std::string text = rowText(row) + "\n";
        // fputs stands before ok so that later rows are still written after a failure, which ok
        // remembers.
        ok = fputs(text.c_str(), file) >= 0 && ok;
    }
    // Closing comes first, so the file is closed even after a failed write, and an error while
    // flushing buffered text counts too.
    return fclose(file) == 0 && ok;
}
