#pragma once

// The floating-point std::to_chars and std::from_chars that the file formats use, which the
// libc++ of Debian's Emscripten (3.1.6) lacks: the build gives this header to those sources
// (-include) and links charconv_floats.cpp. Shortest round-trip output and the "general"
// format's input, as the standard has them, through the C library's printf and strtod.

#include <charconv>

namespace std {
to_chars_result to_chars(char* first, char* last, double value);
from_chars_result from_chars(const char* first, const char* last, double& value,
                             chars_format format = chars_format::general);
}  // namespace std
