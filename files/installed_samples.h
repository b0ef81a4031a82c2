#pragma once

// The sample datasets installed with the programs: PREFIX/share/voxtela/poly.dat beside
// PREFIX/bin/voxtela. A dataset name is looked up there when "poly.dat" of the current
// folder does not have it, so that a program started from the desktop's menu, in the home
// folder, finds the samples all the same.

#include <string>

// The installed samples of a program at programPath (a path to its file): the file the
// installation puts there, whether or not it exists.
std::string installedSamplesOf(const std::string& programPath);

// The installed samples of the running program; empty where the system cannot tell the
// program's file (the web page). Tests may point it elsewhere.
const std::string& installedSamples();
void setInstalledSamples(const std::string& path);

// The running program's own again, as at program start.
void resetInstalledSamples();
