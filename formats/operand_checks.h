#pragma once

// The checks that an operand can go into the engine at all, with the message that refuses it:
// no ring crosses itself or another (ring_crossings.h), and the rings nest as the parts say
// (ring_nesting.h). Rings, edges and points are named as the input has them: ring N counts the
// operand's rings as read from 1, edge K runs from the ring's vertex K to the next, and
// coordinates are the input's.

#include <string>

#include "formats/prepared_operand.h"
#include "formats/unit_frame.h"

// true when the operand is usable; false with the reason in *fault, as in
// "ring 1 crosses itself: edge 1 (0 0, 1 1) and edge 3 (1 0, 0 1) meet at 0.5 0.5".
bool checkOperand(const PreparedOperand& rings, const UnitFrame& frame, std::string* fault);
