/*
 * Runs the operation of the selected menu item on the pair, reports a failure or an empty result,
 * and moves the highlight to a likely next item. Refusals return before the engine is called.
 */
#include "ui/commands/operation_command.h"

#include "engine/engine.h"
#include "engine/operation_input.h"
#include "engine/program_operation.h"
#include "geometry/workspace.h"
#include "ui/colours.h"
#include "ui/commands/engine_report.h"
#include "ui/commands/refusals.h"
#include "ui/diagnostics.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_wait.h"
#include "ui/screen.h"

namespace {

// The program's engine, kept for the whole run so that its storage is reused.
Engine& programEngine() {
    static Engine engine(EngineMode::Program);
    return engine;
}

}  // namespace

void operationCommand() {
    // Set before the checks, so a refused operation still becomes the current one. The selection
    // must not move before this line reads it.
    currentOperation = static_cast<int16_t>(selectedItem - ITEM_INTERSECTION);
    if (!requirePolygons()) {
        return;
    }
    if (polygonUsable(polygonA) != INPUT_USABLE || polygonUsable(polygonB) != INPUT_USABLE) {
        showMessageAndWait("Only simple polygons can be used. Press any key to continue.");
        moveHighlight(ITEM_SCREEN);
        return;
    }
    const char* name = operationNames[currentOperation];
    drawTextf(messageX, messageY, CALCULATING_COLOUR, "Calculating %s ", name);
    noteEngineCall();
    const Outcome outcome = runProgramOperation(programEngine(), currentOperation);
    noteEngineOutcome(programEngine());
    showEngineFailure(outcome);
    // Zero means an empty result; a negative count marks a failure, which showEngineFailure has
    // already reported.
    if (resultCount == 0) {
        clearMessage(messageX, messageY);
        drawTextf(messageX, messageY, MESSAGE_COLOUR, "%s not found. Press any key to continue",
                  name);
        readKey();
    }
    clearMessage(messageX, messageY);
    moveHighlight(resultCount > 0 ? ITEM_GRAPHICS_SCREEN : ITEM_VIEW_POLYS);
}
