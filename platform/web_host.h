#pragma once

// The page back-end, for the program compiled to WebAssembly: the screen as a picture the
// page shows on its canvas, keys from the canvas while it has the focus, the mouse from the
// canvas. The program's waits suspend it (ASYNCIFY) until the page has an event for it or
// the wait's time is up, so the page stays responsive and uses no processor time while the
// program waits; a wait that a queued key already answers does not yield at all.
//
// The page cannot move the user's pointer: a request to place the mouse changes where the
// program thinks it is, and the cursor follows the real pointer from its next move.
//
// What the back-end keeps on the page's Module object:
// - voxtelaPicture: a 640 x 350 canvas, not in the document, holding the screen as last
//   presented; Module.onPicture(canvas) is called after each frame, for the page to show it.
// - voxtelaStatus: { waits, lastInputWait, settled, keysTyped, keysHandled }. waits counts
//   the times the program has been suspended; lastInputWait is the one during which input
//   last arrived; settled is true while the program waits with every key taken and the
//   picture current; keysTyped counts the key codes the page has queued, keysHandled those
//   of them the program had taken when it was last suspended. Each time the program is
//   suspended Module.onProgramWaiting(status) is called, if the page has one; input it
//   gives the program then ends that wait at once.
// - voxtelaDetach(): removes every event listener the back-end added, for a page that
//   starts the program again after it ended or stopped on an error.
// The tab's title follows the window's title, and the pointer is hidden over the canvas
// only where the program draws a cursor of its own.

// canvasSelector: the CSS selector of the canvas the page shows the screen on; its keys,
// and the mouse over it, are the program's.
void installWebHost(const char* canvasSelector);

// The page's own controls (on-screen keys, a text field, touch) call these.
extern "C" {
// A key by its DOM KeyboardEvent.key name, without modifiers: "ArrowUp", "Enter", "Insert",
// or the one character it types. 1 when the program takes it.
int webKeyPressed(const char* key);
// The pointer at (x, y) in CSS pixels of the canvas as shown.
void webPointerAt(double x, double y);
// A button by its DOM MouseEvent.button number (0 main, 2 secondary) pressed or released.
void webButton(int button, int down);
// The window's place for the picture in an area of width x height device pixels, so that
// the page scales it by the same rule: seven ints, x, y, width, height, the whole factors
// scaleX and scaleY, and 1 when a smooth last step follows them.
const int* webFitPicture(int width, int height);
}
