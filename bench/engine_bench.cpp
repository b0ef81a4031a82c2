// The engine's four operations against Clipper, GEOS and Boost.Geometry (two ways) on the
// same pairs in the same run, every repetition of every contestant interleaved at random;
// then the table of medians with their spreads, printed and, with --markdown=FILE, also
// written as Markdown. The kernel's own benchmarks in this program print as the library
// prints them. Exit status 1 when a result area strays from GEOS's by more than rounding
// and the engine's clean-up can explain, or a library gives no result.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "area_agreement.h"
#include "bench_rows.h"
#include "contestant.h"
#include "peer_table.h"

namespace {

constexpr int PAIRS_PER_SIZE = 8;

const std::vector<const Contestant*> contestants = {&voxtelaContestant, &clipperContestant,
                                                    &geosContestant, &boostRescaledContestant,
                                                    &boostUnscaledContestant};

// The run's defaults; flags given on the command line come after them and win.
const char* const defaultFlags[] = {
    "--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
    "--benchmark_min_warmup_time=0.02", "--benchmark_min_time=0.04"};

std::string benchmarkName(const Contestant& c, const BenchRow& row) {
    return std::string(c.name) + "/" + rowName(row);
}

// One iteration computes the operation on every pair of the row.
void timeRow(benchmark::State& state, const Contestant* c, const BenchRow* row) {
    c->prepare(row->pairs);
    const int pairs = static_cast<int>(row->pairs.size());
    for (auto _ : state) {
        for (int i = 0; i < pairs; i++) {
            c->run(i, row->operation);
        }
        benchmark::ClobberMemory();
    }
}

// Keeps the CPU time of every repetition of the contestants' benchmarks for the table, in
// place of printing them; passes the others on to the console, only their aggregates when
// they repeat.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, std::vector<double>> microseconds;  // per iteration, by name

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            auto kept = microseconds.find(run.run_name.function_name);
            if (kept == microseconds.end()) {
                if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) {
                    shown.push_back(run);
                }
            } else if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                kept->second.push_back(run.GetAdjustedCPUTime());
            }
        }
        if (!shown.empty()) {
            ConsoleReporter::ReportRuns(shown);
        }
    }
};

void registerRows(const std::vector<BenchRow>& rows, TableReporter* reporter) {
    for (const BenchRow& row : rows) {
        if (row.pairs.empty()) {
            continue;
        }
        for (const Contestant* c : contestants) {
            std::string name = benchmarkName(*c, row);
            reporter->microseconds[name];
            benchmark::RegisterBenchmark(name.c_str(), timeRow, c, &row)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

std::string buildDescription() {
    return std::string(VOXTELA_BUILD_TYPE) + " build (" + VOXTELA_BUILD_FLAGS + "), " +
           VOXTELA_COMPILER + ", " + std::to_string(std::thread::hardware_concurrency()) +
           " cores.";
}

bool sameSize(const BenchRow& a, const BenchRow& b) {
    return a.family == b.family && a.vertices == b.vertices;
}

// The rows the run timed, each contestant's figures beside its area agreement, and the rows
// of the same family and size with every pair left out.
std::vector<TableRow> tableRows(const std::vector<BenchRow>& rows, const TableReporter& reporter,
                                int* repetitions) {
    std::vector<TableRow> lines;
    std::vector<bool> measuredLines;
    *repetitions = 0;
    for (const BenchRow& row : rows) {
        TableRow line = {&row, std::vector<ContestantFigures>(contestants.size())};
        bool measured = false;
        for (size_t k = 0; k < contestants.size(); k++) {
            auto samples = reporter.microseconds.find(benchmarkName(*contestants[k], row));
            if (samples == reporter.microseconds.end() || samples->second.empty()) {
                continue;
            }
            std::vector<double> perOperation;
            for (double sample : samples->second) {
                perOperation.push_back(sample / static_cast<double>(row.pairs.size()));
            }
            line.figures[k].measured = true;
            line.figures[k].microseconds = spreadOf(perOperation);
            const int count = static_cast<int>(perOperation.size());
            *repetitions = *repetitions == 0 ? count : std::min(*repetitions, count);
            measured = true;
        }
        if (measured) {
            const std::vector<double> reference = geosAreas(row);
            for (size_t k = 0; k < contestants.size(); k++) {
                line.figures[k].area = compareAreas(*contestants[k], row, reference);
            }
        }
        lines.push_back(line);
        measuredLines.push_back(measured);
    }
    std::vector<TableRow> table;
    for (size_t i = 0; i < lines.size(); i++) {
        bool shown = measuredLines[i];
        for (size_t j = 0; j < lines.size() && lines[i].row->pairs.empty(); j++) {
            shown |= measuredLines[j] && sameSize(*lines[j].row, *lines[i].row);
        }
        if (shown) {
            table.push_back(lines[i]);
        }
    }
    return table;
}

bool writeMarkdown(const char* path, const TableSetting& setting,
                   const std::vector<TableRow>& table) {
    FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        return false;
    }
    writeTable(file, setting, table, true);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = {argv[0]};
    for (const char* flag : defaultFlags) {
        args.push_back(const_cast<char*>(flag));
    }
    const char* markdown = nullptr;
    for (int i = 1; i < argc; i++) {
        if (std::strncmp(argv[i], "--markdown=", 11) == 0) {
            markdown = argv[i] + 11;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());

    const std::vector<BenchRow> rows = benchRows(PAIRS_PER_SIZE);
    TableReporter reporter;
    registerRows(rows, &reporter);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    TableSetting setting = {contestants, buildDescription(), 0};
    const std::vector<TableRow> table = tableRows(rows, reporter, &setting.repetitions);
    if (table.empty()) {
        return 0;
    }
    std::printf("\n");
    writeTable(stdout, setting, table, false);
    if (markdown != nullptr && !writeMarkdown(markdown, setting, table)) {
        std::fprintf(stderr, "engine_bench: cannot write %s\n", markdown);
        return 2;
    }
    return areasAgree(setting.contestants, table) ? 0 : 1;
}
