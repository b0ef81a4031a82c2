/*
 * Turns file notes and engine runs into debug notes. The engine notes read the globals
 * currentOperation, polygonA, polygonB and resultCount, so these must be set before the calls.
 */
#include "ui/diagnostics.h"

#include "files/file_notes.h"
#include "geometry/workspace.h"
#include "platform/debug_notes.h"

namespace {

void showFileNote(const char* text) {
    debugNote("files", "%s", text);
}

// The display name without the blanks that pad it to 12 characters.
int nameLength(const char* name) {
    int length = 0;
    for (int i = 0; name[i] != '\0'; ++i) {
        // Remembers the end of the last non-blank, so inner blanks count: "A - B" padded to 12
        // gives 5, and a name of blanks gives 0.
        length = name[i] != ' ' ? i + 1 : length;
    }
    return length;
}

}  // namespace

void showFileNotes() {
    setFileNoteHook(showFileNote);
}

void noteEngineCall() {
    const char* name = operationNames[currentOperation];
    debugNote("engine", "%.*s of A (%d vertices) and B (%d vertices)", nameLength(name), name,
              polygonA.count, polygonB.count);
}

void noteEngineOutcome(const Engine& engine) {
    const char* pass = !engine.secondPassRan()   ? "no second pass"
                       : engine.secondPassKept() ? "the second pass's outcome kept"
                                                 : "a second pass ran, the first's outcome kept";
    if (resultCount < 0) {
        debugNote("engine", "failed; %s", pass);
    } else {
        debugNote("engine", "%d result polygon%s; %s", resultCount, resultCount == 1 ? "" : "s",
                  pass);
    }
}
