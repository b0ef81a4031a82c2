#pragma once

// The screen written to files: the visible picture as a PNG, the text screen as text.

// 640 x 350 RGB in the palette's exact colours; false when the file cannot be written.
bool writeScreenPng(const char* path);
// 25 lines, each the row's characters in UTF-8 with its trailing blanks trimmed, each
// ended by a line feed; false when the file cannot be written.
bool writeTextScreenFile(const char* path);
