#pragma once

// A picture of the unit square, y up, as the graphic views colour it: the result filled
// (islands yellow, holes light blue over them) and polygons A and B as thin outlines in
// light green and light red, under a title naming the input and the operation.

// Writes the picture into the named file, replacing it only when the whole picture was
// written: 1 written, 0 not.
int writeSvgPicture(const char* name, const char* input, int operation);
