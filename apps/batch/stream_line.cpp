/*
 * Takes one line from text to answer: its format picks the reader, the solver runs if the reading
 * succeeded, and the outcome is appended as one line in the stream's output format. A line that
 * cannot be read skips the solver and carries its problem to the same writing step, so both paths
 * end alike. The worker's reader and solver are reused from call to call.
 */
#include "apps/batch/stream_line.h"

#include "formats/input_kind.h"
#include "formats/shape_writers.h"
#include "formats/wkt_reader.h"

namespace {

// The WKT line's id and pair: "A<tab>B" or "ID<tab>A<tab>B".
bool readWktLine(std::string_view line, size_t lineNumber, std::string* id, ShapePair* pair,
                 std::string* problem) {
    std::string_view fields[4];
    int count = 0;
    // Splitting stops at the fourth field, which is enough to refuse the line. "7<tab>A<tab>B"
    // gives a count of 3, with A at count - 2 and B at count - 1.
    for (size_t start = 0; count < 4;) {
        const size_t tab = line.find('\t', start);
        fields[count++] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    *id = std::to_string(lineNumber);
    // The line number is already in place as the id, so a line refused for its field count is
    // still answered under it.
    if (count == 3) {
        *id = std::string(fields[0]);
    } else if (count != 2) {
        *problem = "a WKT line holds two geometries separated by a tab, and may start with an id";
        return false;
    }
    const std::string_view a = fields[count - 2];
    const std::string_view b = fields[count - 1];
    // B is not read when A fails, so the problem reported is that of A.
    return readWktShape(a, &pair->a, problem) && readWktShape(b, &pair->b, problem);
}

// An id from a WKT line written into JSON: digits as a number, any other id as a string.
std::string jsonId(const std::string& id, bool fromJson) {
    // An empty id does not count as digits and is written as an empty JSON string.
    const bool digits = !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
    if (fromJson || digits) {
        return id;
    }
    std::string text;
    appendJsonString(&text, id);
    return text;
}

void appendAnswerLine(const std::string& id, const PairAnswer& pair, StreamFormat output,
                      std::string* text) {
    // Any kind besides these two is written as an error with its problem text.
    const bool answered =
        pair.kind == PairAnswer::Kind::Result || pair.kind == PairAnswer::Kind::Empty;
    // WKT output has no place for warnings; they reach the caller only through the notes.
    if (output == StreamFormat::Wkt) {
        *text += id + "\t";
        if (answered) {
            appendWktMultiPolygon(text, pair.islands);
        } else {
            *text += "error: " + pair.problem;
        }
        *text += '\n';
        return;
    }
    *text += "{\"id\": " + id;
    if (answered) {
        *text += ", \"result\": ";
        appendGeoJsonMultiPolygon(text, pair.islands);
        if (!pair.notes.warnings.empty()) {
            *text += ", \"warnings\": [";
            for (size_t i = 0; i < pair.notes.warnings.size(); ++i) {
                *text += i == 0 ? "" : ", ";
                appendJsonString(text, pair.notes.warnings[i]);
            }
            *text += ']';
        }
    } else {
        *text += ", \"error\": ";
        appendJsonString(text, pair.problem);
    }
    *text += "}\n";
}

}  // namespace

StreamFormat lineFormat(std::string_view line) {
    // Whatever is not detected as GeoJSON goes to the WKT reader, which then gives the reason if
    // it is not WKT either.
    return detectInputKind(line) == InputKind::GeoJson ? StreamFormat::GeoJson : StreamFormat::Wkt;
}

void answerLine(std::string_view line, size_t lineNumber, const OperationWord& operation,
                StreamFormat output, LineWorker* worker, std::string* text, LineAnswer* answer) {
    // The input format is judged line by line, the output format is the caller's, so a WKT line
    // may be answered in JSON.
    const bool fromJson = lineFormat(line) == StreamFormat::GeoJson;
    std::string id;
    ShapePair pair;
    PairAnswer result;
    const bool read = fromJson ? worker->reader.readStreamLine(line, &id, &pair, &result.problem)
                               : readWktLine(line, lineNumber, &id, &pair, &result.problem);
    if (read) {
        worker->solver.solve(operation, pair, false, &result);
    } else {
        result.kind = PairAnswer::Kind::Refused;
    }
    // Only JSON needs the id quoted; WKT output prints it as it was read.
    if (output == StreamFormat::GeoJson) {
        id = jsonId(id, fromJson);
    }
    appendAnswerLine(id, result, output, text);
    answer->kind = result.kind;
    // The notes are moved out last because appendAnswerLine still reads the warnings from them.
    answer->notes = std::move(result.notes);
}
