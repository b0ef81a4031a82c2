#pragma once

// A host back-end that answers every input request of the program with one random event
// from a seeded stream: a key (menu hot keys, arrows, Enter, Esc, digits, letters, other
// extended keys, now and then a whole typed phrase such as a dataset name), a pointer move
// or a button change. After the given number of events it steers the program home: Esc
// whenever the menu waits, and keys that leave a command (Esc, Enter, a right click)
// otherwise, until it gives up and closes. The stream goes on across runs of the program.

#include <cstdint>
#include <string>

// Installs the host with a fresh key queue and mouse and a stream of `events` events.
void installMonkeyHost(uint32_t seed, int events);
// Tells the host that the menu is waiting for its next key, so that Esc then would end
// the program; the host sends Esc there only once the stream is spent.
void monkeyAtMenu();

int monkeyEventsSent();
// True once the host closed because the program did not come home in time.
bool monkeyGaveUp();
// The last few events sent, oldest first, "(menu)" marking where the menu asked, so that a
// failure can be replayed by hand.
std::string monkeyRecentEvents();
