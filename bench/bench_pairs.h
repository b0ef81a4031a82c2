#pragma once

// The fixed pairs every contestant computes: two interlocking brackets, a "Π" for A and a
// "⊐" for B, whose arms cross both legs of the other. Every operation then has several
// loops (four crossing squares, holes in the union, the cut pieces of each difference), so
// pairs of up to 100 vertices stay within the engine's 100 vertices per loop.

#include "geometry/workspace.h"

// A and B with `vertices` vertices each (8 to MAX_VERTICES): the brackets' corners and
// points on their sides, bowed slightly outward so that none is collinear.
void bracketPair(int vertices, Polygon* a, Polygon* b);
