#pragma once

// A picture of the pair's unit frame, y up, as the graphic views colour it: the result filled
// (islands yellow, holes light blue) and A and B as thin outlines in light green and light
// red, under a title naming the input and the operation. Each island is one path with its
// holes, filled by the even-odd rule, over its holes drawn light blue, so an island inside a
// hole shows yellow again.

#include "apps/batch/operation_words.h"
#include "formats/shape.h"
#include "formats/unit_frame.h"

// The pair, and the result's islands with their holes (none when there is no result), in the
// input's coordinates, drawn in the unit frame `frame`.
struct SvgContent {
    const ShapePair& pair;
    const Shape& islands;
    const UnitFrame& frame;
};

// Writes the picture into the named file, replacing it only when the whole picture was
// written: true written, false not (errno says why).
bool writeSvgPicture(const char* name, const char* input, const OperationWord& operation,
                     const SvgContent& content);
