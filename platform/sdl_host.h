#pragma once

// The window back-end: the screen in a resizable SDL window of 4:3 shape, keyboard and mouse
// from it. Without a display (SDL's offscreen and dummy drivers count as none) it does not
// open, and detectgraph finds no adapter.
void installSdlHost();

// Why the window did not open, for a line after the program's own message; empty when it
// opened.
const char* sdlHostProblem();
