#pragma once

// The headless back-end: input comes from a replay script, consumed only when the program
// asks for input; screenshots and text dumps are written when the script reaches them.
// A script that runs out ends the program as closing the window would.
//
// Script lines:
//   key NAME...            Enter Esc Backspace Tab Up Down Left Right Home End PgUp PgDn
//                          Ins Del F1..F10, or one printable character
//   type TEXT              the characters of the rest of the line, verbatim
//   mouse move X Y         pixels of the 640 x 350 screen
//   mouse down left|right
//   mouse up left|right
//   shot FILE.png          the visible screen, 640 x 350 RGB in the palette's colours
//   text FILE.txt          the 80 x 25 text screen as 25 lines
//   # comment, blank lines

#include <string>

// Parses the script and installs the headless back-end with it. On a script it cannot
// read it returns false with *error naming the line ("line 3: unknown key 'Foo'").
bool installScriptHost(const std::string& scriptText, std::string* error);
