#pragma once

// Finds a named dataset in a "poly.dat": a word equal to the name, case-sensitive.
// Words are runs of ASCII letters and digits; after the first word of the file a word
// begins only with a letter, so numbers in between never count.

#include <cstdio>

constexpr int DATASET_WORD_SIZE = 20;  // 19 characters and the terminator

// 1 when found, with the file positioned just after the character that ended the name;
// 0 when the file ends first.
int findDataset(FILE* file, const char* name);

// The named dataset, positioned as findDataset leaves it: from "poly.dat" of the current
// folder (DATASET_FILE_NAME), else from the installed samples (installed_samples.h); nullptr
// when the name does not begin with DATASET_PREFIX, in any case, or neither file has it.
FILE* openDataset(const char* name);
