#pragma once

// How the program says that the engine failed: each failure in the program's own words at
// its own place, the text console or the menu page's message line, in white, followed by
// one whole keystroke.

#include "engine/outcome.h"

enum class ReportPlace {
    MessageLine,  // the menu page's message line
    TextConsole,  // the text console
};

struct FailureReport {
    const char* text;
    ReportPlace place;
};

// The program's words for a failed run's outcome; text is nullptr for Result and Empty,
// which are no failures.
FailureReport failureReport(Outcome outcome);

// Shows the failure and waits for one keystroke; nothing for Result and Empty.
void showEngineFailure(Outcome outcome);
