#include "ui/commands/engine_report.h"

#include "platform/console.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {
constexpr int failureColour = 15;
}

void showEngineFailure(const char* text, ReportPlace place) {
    if (place == ReportPlace::TextConsole) {
        textcolor(failureColour);
        cputs(text);
    } else {
        showMessage(messageX, messageY, failureColour, text);
    }
    readKey();
}
