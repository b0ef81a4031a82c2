#pragma once

// Writes what the arguments ask for of one pair's answer: the picture and the listing file
// first, so that standard output says nothing when a file could not be written, then the
// listing, JSON, GeoJSON or WKT on standard output. Standard output ends with a line end;
// a listing file keeps the program's bytes, which end with the last vertex pair.

#include "apps/batch/arguments.h"
#include "apps/batch/pair_solver.h"
#include "apps/batch/result_text.h"

// true when everything was written; false after saying why on standard error.
bool writeAnswer(const BatchArguments& arguments, const ShapePair& pair, const PairAnswer& answer,
                 const AnswerNames& names);

// The exit status of an answer once written; an empty result says so on standard error.
int answerStatus(const PairAnswer& answer, const OperationWord& operation);
