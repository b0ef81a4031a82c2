#pragma once

// Whole keystrokes: readKey and the values of the keys the menu, the line editor and the
// entry commands react to (the character of an ordinary key, the negated scan code of an
// extended one).

#include <cstdint>

#include "platform/key_codes.h"

// One whole keystroke: its character, or the negated scan code of an extended key.
int16_t readKey();

constexpr int16_t KEY_BACKSPACE = KEY_CODE_BACKSPACE;
constexpr int16_t KEY_ENTER = KEY_CODE_ENTER;
constexpr int16_t KEY_ESC = KEY_CODE_ESC;
constexpr int16_t KEY_F1 = -SCAN_F1;
constexpr int16_t KEY_HOME = -SCAN_HOME;
constexpr int16_t KEY_UP = -SCAN_UP;
constexpr int16_t KEY_PGUP = -SCAN_PGUP;
constexpr int16_t KEY_LEFT = -SCAN_LEFT;
constexpr int16_t KEY_RIGHT = -SCAN_RIGHT;
constexpr int16_t KEY_END = -SCAN_END;
constexpr int16_t KEY_DOWN = -SCAN_DOWN;
constexpr int16_t KEY_PGDN = -SCAN_PGDN;
constexpr int16_t KEY_INS = -SCAN_INS;
constexpr int16_t KEY_DEL = -SCAN_DEL;
