#pragma once

// The whole platform as at program start: no host installed, the screen, the text console,
// the mouse, the window's scene, the key queue and the diagnostics each by its own reset.
void resetPlatform();
