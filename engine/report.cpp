#include "engine/report.h"

static ReportHook installedHook = nullptr;
static int holding = 0;
static HeldReport held = {nullptr, ReportPlace::MessageLine};

void setReportHook(ReportHook hook) {
    installedHook = hook;
}

void reportFailure(const char* text, ReportPlace place) {
    if (holding) {
        if (held.text == nullptr) {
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
