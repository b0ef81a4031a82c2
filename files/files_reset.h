#pragma once

// The file layer as at program start: no note hook, and the installed samples of the
// running program.
void resetFiles();
