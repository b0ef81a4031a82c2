#include "platform/screen_files.h"

#include <png.h>

#include <cstdio>
#include <string>

#include "platform/console_screen.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/graphics_state.h"
#include "platform/palette.h"
#include "platform/utf8.h"

namespace {

uint8_t frame[PAGE_PIXELS];
uint8_t rgb[PAGE_PIXELS * 3];

std::string rowText(int row) {
    int end = TEXT_COLUMNS;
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
    for (int i = 0; i < PAGE_PIXELS; ++i) {
        const uint32_t colour = egaPalette[frame[i] & 15];
        rgb[3 * i] = static_cast<uint8_t>(colour >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(colour >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(colour);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = SCREEN_WIDTH;
    image.height = SCREEN_HEIGHT;
    image.format = PNG_FORMAT_RGB;
    const int written = png_image_write_to_file(&image, path, 0, rgb, 0, nullptr);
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
        ok = fputs(text.c_str(), file) >= 0 && ok;
    }
    return fclose(file) == 0 && ok;
}
