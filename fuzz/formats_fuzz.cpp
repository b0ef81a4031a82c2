// The batch tool's readers and the preparation of their operands on arbitrary bytes: the
// bytes are read as a pair in whichever format they look like, and as a line of a stream.
// Whatever they hold, nothing crashes, every coordinate read is finite, the prepared operands
// keep every ring of at least 3 vertices inside the unit frame, and an operand that the
// checks pass writes as WKT that reads back to the very same doubles.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/geojson_reader.h"
#include "formats/input_kind.h"
#include "formats/operand_checks.h"
#include "formats/pair_file_text.h"
#include "formats/prepared_operand.h"
#include "formats/result_islands.h"
#include "formats/shape_writers.h"
#include "formats/unit_frame.h"
#include "formats/wkt_reader.h"

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "formats fuzz: %s\n", what);
        abort();
    }
}

void checkFinite(const Shape& shape) {
    for (const ShapePart& part : shape) {
        for (const Point& p : part.outer) {
            check(std::isfinite(p.x) && std::isfinite(p.y), "a coordinate read is not finite");
        }
        for (const RingPoints& hole : part.holes) {
            for (const Point& p : hole) {
                check(std::isfinite(p.x) && std::isfinite(p.y), "a coordinate read is not finite");
            }
        }
    }
}

// The operand's rings as a result's loops, written as WKT and read back.
void checkRoundTrip(const PreparedOperand& rings, const UnitFrame& frame) {
    std::vector<ResultLoop> loops;
    for (const PreparedRing& ring : rings) {
        loops.push_back({ring.vertices, ring.hole});
    }
    const Shape written = islandsOfLoops(loops, frame);
    std::string text;
    appendWktMultiPolygon(&text, written);
    Shape read;
    std::string problem;
    check(readWktShape(text, &read, &problem), "the WKT written does not read back");
    check(read.size() == written.size(), "the WKT read back has other parts");
    for (size_t p = 0; p < read.size(); ++p) {
        const RingPoints& back = read[p].outer;
        const RingPoints& out = written[p].outer;
        check(back.size() == out.size() + 1, "a ring read back has other vertices");
        for (size_t i = 0; i < out.size(); ++i) {
            check(back[i].x == out[i].x && back[i].y == out[i].y,
                  "a coordinate does not read back to the same double");
        }
    }
}

void preparePair(const ShapePair& pair) {
    checkFinite(pair.a);
    checkFinite(pair.b);
    UnitFrame frame;
    if (!frameOfPair(pair, false, &frame)) {
        return;
    }
    for (const Shape* shape : {&pair.a, &pair.b}) {
        CleaningNotes notes;
        PreparedOperand rings = prepareOperand(*shape, frame, "A", &notes);
        for (const PreparedRing& ring : rings) {
            check(ring.vertices.size() >= 3, "a ring of fewer than 3 vertices is kept");
            check(ring.source.size() == ring.vertices.size(), "a vertex lost its place as read");
            for (const Point& p : ring.vertices) {
                check(p.x >= -1e-9 && p.x <= 1 + 1e-9 && p.y >= -1e-9 && p.y <= 1 + 1e-9,
                      "a vertex lies outside the unit frame");
            }
        }
        std::string fault;
        if (checkOperand(rings, frame, &fault)) {
            turnRingsToTheirSense(&rings);
            checkRoundTrip(rings, frame);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static GeoJsonReader reader;
    ShapePair pair;
    std::string problem;
    bool read = false;
    switch (detectInputKind(text)) {
        case InputKind::GeoJson:
            read = reader.readPair(text, &pair, &problem);
            if (!read) {
                std::string id;
                read = reader.readStreamLine(text, &id, &pair, &problem);
            }
            break;
        case InputKind::Wkt:
            read = readWktPair(text, &pair, &problem);
            break;
        case InputKind::PairFile:
            read = readPairFileText(text, &pair, &problem);
            break;
        default:
            break;
    }
    if (read) {
        preparePair(pair);
    } else {
        check(!problem.empty() || detectInputKind(text) == InputKind::Empty ||
                  detectInputKind(text) == InputKind::Unknown,
              "a text is refused without a reason");
    }
    return 0;
}
