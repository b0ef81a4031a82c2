// What the live editor asks of the batch tool's formats beyond a result: a pasted WKT or pair
// file read as shapes, shapes written as WKT, and where a refused operand goes wrong, so the
// page can draw the fault. GeoJSON is the browser's own JSON, read by the page.

#include <emscripten.h>

#include <string>
#include <vector>

#include "apps/web/module/shape_buffer.h"
#include "formats/input_kind.h"
#include "formats/operand_checks.h"
#include "formats/pair_file_text.h"
#include "formats/ring_crossings.h"
#include "formats/ring_nesting.h"
#include "formats/shape_writers.h"
#include "formats/wkt_reader.h"

namespace {

std::vector<double>& numbers() {
    static std::vector<double> kept;
    return kept;
}

std::string& text() {
    static std::string kept;
    return kept;
}

// The place of an operand's first fault as the page draws it: kind (1 two edges cross, 2 a
// ring nests wrong), then for each of the two edges its ring's number as read and the
// indices of its ends as read, then the meeting point in the input's coordinates. A nesting
// fault gives its ring alone.
bool faultOf(const PreparedOperand& rings, const UnitFrame& frame, std::vector<double>* place) {
    RingCrossing crossing;
    if (findRingCrossing(rings, &crossing)) {
        place->push_back(1);
        for (int k = 0; k < 2; ++k) {
            const PreparedRing& ring = rings[crossing.ring[k]];
            place->push_back(ring.number);
            place->push_back(ring.source[crossing.edge[k]]);
            place->push_back(ring.source[(crossing.edge[k] + 1) % ring.source.size()]);
        }
        const Point at = fromUnit(frame, crossing.at);
        place->push_back(at.x);
        place->push_back(at.y);
        return true;
    }
    size_t ring;
    if (findNestingFault(rings, &ring) != NestingFault::None) {
        place->insert(place->end(), {2, static_cast<double>(rings[ring].number)});
        return true;
    }
    return false;
}

}  // namespace

// Reads a pasted pair file or WKT text: 2 a pair, 1 one shape, 0 refused (liveProblem says
// why). The shapes are in liveNumbers.
extern "C" EMSCRIPTEN_KEEPALIVE int liveReadText(const char* pasted) {
    numbers().clear();
    text().clear();
    const InputKind kind = detectInputKind(pasted);
    ShapePair pair;
    if (kind == InputKind::PairFile) {
        if (!readPairFileText(pasted, &pair, &text())) {
            text() = "not a polygon data file: " + text();
            return 0;
        }
    } else if (kind == InputKind::Wkt) {
        Shape one;
        if (readWktShape(pasted, &one, &text())) {
            appendShapeBuffer(&numbers(), one);
            return 1;
        }
        // The pair reader names the first fault of one geometry as well as of two.
        if (!readWktPair(pasted, &pair, &text())) {
            return 0;
        }
    } else {
        text() = kind == InputKind::Empty ? "nothing to read" : "not GeoJSON, WKT or a pair file";
        return 0;
    }
    appendShapeBuffer(&numbers(), pair.a);
    appendShapeBuffer(&numbers(), pair.b);
    return 2;
}

// Each shape of the buffer as a WKT MULTIPOLYGON on a line of its own; empty when the buffer
// is malformed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* liveWktLines(const double* buffer, int length) {
    text().clear();
    std::string lines;
    const std::span<const double> all(buffer, static_cast<size_t>(length));
    for (size_t at = 0; at < all.size();) {
        Shape shape;
        if (!readShapeBuffer(all, &at, &shape)) {
            return text().c_str();
        }
        appendWktMultiPolygon(&lines, shape);
        lines += "\n";
    }
    text() = lines;
    return text().c_str();
}

// The first fault of A, else of B, of the pair in the buffer: the operand (0 A, 1 B) and its
// place (faultOf) in liveNumbers; their count, 0 when the pair has none.
extern "C" EMSCRIPTEN_KEEPALIVE int liveFault(const double* buffer, int length) {
    numbers().clear();
    ShapePair pair;
    UnitFrame frame;
    if (!readPairBuffer({buffer, static_cast<size_t>(length)}, &pair) ||
        !frameOfPair(pair, false, &frame)) {
        return 0;
    }
    const Shape* shapes[2] = {&pair.a, &pair.b};
    for (int p = 0; p < 2; ++p) {
        CleaningNotes notes;
        const PreparedOperand rings = prepareOperand(*shapes[p], frame, p == 0 ? "A" : "B", &notes);
        numbers().assign(1, p);
        if (faultOf(rings, frame, &numbers())) {
            return static_cast<int>(numbers().size());
        }
    }
    numbers().clear();
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const double* liveNumbers() {
    return numbers().data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int liveNumbersLength() {
    return static_cast<int>(numbers().size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* liveProblem() {
    return text().c_str();
}
