#pragma once

// A result's loops, which the engine lists one after another each marked island or hole, as
// the parts of a MultiPolygon: every hole under the smallest island that contains it, islands
// counter-clockwise and holes clockwise (the right-hand rule of RFC 7946), in the input's
// coordinates.

#include <span>

#include "formats/shape.h"
#include "formats/unit_frame.h"

struct ResultLoop {
    std::span<const Point> vertices;  // in the unit frame
    bool hole;
};

Shape islandsOfLoops(std::span<const ResultLoop> loops, const UnitFrame& frame);
