#pragma once

// What the host shows: the visual page while graphics is on, else the 80 x 25 text screen
// drawn with the 8 x 14 font on the same 640 x 350 pixels.

#include <cstdint>

// Grows with every change to what might be on screen, so a host knows when to present.
extern uint32_t displayVersion;
inline void noteDisplayChange() {
    ++displayVersion;
}

// Fills frame (SCREEN_WIDTH x SCREEN_HEIGHT colour indices). withCursor marks the text
// cursor, which a window shows and a screenshot leaves out.
void composeFrame(uint8_t* frame, bool withCursor);
