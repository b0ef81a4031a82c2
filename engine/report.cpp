#include "engine/report.h"

static ReportHook installedHook = nullptr;

void setReportHook(ReportHook hook) {
    installedHook = hook;
}

void reportFailure(const char* text, ReportPlace place) {
    if (installedHook != nullptr) {
        installedHook(text, place);
    }
}
