#pragma once

// An operand made ready for the engine: mapped into the unit frame and cleaned; then, for the
// engine's rings, each ring turned to its sense (outer rings counter-clockwise, holes
// clockwise).
//
// The cleaning drops a vertex that repeats the one before it within the engine's tolerance
// (1e-7 in the unit frame), and a closing vertex that repeats the first; then a ring left with
// fewer than 3 vertices or no area (all its vertices within the tolerance of one line), and with an
// outer ring the holes in it. What it dropped is said in notes, each line ready for standard error.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/shape.h"
#include "formats/unit_frame.h"

struct PreparedRing {
    RingPoints vertices;
    bool hole;
    int outer;                     // a hole's outer ring, as an index into the operand; -1
    int number;                    // the ring's place in the operand as read, from 1
    const RingPoints* read;        // the ring as read, in the input's coordinates
    std::vector<uint32_t> source;  // each vertex's index in the ring as read
};

using PreparedOperand = std::vector<PreparedRing>;

struct CleaningNotes {
    std::vector<std::string> dropped;   // vertices dropped: said under --verbose
    std::vector<std::string> warnings;  // rings dropped: always said
};

// The operand named name ("A" or "B"); shape must outlive the result, which points into it.
// Rings keep the sense they were read in.
PreparedOperand prepareOperand(const Shape& shape, const UnitFrame& frame, const char* name,
                               CleaningNotes* notes);

void turnRingsToTheirSense(PreparedOperand* rings);
