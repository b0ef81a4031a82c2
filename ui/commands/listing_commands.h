#pragma once

// The screen listing of the result, paged before a vertex pair would be written on
// row 24 or 25.

// Writes the listing on the text screen (the caller has left graphics) and waits for a
// key after it.
void listResultsOnScreen();

// "More..." at column 70 of the row below the cursor (at the cursor on the last row), a
// key, and a cleared screen to go on at the top.
void pauseForMore();

// The menu's Text Screen and Disk File items.
void textScreenCommand();
void diskFileCommand();
