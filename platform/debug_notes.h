#pragma once

// Diagnostics on standard error, off by default. VOXTELA_DEBUG names the categories to
// show, separated by commas (VOXTELA_DEBUG=host,files); "all" shows every one:
//   host    the window back-end: the video driver, the window, the library's own messages
//   engine  each call of the engine: the operation, its outcome, whether a second pass ran
//   files   the data files: where a dataset was found, files read and written, and why not
// Each note is one line that begins with its category in brackets: "[files] ...".

// Reads VOXTELA_DEBUG again, as at program start; a category it does not know is named in
// a note of its own.
void resetDebugNotes();

// True when notes of the category are shown, so that a caller need not gather them else.
bool debugShown(const char* category);

// Writes a note of the category when it is shown. Never pass a user's text as format.
void debugNote(const char* category, const char* format, ...) __attribute__((format(printf, 2, 3)));
