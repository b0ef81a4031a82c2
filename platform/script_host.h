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
//   text FILE.txt          the 80 x 25 text screen as 25 lines of UTF-8, trailing blanks
//                          trimmed
//   # comment, blank lines
//
// Each input request of the program (getch, kbhit, a mouse position query, a key of the
// line reader) first writes the shot and text lines in front of it, then takes at most one
// input line; a key already queued is read without taking one. A keyboard poll leaves a
// mouse line for the mouse query that follows it in a polling loop, so a click lands where
// the move before it put the cursor (two keyboard polls in a row take it all the same); the
// motion query takes no line. The end of the script is the end of input to the line reader.

#include <string>

// Parses the script and installs the headless back-end with it. On a script it cannot
// read it returns false with *error naming the line ("line 3: unknown key 'Foo'").
bool installScriptHost(const std::string& scriptText, std::string* error);

// After the program has ended: writes the screenshots and text dumps the script asks for
// before its next input line, and returns how many input lines were left unused.
int finishScript();

// True once a screenshot or text dump could not be written or keys were lost; each such
// failure has been reported on standard error with its line.
bool scriptOutputFailed();
