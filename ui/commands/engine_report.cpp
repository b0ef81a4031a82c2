/*
 * Puts a failure text on the console or the message line, as place says, and holds it until a key.
 */
#include "ui/commands/engine_report.h"

#include "platform/console.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"

void showEngineFailure(const char* text, ReportPlace place) {
    if (place == ReportPlace::TextConsole) {
        textcolor(MESSAGE_COLOUR);
        cputs(text);
    } else {
        showMessage(messageX, messageY, MESSAGE_COLOUR, text);
    }
    readKey();
}
