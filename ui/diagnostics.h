#pragma once

// The program's diagnostics (platform/debug_notes.h): the file layer's notes under "files",
// and each call of the engine under "engine".

#include "engine/engine.h"

// Installs the file layer's note hook; runProgram does it at the start of every run.
void showFileNotes();

// Around the engine's call: the operation and the pair before, the outcome and whether
// the pair was computed a second time after.
void noteEngineCall();
void noteEngineOutcome(const Engine& engine);
