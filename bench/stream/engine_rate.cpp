// stream_engine_rate FILE: the bare engine's rate on the pairs of an NDJSON stream, the figure
// the stream's single-core rate is held against. Every line is read and prepared as the batch
// tool prepares it (unit frame, cleaning, checks) outside the timing; then one pass of the
// intersection over all pairs warms the engine up and a second is timed. Prints the pairs per
// second of that pass and the number of pairs without a result, for
// bench/stream_throughput.py to gather.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "formats/geojson_reader.h"
#include "formats/operand_checks.h"
#include "formats/prepared_operand.h"

namespace {

struct PreparedPair {
    PreparedOperand a;
    PreparedOperand b;
    std::vector<Ring> ringsA;
    std::vector<Ring> ringsB;
};

std::vector<Ring> ringsOf(const PreparedOperand& operand) {
    std::vector<Ring> rings;
    for (const PreparedRing& ring : operand) {
        rings.push_back({ring.vertices, ring.hole});
    }
    return rings;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        fputs("Usage: stream_engine_rate FILE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    GeoJsonReader reader;
    std::vector<ShapePair> shapes;
    std::vector<PreparedPair> pairs;
    for (std::string line; std::getline(in, line);) {
        std::string id;
        std::string problem;
        ShapePair& pair = shapes.emplace_back();
        if (!reader.readStreamLine(line, &id, &pair, &problem)) {
            fprintf(stderr, "stream_engine_rate: %s: %s\n", id.c_str(), problem.c_str());
            return 2;
        }
    }
    for (const ShapePair& shape : shapes) {
        UnitFrame frame;
        CleaningNotes notes;
        frameOfPair(shape, false, &frame);
        PreparedPair& pair = pairs.emplace_back();
        pair.a = prepareOperand(shape.a, frame, "A", &notes);
        pair.b = prepareOperand(shape.b, frame, "B", &notes);
        turnRingsToTheirSense(&pair.a);
        turnRingsToTheirSense(&pair.b);
        pair.ringsA = ringsOf(pair.a);
        pair.ringsB = ringsOf(pair.b);
    }
    Engine engine(EngineMode::Unbound);
    double seconds = 0;
    size_t results = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        for (const PreparedPair& pair : pairs) {
            results += engine.compute(Operation::Intersection, pair.ringsA, pair.ringsB) ==
                       Outcome::Result;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A pair the engine fails on is timed as the stream times it; how many there were is
    // said beside the rate.
    printf("%.1f %zu\n", static_cast<double>(pairs.size()) / seconds, pairs.size() - results / 2);
    return 0;
}
