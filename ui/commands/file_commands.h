#pragma once

// The file name typed at the menu's prompt, shared by File, Write Polys and Disk File.

// The prompt's field holds 58 characters; the terminator follows.
constexpr int FILE_NAME_INPUT_SIZE = 59;
extern char fileNameInput[FILE_NAME_INPUT_SIZE];

// The name empty, as at program start.
void resetFileNameInput();

// Prompts "Enter filename: " on the message line, reads the name into fileNameInput
// (empty after Esc) and clears the line again.
void readFileName();

// The menu's File and Write Polys items.
void fileCommand();
void writePolysCommand();
