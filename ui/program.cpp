#include "ui/program.h"

#include "ui/menu.h"
#include "ui/platform/graphics.h"
#include "ui/platform/host.h"
#include "ui/screen.h"

int runProgram() {
    // The host ends the run by throwing HostClosed from whatever input call is waiting
    // when its window closes or its script runs out; that is a normal end, not a failure.
    try {
        if (!setupGraphics()) {
            return 1;
        }
        runMenu();
        restorecrtmode();
        return 0;
    } catch (const HostClosed&) {
        return 0;
    }
}
