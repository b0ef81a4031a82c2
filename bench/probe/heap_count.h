#pragma once

// The bytes a process holds through operator new, counted by replacing the global operator
// new and delete: every C++ library in the process allocates through them, so a probe that
// runs one library sees that library's working storage alone. Single-threaded use only.

#include <cstddef>

size_t heapInUse();
// The most held at once since the last restart.
size_t heapPeak();
void restartHeapPeak();
