#pragma once

// The interactive program on whatever host back-end is installed: sets up the screen,
// runs the menu until Esc or until the host closes, and returns the exit status.
int runProgram();
