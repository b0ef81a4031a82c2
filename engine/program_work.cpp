#include "engine/program_work.h"

void startPass(ProgramWork* work, PassRules rules) {
    work->edges.clear();
    clearXIndex(&work->edgeStarts);
    clearXIndex(&work->edgeLeftEnds);
    // Nothing is prepared; the vertex-list step prepares both locators afresh.
    work->locatorA.edgeCount = 0;
    work->locatorB.edgeCount = 0;
    work->rules = rules;
    work->unmatchedSharedPiece = false;
    work->failure = Outcome::Result;
}

int failPass(ProgramWork* work, Outcome outcome) {
    work->failure = outcome;
    return -1;
}
