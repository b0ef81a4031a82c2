#pragma once

// Watches every file the program creates, replaces or removes. The program changes files
// only through fopen, mkstemp, rename and unlink; the test program's link sends those
// calls through here, and while a folder is watched each one that succeeded is checked to
// lie directly in it.

#include <string>
#include <vector>

void watchFileChanges(const std::string& folder);
void stopWatchingFileChanges();
// The paths changed outside the watched folder since watching began.
const std::vector<std::string>& filesChangedOutside();
// Temporary files made with mkstemp since watching began and neither renamed nor removed.
std::vector<std::string> temporariesLeftBehind();
