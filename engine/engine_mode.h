#pragma once

// How an engine treats its input.
//
// Program: the interactive program's engine. Polygons of at most MAX_VERTICES vertices, results
// of at most MAX_RESULTS components of at most MAX_VERTICES sides each; its steps measure the
// tolerance as the original steps do, and a second pass on snapped copies where they disagree.
//
// Unbound: for the batch tool and any other caller. No limit on vertices, sides or components;
// from the first pass on, a point is on a segment within EPSILON of it, a ray's crossings are
// counted exactly by the half-open rule, a piece is shared only when the other ring has it, and
// a duplicate point is one on the edge's own stretch.
enum class EngineMode { Program, Unbound };
