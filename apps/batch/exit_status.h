#pragma once

// The exit statuses of voxtela-batch, for scripts to branch on.

constexpr int EXIT_RESULT = 0;          // at least one result polygon
constexpr int EXIT_EMPTY_RESULT = 1;    // the operation yields no polygon
constexpr int EXIT_UNUSABLE_INPUT = 2;  // bad arguments, or an input or output that cannot be used
constexpr int EXIT_ENGINE_FAILED = 3;   // the engine gave up, with its message
constexpr int EXIT_SOME_LINES_FAILED = 4;  // a stream's lines that got an error instead of a result
