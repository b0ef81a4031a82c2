#pragma once

// The engine never draws or reads keys. Its failure messages go through one hook that
// the front end installs: the hook shows the text where it belongs and waits for one
// whole keystroke. The batch tool writes it to stderr; tests record it.

enum class ReportPlace {
    MessageLine,  // the menu page's message line, white
    TextConsole,  // the text console, white
};

using ReportHook = void (*)(const char* text, ReportPlace place);

void setReportHook(ReportHook hook);
// Passes the message to the installed hook (none installed: nothing is shown).
void reportFailure(const char* text, ReportPlace place);
