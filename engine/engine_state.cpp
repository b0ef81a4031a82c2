#include "engine/engine_state.h"

EngineState engineState;

void resetEngineState() {
    for (uint16_t i = 0; i < edgeCount; i++) {
        edgeUsed[i] = 0;
        edgeList[i].cancelled = 0;
    }
    edgeCount = 0;
    clearXIndex(&engineState.storedStarts);
    clearXIndex(&engineState.storedLeftEnds);
    // Nothing is prepared; the vertex-list step prepares both locators afresh.
    engineState.locatorA.edgeCount = 0;
    engineState.locatorB.edgeCount = 0;
    engineState.rules = FIRST_PASS_RULES;
    engineState.unmatchedSharedPiece = 0;
}
