#pragma once

// A picture of the pair's unit frame, y up, as the graphic views colour it: the result filled
// (islands yellow, holes light blue) and A and B as thin outlines in light green and light
// red, under a title naming the input and the operation. Each island is one path with its
// holes, filled by the even-odd rule, over its holes drawn light blue, so an island inside a
// hole shows yellow again.

#include "apps/batch/operation_words.h"
#include "apps/batch/pair_solver.h"
#include "formats/shape.h"

// Writes the picture into the named file, replacing it only when the whole picture was
// written: true written, false not (errno says why).
bool writeSvgPicture(const char* name, const char* input, const OperationWord& operation,
                     const ShapePair& pair, const PairAnswer& answer);
