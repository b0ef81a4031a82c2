#pragma once

// Every colour the front end draws in, by the role it plays; the palette's own names come
// with it. The menu's four colours keep the names the menu's description gives them.

#include "platform/palette.h"

// The menu page.
constexpr int normalColor = BLACK;  // box text, and what every drawing routine sets back
constexpr int menuBorderColor = YELLOW;
constexpr int menuFillColor = LIGHT_GREY;
constexpr int highlightColor = RED;
constexpr int TITLE_COLOUR = WHITE;       // "VOXTELA" and "Esc exits."
constexpr int HELP_COLOUR = GREEN;        // the two lines of key help
constexpr int MESSAGE_COLOUR = WHITE;     // notices and failures, on the message line or console
constexpr int PROMPT_COLOUR = YELLOW;     // "Enter filename: "
constexpr int TYPED_TEXT_COLOUR = WHITE;  // what the user types after a prompt
constexpr int CALCULATING_COLOUR = YELLOW;

// The drawing page.
constexpr int BACKGROUND_COLOUR = BLACK;  // the empty fill, and the only eraser of a line
constexpr int POLYGON_A_COLOUR = LIGHT_GREEN;
constexpr int POLYGON_B_COLOUR = LIGHT_RED;
constexpr int ISLAND_COLOUR = YELLOW;
constexpr int HOLE_COLOUR = LIGHT_BLUE;
// By resultIsHole: 0 island, 1 hole.
constexpr int resultColours[2] = {ISLAND_COLOUR, HOLE_COLOUR};
constexpr int CURSOR_COLOUR = WHITE;
// The status bar along the bottom: its fill and outline, and the prompts and labels in it.
constexpr int STATUS_BAR_FILL_COLOUR = LIGHT_GREY;
constexpr int STATUS_BAR_OUTLINE_COLOUR = WHITE;
constexpr int STATUS_TEXT_COLOUR = BLUE;
constexpr int COORDINATES_COLOUR = LIGHT_GREEN;  // the cursor's position, in the status bar
