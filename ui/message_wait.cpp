/*
 * Shows a notice, blocks for one discarded keystroke, then clears the line.
 */
#include "ui/message_wait.h"

#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"

void showMessageAndWait(const char* text) {
    showMessage(messageX, messageY, MESSAGE_COLOUR, text);
    readKey();
    clearMessage(messageX, messageY);
}
