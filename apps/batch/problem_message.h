#pragma once

#include <string>

// One-line reasons on standard error, each beginning with the tool's name. Text that the
// user typed is printed as it is, except for control characters, which would break the
// line apart; they show as '?'.

// "voxtela-batch: " before, then name, then after, then the line end.
void printProblem(const char* before, const char* name, const char* after);

// "voxtela-batch: INPUT: text": a line about an input, where the text may quote it too.
void printInputProblem(const char* input, const std::string& text);

// "voxtela-batch: text": why the engine gave no result.
void printEngineFailure(const char* text);
