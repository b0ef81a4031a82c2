#pragma once

// One line of a stream and its answer line. A line is NDJSON, {"id": ..., "a": geometry,
// "b": geometry}, or WKT: two geometries separated by a tab, with an id before them as a
// third field of its own or, without one, the line's number. The answer is one line:
//   NDJSON: {"id": ID, "result": MultiPolygon} or {"id": ID, "error": "why"}, with
//           "warnings": [...] after the result when rings were dropped
//   WKT:    ID <tab> MULTIPOLYGON (...)  or  ID <tab> error: why
// A line is never the end of the stream: whatever it holds, it gets its answer.

#include <string>
#include <string_view>

#include "apps/batch/operation_words.h"
#include "apps/batch/pair_solver.h"
#include "formats/geojson_reader.h"

enum class StreamFormat { GeoJson, Wkt };

// The format of a line, told from its first character as a file's is.
StreamFormat lineFormat(std::string_view line);

// What one worker thread keeps from line to line: its reader's buffers and its engine.
struct LineWorker {
    GeoJsonReader reader;
    PairSolver solver{AnswerForms::IslandsOnly};
};

struct LineAnswer {
    PairAnswer::Kind kind;
    CleaningNotes notes;  // for --verbose, said by the writer in line order
};

// Appends the line's answer, its line end included, to *text.
void answerLine(std::string_view line, size_t lineNumber, const OperationWord& operation,
                StreamFormat output, LineWorker* worker, std::string* text, LineAnswer* answer);
