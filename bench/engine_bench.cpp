// The engine against Clipper, GEOS and Boost.Geometry (two ways) on the same pairs in the
// same run, every repetition of every contestant interleaved at random: in program mode, the
// four operations at 10 to 100 vertices; in unbound mode, the five at 10^3 to 10^6, each
// contestant probed first in a process of its own (engine_probe) for its areas, its memory
// and whether it keeps within the bench's time; and the result check alone against the
// whole operation. Then the tables of medians with their spreads, printed and, with
// --markdown=FILE, also written as Markdown. The kernel's own benchmarks in this program
// print as the library prints them. Exit status 1 when a result area strays from GEOS's by
// more than rounding and the engine's clean-up can explain, or a contestant gives no result.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "area_agreement.h"
#include "bench_rows.h"
#include "check_share_table.h"
#include "contestant.h"
#include "peer_table.h"
#include "result_check_cost.h"
#include "unbound_plan.h"
#include "unbound_table.h"

namespace {

constexpr int PAIRS_PER_SIZE = 8;

const std::vector<const Contestant*>& contestants = programContestants;

// The run's defaults; flags given on the command line come after them and win.
const char* const defaultFlags[] = {
    "--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
    "--benchmark_min_warmup_time=0.02", "--benchmark_min_time=0.04"};

std::string benchmarkName(const Contestant& c, const BenchRow& row) {
    return std::string(c.name) + "/" + rowName(row);
}

// One iteration computes the operation on every pair of the row.
void timeRow(benchmark::State& state, const Contestant* c, const std::vector<LargePair>* pairs,
             Operation operation) {
    c->prepare(*pairs);
    const int count = static_cast<int>(pairs->size());
    for (auto _ : state) {
        for (int i = 0; i < count; i++) {
            c->run(i, operation);
        }
        benchmark::ClobberMemory();
    }
}

// One iteration checks every result of the row.
void timeChecks(benchmark::State& state, const std::vector<CheckedResult>* results) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkAll(*results));
    }
}

// The run's --benchmark_filter as Google Benchmark applies it: a search by extended regular
// expression, "all" or nothing for every benchmark, a leading "-" for those it does not find.
class NameFilter {
  public:
    explicit NameFilter(std::string spec) {
        if (spec.empty() || spec == "all") {
            spec = ".";
        }
        negative = spec[0] == '-';
        pattern = std::regex(negative ? spec.substr(1) : spec, std::regex::extended);
    }
    bool matches(const std::string& name) const {
        return std::regex_search(name, pattern) != negative;
    }

  private:
    std::regex pattern;
    bool negative;
};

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

benchmark::internal::Benchmark* registerNamed(const std::string& name, TableReporter* reporter,
                                              auto function, auto... arguments) {
    reporter->microseconds[name];
    return benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
        ->Unit(benchmark::kMicrosecond);
}

// The program-mode rows, and the result check on each row the filter keeps.
void registerRows(const std::vector<BenchRow>& rows, const NameFilter& filter,
                  std::deque<std::vector<CheckedResult>>* checks, TableReporter* reporter) {
    for (const BenchRow& row : rows) {
        if (row.pairs.empty()) {
            continue;
        }
        for (const Contestant* c : contestants) {
            registerNamed(benchmarkName(*c, row), reporter, timeRow, c, &row.pairs, row.operation);
        }
        const std::string check = checkBenchmarkName(rowName(row));
        if (filter.matches(check)) {
            checks->push_back(checkedResults(EngineMode::Program, row.pairs, row.operation));
            registerNamed(check, reporter, timeChecks, &checks->back());
        }
    }
}

bool unboundRowMeasured(const UnboundRow& row, const NameFilter& filter) {
    bool measured = filter.matches(checkBenchmarkName(unboundRowName(row)));
    for (const Contestant* c : unboundContestants) {
        measured |= filter.matches(unboundBenchmarkName(c->name, row));
    }
    return measured;
}

// The unbound rows: every contestant the probes found within the budget, and the result
// check where ours is timed, each with its row's repetitions.
void registerUnboundRows(const std::vector<PlannedRow>& rows,
                         std::deque<std::vector<CheckedResult>>* checks, TableReporter* reporter) {
    for (const PlannedRow& line : rows) {
        const UnboundRow& row = line.row;
        for (size_t k = 0; k < unboundContestants.size(); k++) {
            if (line.contestants[k].standing == Standing::Timed) {
                const Contestant* c = unboundContestants[k];
                registerNamed(unboundBenchmarkName(c->name, row), reporter, timeRow, c, &row.pairs,
                              row.operation)
                    ->Repetitions(row.repetitions);
            }
        }
        if (line.contestants[0].standing == Standing::Timed) {
            checks->push_back(checkedResults(EngineMode::Unbound, row.pairs, row.operation));
            registerNamed(checkBenchmarkName(unboundRowName(row)), reporter, timeChecks,
                          &checks->back())
                ->Repetitions(row.repetitions);
        }
    }
}

// The repetitions the flags ask for, the default's or the last given.
int repetitionsAsked(const std::vector<char*>& args) {
    int repetitions = 0;
    for (const char* arg : args) {
        if (std::strncmp(arg, "--benchmark_repetitions=", 24) == 0) {
            repetitions = std::max(1, std::atoi(arg + 24));
        }
    }
    return repetitions;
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

struct Tables {
    TableSetting setting;
    std::vector<TableRow> program;
    const std::vector<BenchRow>* programRows;
    const std::vector<PlannedRow>* unbound;
    const Samples* samples;
};

void writeTables(FILE* out, const Tables& tables, bool markdown) {
    if (!tables.program.empty()) {
        writeTable(out, tables.setting, tables.program, markdown);
        writeCheckShares(out, *tables.programRows, *tables.samples, markdown);
    }
    const auto measured = [](const PlannedRow& line) { return line.measured; };
    if (std::any_of(tables.unbound->begin(), tables.unbound->end(), measured)) {
        writeUnboundTables(out, *tables.unbound, *tables.samples, tables.setting.build, markdown);
    }
}

bool writeMarkdown(const char* path, const Tables& tables) {
    FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        return false;
    }
    writeTables(file, tables, true);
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
    const int repetitions = repetitionsAsked(args);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 2;
    }
    const NameFilter filter(benchmark::GetBenchmarkFilter());

    const std::vector<BenchRow> rows = benchRows(PAIRS_PER_SIZE);
    TableReporter reporter;
    std::deque<std::vector<CheckedResult>> checks;
    registerRows(rows, filter, &checks, &reporter);
    std::printf("Probing the contestants on the unbound rows, a process each\n");
    std::fflush(stdout);
    const std::vector<PlannedRow> unbound =
        planRows(unboundRows(repetitions),
                 [&filter](const UnboundRow& row) { return unboundRowMeasured(row, filter); });
    registerUnboundRows(unbound, &checks, &reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    Tables tables = {
        {contestants, buildDescription(), 0}, {}, &rows, &unbound, &reporter.microseconds};
    tables.program = tableRows(rows, reporter, &tables.setting.repetitions);
    std::printf("\n");
    writeTables(stdout, tables, false);
    if (markdown != nullptr && !writeMarkdown(markdown, tables)) {
        std::fprintf(stderr, "engine_bench: cannot write %s\n", markdown);
        return 2;
    }
    const bool programAgrees = areasAgree(contestants, tables.program);
    return programAgrees && unboundAreasAgree(unbound) ? 0 : 1;
}
