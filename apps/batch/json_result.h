#pragma once

// The last result as one JSON object on one line:
//   {"operation": "union", "input": "pdat1", "components": [{"hole": false,
//    "vertices": [[x, y], ...]}, ...]}
// Components and vertices stand in result order, every coordinate with 17 significant
// digits so that it reads back to the same double. With no result the list is empty.

#include <cstdio>

void writeJsonResult(FILE* out, const char* operationWord, const char* input);
