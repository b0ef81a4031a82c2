#pragma once

// Polygon entry on the text screen: a vertex count, then all coordinates on one line,
// for A and then B.

// Reads A and then B into the workspace: 1 when both were read, 0 when the user gave an
// empty line (or Esc, or the input ended) at a count prompt.
int readPolygonsFromKeyboard();
