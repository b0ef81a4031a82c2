// Images of a rectangle of pixels: a 4-byte header (width and height, 16 bits each, low
// byte first) and one byte per pixel, row by row. Putting an image by exclusive-or twice at
// the same place leaves the picture as it was.

#include <algorithm>
#include <cstdlib>

#include "platform/graphics_state.h"

namespace {

constexpr unsigned IMAGE_HEADER_SIZE = 4;

struct Span {
    int first;
    int count;
};

Span span(int a, int b) {
    return {std::min(a, b), std::abs(b - a) + 1};
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
    return IMAGE_HEADER_SIZE + static_cast<unsigned>(span(left, right).count) *
                                   static_cast<unsigned>(span(top, bottom).count);
}

void getimage(int left, int top, int right, int bottom, void* image) {
    const Span columns = span(left, right);
    const Span rows = span(top, bottom);
    uint8_t* bytes = static_cast<uint8_t*>(image);
    bytes[0] = static_cast<uint8_t>(columns.count & 0xFF);
    bytes[1] = static_cast<uint8_t>(columns.count >> 8);
    bytes[2] = static_cast<uint8_t>(rows.count & 0xFF);
    bytes[3] = static_cast<uint8_t>(rows.count >> 8);
    uint8_t* pixel = bytes + IMAGE_HEADER_SIZE;
    for (int y = 0; y < rows.count; ++y) {
        for (int x = 0; x < columns.count; ++x) {
            *pixel++ = static_cast<uint8_t>(getpixel(columns.first + x, rows.first + y));
        }
    }
}

void putimage(int left, int top, const void* image, int op) {
    const uint8_t* bytes = static_cast<const uint8_t*>(image);
    const int width = bytes[0] | (bytes[1] << 8);
    const int height = bytes[2] | (bytes[3] << 8);
    const uint8_t* pixel = bytes + IMAGE_HEADER_SIZE;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            const int colour = op == PUT_XOR ? getpixel(left + x, top + y) ^ *pixel : *pixel;
            plot(left + x, top + y, colour);
        }
    }
}
