#pragma once

// Assertions shared by the tests that replay the engine's steps with the plain references.

#include "engine/program_work.h"
#include "reference_steps.h"

// The work's edge list equals the reference's, edge by edge and flag by flag; withUse also
// compares the used flags.
void expectSameEdges(const ProgramWork& work, const ReferenceEdges& expected, bool withUse);
