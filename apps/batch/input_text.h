#pragma once

// Where an input comes from: a file, "-" for standard input, or a dataset of poly.dat in the
// current folder, found as the program's File command finds it (names beginning with "pdat",
// in any case, are looked up there first).

#include <cstdio>
#include <string>

// The open input, positioned at its pair; false with the reason in *problem ("file not
// found", "is a directory", "cannot read: " and the system's reason).
bool openInput(const char* name, bool datasetsToo, FILE** file, std::string* problem);

// The whole text of the input from there on.
bool readInputText(const char* name, bool datasetsToo, std::string* text, std::string* problem);
