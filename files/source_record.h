#pragma once

// The record of where the current pair came from: sourceName and sourceTitle.

#include "geometry/workspace.h"

constexpr int SOURCE_TITLE_WIDTH = SOURCE_TITLE_SIZE - 1;

// Fills title with the base name of name (what follows its last backslash, colon or
// slash), right-aligned in 12 characters and padded with blanks; a longer base name
// keeps its last 12 characters.
void buildSourceTitle(const char* name, char title[SOURCE_TITLE_SIZE]);

// Stores name (at most 58 characters of it) as sourceName and its title as sourceTitle.
void recordSource(const char* name);

// A letter a to z in upper case, any other byte as it is: names are shown in upper case as
// the program always showed them, whatever the locale.
char upperCase(char c);
