/*
 * Maps an engine outcome to a text and a place, then shows it there and waits for a key. The
 * message stays on the message line afterwards, so the caller clears it.
 */
#include "ui/commands/engine_report.h"

#include "platform/console.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"

FailureReport failureReport(Outcome outcome) {
    switch (outcome) {
        case Outcome::PointNotPlaced:
            return {"internal error - cannot continue", ReportPlace::TextConsole};
        case Outcome::LoopNotClosed:
        case Outcome::ResultInvalid:
            return {"Computation failed - press any key to continue", ReportPlace::MessageLine};
        case Outcome::TooManySides:
            return {"Too many sides in one component. Press any key to continue",
                    ReportPlace::MessageLine};
        case Outcome::TooManyComponents:
            return {"Too many components in result. Press any key to continue",
                    ReportPlace::MessageLine};
        default:
            // A null text is the sign that there is nothing to report; showEngineFailure then
            // returns without waiting for a key, and the place is not looked at.
            return {nullptr, ReportPlace::MessageLine};
    }
}

void showEngineFailure(Outcome outcome) {
    const FailureReport report = failureReport(outcome);
    if (report.text == nullptr) {
        return;
    }
    if (report.place == ReportPlace::TextConsole) {
        textcolor(MESSAGE_COLOUR);
        cputs(report.text);
    } else {
        showMessage(messageX, messageY, MESSAGE_COLOUR, report.text);
    }
    readKey();
}
