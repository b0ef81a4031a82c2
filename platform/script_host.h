#pragma once

// The headless back-end: input comes from a replay script, consumed only when the program
// asks for input; screenshots and text dumps are written when the script reaches them.
// A script that runs out ends the program as closing the window would.
//
// Script lines:
//   key NAME...            Enter Esc Backspace Tab Space Up Down Left Right Home End PgUp PgDn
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
// When lines are taken: only when the program needs input that nothing already queued can
// give. Shot and text lines in front of an input line are written at that moment, before it
// is taken, so a shot shows the screen after every key before it has been handled.
//   - A key read or key poll with keys queued takes no line. With the queue empty it takes
//     the next line, except that a key poll leaves a mouse line for the mouse query that
//     follows it in a polling loop, so a click lands where the move before it put the cursor
//     (two key polls in a row take it all the same).
//   - A mouse position query that follows a key request, as in a polling loop, never takes a
//     key line: it sees the mouse unchanged and leaves the line for the key poll. While keys
//     are queued it takes no line at all, since the loop reads them first.
//   - A wait on the mouse alone (position queries with no key request between them, as while
//     a button is held) needs a mouse line that queued keys cannot give, so it takes the lines
//     as they come: key lines are keys typed ahead, handled once the wait is over, and a shot
//     met there shows the screen before them.
//   - The motion query takes no line.
// The end of the script ends the program as closing the window would, at the first request
// that nothing queued can answer, whatever the program waits for; the line reader first sees
// it as the end of its input. A line holds at most MAX_CODES_PER_LINE codes and is taken into
// an empty queue, so no script overflows the key queue; a wait on the mouse alone that meets
// more keys than the queue has room for stops the run there and reports the line.

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/script_parse.h"

// Parses the script and installs the headless back-end with it. On a script it cannot
// read it returns false with *error naming the line ("line 3: unknown key 'Foo'").
bool installScriptHost(const std::string& scriptText, std::string* error);
// The same with the lines of a script already read.
void installScriptLines(std::vector<ScriptLine> lines);

// Makes the next line of a script as the program runs, for the request that needs it; false
// once there are none, which is the end of the script. Tests steer the program with it by
// what it asks for, under the same rule of when lines are taken.
using ScriptLineSource = bool (*)(HostRequest request, ScriptLine* line);

// Installs the headless back-end with a script made by source, with a fresh key queue and
// mouse.
void installScriptSource(ScriptLineSource source);

// After the program has ended: writes the screenshots and text dumps the script asks for
// before its next input line, and returns how many input lines were left unused.
int finishScript();

// What went wrong so far, one text for each screenshot or text dump that could not be
// written and for a run stopped at keys the queue had no room for, each naming its line
// ("line 4: cannot write shots/menu.png"); empty while all is well. The program says them.
const std::vector<std::string>& scriptFailures();
