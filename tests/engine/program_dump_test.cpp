// The program's computation, byte for byte: every run of several families of pairs (hostile
// near copies and shifted copies, grid stars, pairs of every hostile kind, large stars at the
// program's limits) is folded into one digest per
// family: its returned count, its message, whether a second pass ran and was kept, every bit of
// its components and of B as the run left it. The digests in program_digests.txt are those of
// the build before the engine became an object; VOXTELA_DUMP=FILE writes every run in full, for
// a comparison line by line with another build's.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "adversarial_inputs.h"
#include "engine/engine.h"
#include "engine/operation_input.h"
#include "engine/program_operation.h"
#include "geometry/workspace.h"
#include "ui/commands/engine_report.h"

namespace {

// One run as text: every double by its bits. The message is the one the program shows.
std::string describeRun(const Engine& engine, int16_t operation, Outcome outcome,
                        int16_t returned) {
    const char* message = failureReport(outcome).text;
    std::ostringstream out;
    out << operation << ' ' << returned << ' ' << (message != nullptr ? message : "-") << ' '
        << int{engine.secondPassRan()} << int{engine.secondPassKept()};
    auto bits = [&](double v) {
        uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        out << ' ' << std::hex << u << std::dec;
    };
    for (int k = 0; k < returned; k++) {
        out << " |" << resultIsHole[k] << ' ' << resultPolygons[k].count;
        for (int i = 0; i < resultPolygons[k].count; i++) {
            bits(resultPolygons[k].x[i]);
            bits(resultPolygons[k].y[i]);
        }
    }
    out << " B";
    for (int i = 0; i < polygonB.count; i++) {
        bits(polygonB.x[i]);
        bits(polygonB.y[i]);
    }
    return out.str();
}

uint64_t fold(uint64_t hash, const std::string& text) {
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return (hash ^ '\n') * 0x100000001b3ull;
}

struct Digest {
    int runs = 0;
    uint64_t hash = 0xcbf29ce484222325ull;
};

Polygon star(Random* random, int vertices, double cx, double cy) {
    Polygon poly = starPolygon(random, vertices, 0);
    for (int i = 0; i < poly.count; i++) {
        poly.x[i] = cx + (poly.x[i] - 0.5) * 0.9;
        poly.y[i] = cy + (poly.y[i] - 0.5) * 0.9;
    }
    return poly;
}

// Every family's pairs, each run four times, into the digests.
std::map<std::string, Digest> digestFamilies(std::FILE* dump) {
    std::map<std::string, Digest> digests;
    Engine engine(EngineMode::Program);
    auto runPair = [&](const std::string& family, const Polygon& a, const Polygon& b) {
        if (polygonUsable(a) != INPUT_USABLE || polygonUsable(b) != INPUT_USABLE) {
            return;
        }
        for (int16_t op = 0; op < 4; op++) {
            polygonA = a;
            polygonB = b;
            const Outcome outcome = runProgramOperation(engine, op);
            const std::string run = describeRun(engine, op, outcome, resultCount);
            Digest& d = digests[family];
            d.hash = fold(d.hash, run);
            d.runs++;
            if (dump != nullptr) {
                std::fprintf(dump, "%s %s\n", family.c_str(), run.c_str());
            }
        }
    };
    Random random = {20270103};
    for (int pair = 0; pair < 12000; pair++) {
        Polygon a;
        Polygon b;
        hostilePair(&random, &a, &b);
        runPair("hostile", a, b);
    }
    for (int pair = 0; pair < 6000; pair++) {
        const double grid = pair % 2 == 0 ? 0.05 : 0.02;
        runPair("grid", starPolygon(&random, 24, grid), starPolygon(&random, 24, grid));
    }
    for (int pair = 0; pair < 30000; pair++) {
        runPair("adversarial", adversarialPolygon(&random, 16), adversarialPolygon(&random, 16));
    }
    for (int pair = 0; pair < 1000; pair++) {
        const int n = 60 + random.below(41);
        runPair("limits", star(&random, n, 0.5, 0.5), star(&random, n, 0.52, 0.49));
    }
    return digests;
}

TEST(ProgramDump, EveryRunAsBeforeTheEngineObject) {
    const char* dumpPath = std::getenv("VOXTELA_DUMP");
    std::FILE* dump = dumpPath != nullptr ? std::fopen(dumpPath, "w") : nullptr;
    const std::map<std::string, Digest> digests = digestFamilies(dump);
    if (dump != nullptr) {
        std::fclose(dump);
    }
    if (std::getenv("VOXTELA_WRITE_DIGESTS") != nullptr) {
        for (const auto& [name, d] : digests) {
            std::printf("%s %d %016llx\n", name.c_str(), d.runs,
                        static_cast<unsigned long long>(d.hash));
        }
    }
    std::ifstream expected(std::string(VOXTELA_SOURCE_DIR) + "/tests/engine/program_digests.txt");
    ASSERT_TRUE(expected.good());
    int total = 0;
    std::string family;
    int runs = 0;
    std::string hash;
    int families = 0;
    while (expected >> family >> runs >> hash) {
        families++;
        ASSERT_TRUE(digests.count(family)) << family;
        const Digest& d = digests.at(family);
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(d.hash));
        EXPECT_EQ(d.runs, runs) << family;
        EXPECT_EQ(text, hash) << family << ": a run differs (VOXTELA_DUMP=FILE writes them all)";
        total += d.runs;
    }
    EXPECT_EQ(families, static_cast<int>(digests.size()));
    EXPECT_GE(total, 50000);
}

}  // namespace
