#pragma once

// Copies of the operands whose nearly touching features are made to touch, for the unbound
// mode's second pass: a vertex within VERTEX_SNAP_DISTANCE (times widening) of a vertex of the
// other operand moves onto it, otherwise one within SIDE_SNAP_DISTANCE of a side onto its foot
// there (or onto the side's end, when the foot is that close to it); B onto A, then A onto B,
// each vertex once at most. The candidates come from a sweep and a grid, so the cost stays
// near-linear.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/engine_work.h"

void snapOperands(OperandWork* a, OperandWork* b, double widening,
                  std::vector<std::pair<uint32_t, uint32_t>>* pairs);
