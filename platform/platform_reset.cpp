/*
 * Resets the host first, so that an open back-end is closed before the input state it feeds is
 * cleared.
 */
#include "platform/platform_reset.h"

#include "platform/console_screen.h"
#include "platform/debug_notes.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/scene.h"

void resetPlatform() {
    resetHost();
    resetGraphics();
    resetTextScreen();
    resetMouse();
    resetScene();
    clearKeyQueue();
    resetDebugNotes();
}
