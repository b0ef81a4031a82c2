#pragma once

// The polygon data file: one pair A, B as counts and coordinates, read from a file of its
// own or from a named dataset in "poly.dat", and written back in six lines.

// Results of loadPolygonFile.
constexpr int LOAD_DONE = 1;       // pair, sourceName and sourceTitle replaced
constexpr int LOAD_NOT_FOUND = 0;  // no file could be opened; nothing changed
constexpr int LOAD_INVALID = -1;   // the content is not a valid pair; nothing changed

// Names beginning with this (in any case) are first looked up as a dataset: in
// DATASET_FILE_NAME of the current folder, then in the installed samples
// (installed_samples.h).
constexpr const char* DATASET_PREFIX = "pdat";
constexpr const char* DATASET_FILE_NAME = "poly.dat";

int loadPolygonFile(const char* name);

// 1 when every write reached the file; 0 when it could not be written, in which case a
// file that already had the name is left as it was.
int savePolygonFile(const char* name);
