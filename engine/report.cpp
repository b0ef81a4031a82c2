/*
 * Routes each failure message to the installed hook or, while holding, into a single slot that the
 * releasing caller gets back.
 */
#include "engine/report.h"

namespace {

ReportHook installedHook = nullptr;
int holding = 0;
HeldReport held = {nullptr, ReportPlace::MessageLine};

}  // namespace

void setReportHook(ReportHook hook) {
    installedHook = hook;
}

ReportHook installedReportHook() {
    return installedHook;
}

void reportFailure(const char* text, ReportPlace place) {
    if (holding) {
        if (held.text == nullptr) {
            // Only the pointer is kept, so the text must stay valid until the released report is
            // used.
            held = {text, place};
        }
        return;
    }
    if (installedHook != nullptr) {
        installedHook(text, place);
    }
}

void holdReports() {
    holding = 1;
    held = {nullptr, ReportPlace::MessageLine};
}

HeldReport releaseHeldReport() {
    holding = 0;
    return held;
}

void resetReports() {
    installedHook = nullptr;
    holding = 0;
    held = {nullptr, ReportPlace::MessageLine};
}
