/*
 * Detects the format of a text from its content and passes it to the matching reader, for a whole
 * pair or for one operand. Both functions return false with the reason in *problem. The caller
 * supplies the GeoJSON reader, so one can serve several texts.
 */
#include "apps/batch/pair_input.h"

#include "formats/input_kind.h"
#include "formats/pair_file_text.h"
#include "formats/wkt_reader.h"

namespace {

// Both callers come here from their default case, so the kind is either Empty or one that no
// reader takes.
bool refuseKind(InputKind kind, std::string* problem) {
    *problem = kind == InputKind::Empty ? "empty file" : "not a polygon data file, GeoJSON or WKT";
    return false;
}

}  // namespace

bool readPairText(const std::string& text, GeoJsonReader* reader, ShapePair* pair, bool* pairFile,
                  std::string* problem) {
    // *pairFile is set before any reading, so it holds a value even when the read fails.
    const InputKind kind = detectInputKind(text);
    *pairFile = kind == InputKind::PairFile;
    switch (kind) {
        case InputKind::PairFile:
            if (readPairFileText(text, pair, problem)) {
                return true;
            }
            *problem = "not a polygon data file: " + *problem;
            return false;
        case InputKind::GeoJson:
            return reader->readPair(text, pair, problem);
        case InputKind::Wkt:
            return readWktPair(text, pair, problem);
        default:
            return refuseKind(kind, problem);
    }
}

bool readOperandText(const std::string& text, GeoJsonReader* reader, Shape* shape,
                     std::string* problem) {
    const InputKind kind = detectInputKind(text);
    switch (kind) {
        case InputKind::GeoJson:
            return reader->readShape(text, shape, problem);
        case InputKind::Wkt:
            return readWktShape(text, shape, problem);
        // A pair file is recognised here only to be refused with advice, since it would fill both
        // operands at once.
        case InputKind::PairFile:
            *problem = "a polygon data file holds a pair: name it as INPUT, not with --a or --b";
            return false;
        default:
            return refuseKind(kind, problem);
    }
}
