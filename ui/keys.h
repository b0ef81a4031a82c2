#pragma once

// Whole keystrokes: readKey and the values of the keys the menu, the line editor and the
// entry commands react to (the character of an ordinary key, the negated scan code of an
// extended one).

#include <cstdint>

// One whole keystroke: its character, or the negated scan code of an extended key.
int16_t readKey();

constexpr int16_t KEY_BACKSPACE = 8;
constexpr int16_t KEY_ENTER = 13;
constexpr int16_t KEY_ESC = 27;
constexpr int16_t KEY_HOME = -71;
constexpr int16_t KEY_UP = -72;
constexpr int16_t KEY_PGUP = -73;
constexpr int16_t KEY_LEFT = -75;
constexpr int16_t KEY_RIGHT = -77;
constexpr int16_t KEY_END = -79;
constexpr int16_t KEY_DOWN = -80;
constexpr int16_t KEY_PGDN = -81;
constexpr int16_t KEY_INS = -82;
constexpr int16_t KEY_DEL = -83;
