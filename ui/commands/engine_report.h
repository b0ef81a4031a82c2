#pragma once

// How the front end shows the engine's failures: on the menu page's message line or on the
// text console, in white, followed by one whole keystroke.

#include "engine/report.h"

void showEngineFailure(const char* text, ReportPlace place);
