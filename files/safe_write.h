#pragma once

// Writes a file so that it is either replaced whole or not at all: the content goes to a
// temporary file in the same folder, which is renamed over the target only when every
// write, the flush to disk and the close succeeded. On any failure the temporary file is
// removed and an existing file of that name is left untouched.

#include <cstdio>

// Writes the content into the open file; returns 1, or 0 to abandon the write.
using ContentWriter = int (*)(FILE* file, const void* context);

// 1 when the file now holds the content; 0 otherwise (empty name, missing or unwritable
// folder, a target that is a folder or not writable, a failed write), with errno saying why.
int safeWriteFile(const char* name, ContentWriter writeContent, const void* context);
