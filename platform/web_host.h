#pragma once

// The page back-end, for the program compiled to WebAssembly: the screen on the page's
// canvas, keys from the page, the mouse from the canvas. The program's waits suspend it
// (ASYNCIFY) until the page has an event for it or the wait's time is up, so the page
// stays responsive and uses no processor time while the program waits.
//
// The page cannot move the user's pointer: a request to place the mouse changes where the
// program thinks it is, and the cursor follows the real pointer from its next move.
//
// For the page and its tests the back-end keeps Module.voxtelaStatus up to date:
// { waits, lastInputWait, settled }. waits counts the times the program has been
// suspended; lastInputWait is the one during which input last arrived; settled is true
// while the program waits with every key taken and the canvas showing the current picture.
// Each time the program is suspended the back-end calls Module.onProgramWaiting(status) if
// the page has one.

// canvasSelector: the CSS selector of a 640 x 350 canvas on the page.
void installWebHost(const char* canvasSelector);
