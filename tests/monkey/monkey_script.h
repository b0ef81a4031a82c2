#pragma once

// A replay script made while the program runs, one random line each time the headless
// back-end needs one, from a seeded stream: a key (menu hot keys, arrows, Enter, Esc, digits,
// letters, other extended keys, now and then a whole phrase such as a dataset name, typed one
// key per line as people type), a pointer move or a button change. The back-end's rule of
// when lines are taken decides who gets each. After the given number of events the stream
// steers the program home: Esc whenever the menu waits, and keys that leave a command (Esc,
// the end of input, a right click) otherwise, until it gives up and the script ends. The
// stream goes on across runs of the program.

#include <cstdint>
#include <string>

// Installs the headless back-end with a fresh key queue and mouse and a stream of `events`
// events.
void installMonkeyScript(uint32_t seed, int events);
// Tells the stream that the menu is waiting for its next key, so that Esc then would end
// the program; the stream sends Esc there only once it is spent.
void monkeyAtMenu();

int monkeyEventsSent();
// How many lines were asked for while queued keys could still answer the request.
int monkeyLinesAskedTooSoon();
// True once the script ended because the program did not come home in time.
bool monkeyGaveUp();
// The last few events sent, oldest first, "(menu)" marking where the menu asked, so that a
// failure can be replayed by hand.
std::string monkeyRecentEvents();
