#pragma once

// A pair's answer in each of the tool's output formats, as text.
//   listing:  the program's Disk File listing of the components in the engine's order
//   JSON:     {"operation": "union", "input": "pdat1", "components": [{"hole": false,
//              "vertices": [[x, y], ...]}, ...]}
//   GeoJSON:  {"type": "Feature", "properties": {"operation": ..., "input": ...},
//              "geometry": {"type": "MultiPolygon", ...}}, holes under their islands
//   WKT:      MULTIPOLYGON (...)
// Numbers take the shortest form that reads back to the same double, except in the listing,
// which keeps the program's four decimals.

#include <string>

#include "apps/batch/operation_words.h"
#include "apps/batch/pair_solver.h"

struct AnswerNames {
    const OperationWord* operation;
    const char* input;    // as the command line names it
    const char* heading;  // the listing heading's name (the program's sourceName)
};

std::string listingText(const PairAnswer& answer, const AnswerNames& names);
bool writeListingFileOf(const char* file, const PairAnswer& answer, const AnswerNames& names);
// JSON, GeoJSON and WKT end with a line end.
std::string jsonText(const PairAnswer& answer, const AnswerNames& names);
std::string geoJsonFeatureText(const PairAnswer& answer, const AnswerNames& names);
std::string wktText(const PairAnswer& answer);
