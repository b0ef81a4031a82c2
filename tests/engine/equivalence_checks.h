#pragma once

// Assertions shared by the tests that replay the engine's steps with the plain references.

#include "reference_steps.h"

// The workspace's edge list equals the reference's, edge by edge and flag by flag; withUse
// also compares the used flags.
void expectSameEdges(const ReferenceEdges& expected, bool withUse);
