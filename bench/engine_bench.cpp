// The four operations on the bracket pairs of 10, 20 and 100 vertices, by the engine and by
// Clipper, GEOS and Boost.Geometry in the same run, then a table of the engine's time and
// its ratio to each of them, with the result areas side by side.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_pairs.h"
#include "contestant.h"

namespace {

const Contestant* const contestants[] = {&voxtelaContestant, &clipperContestant, &geosContestant,
                                         &boostContestant};
constexpr int CONTESTANTS = 4;
constexpr int sizes[] = {10, 20, 100};
const char* const operationLabels[4] = {"Intersection", "Union", "A-B", "B-A"};

std::string runName(const Contestant& c, int size, int16_t operation) {
    return std::string(c.name) + "/" + std::to_string(size) + "/" + operationLabels[operation];
}

void timeOperation(benchmark::State& state, const Contestant* c, int size, int16_t operation) {
    Polygon a;
    Polygon b;
    bracketPair(size, &a, &b);
    c->prepare(a, b);
    for (auto _ : state) {
        c->run(operation);
        benchmark::ClobberMemory();
    }
}

void registerAll() {
    for (int size : sizes) {
        for (int16_t op = 0; op < 4; op++) {
            for (const Contestant* c : contestants) {
                benchmark::RegisterBenchmark(runName(*c, size, op).c_str(), timeOperation, c, size,
                                             op)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
}

// Keeps each run's mean time per iteration, in microseconds, for the table.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> microseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void printSummary(const std::map<std::string, double>& microseconds) {
    std::printf(
        "\nvoxtela against its peers (ratio = voxtela's time / the peer's; below 1 is "
        "faster)\n");
    std::printf("%5s  %-12s %12s %9s %9s %9s   %-40s\n", "size", "operation", "voxtela us",
                "/clipper", "/geos", "/boost", "result area: voxtela clipper geos boost");
    for (int size : sizes) {
        for (int16_t op = 0; op < 4; op++) {
            auto ours = microseconds.find(runName(voxtelaContestant, size, op));
            if (ours == microseconds.end()) {
                continue;  // filtered out of this run
            }
            std::printf("%5d  %-12s %12.2f", size, operationLabels[op], ours->second);
            for (int k = 1; k < CONTESTANTS; k++) {
                auto peer = microseconds.find(runName(*contestants[k], size, op));
                if (peer == microseconds.end()) {
                    std::printf(" %9s", "-");
                } else {
                    std::printf(" %9.2f", ours->second / peer->second);
                }
            }
            Polygon a;
            Polygon b;
            bracketPair(size, &a, &b);
            std::printf("  ");
            for (const Contestant* c : contestants) {
                c->prepare(a, b);
                std::printf(" %.9f", c->resultArea(op));
            }
            std::printf("\n");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter.microseconds);
    benchmark::Shutdown();
    return 0;
}
