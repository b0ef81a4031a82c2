#pragma once

// What the file layer did, as one line each, for diagnostics: where a dataset was found, a
// file read or written, and why not. The layer shows nothing itself: a program that wants
// the notes installs a hook (the front end's shows them under VOXTELA_DEBUG=files).

using FileNoteHook = void (*)(const char* text);

// None installed: the notes are not even formatted.
void setFileNoteHook(FileNoteHook hook);

// Passes the formatted note to the hook. Never pass a user's text as format.
void noteFile(const char* format, ...) __attribute__((format(printf, 1, 2)));
