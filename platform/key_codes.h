#pragma once

// The DOS codes of a keystroke as getch gives them: an ordinary key is its character, an
// extended key is 0 and then its scan code.

constexpr int KEY_CODE_BACKSPACE = 8;
constexpr int KEY_CODE_TAB = 9;
constexpr int KEY_CODE_ENTER = 13;
constexpr int KEY_CODE_ESC = 27;
// Either ends the input of the line reader.
constexpr int KEY_CODE_END_OF_INPUT = 4;  // Ctrl+D
constexpr int KEY_CODE_CTRL_Z = 26;

constexpr int SCAN_F1 = 59;  // F1..F10 are 59..68
constexpr int SCAN_HOME = 71;
constexpr int SCAN_UP = 72;
constexpr int SCAN_PGUP = 73;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_END = 79;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_PGDN = 81;
constexpr int SCAN_INS = 82;
constexpr int SCAN_DEL = 83;
