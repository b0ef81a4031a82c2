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
ReportHook installedReportHook();
// Passes the message to the installed hook (none installed: nothing is shown), or keeps it
// while reports are held.
void reportFailure(const char* text, ReportPlace place);

// A report kept back; text is nullptr when there was none.
struct HeldReport {
    const char* text;
    ReportPlace place;
};

// From now on the first report is kept instead of shown, so that the driver, which may
// compute a pair twice, shows at most one report per operation.
void holdReports();
// Ends the holding and hands over what was kept, without showing it.
HeldReport releaseHeldReport();

// No hook and nothing held, as at program start.
void resetReports();
