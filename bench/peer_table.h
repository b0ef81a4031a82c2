#pragma once

// The summary of a run: for each row, every contestant's time per operation (the median of
// its repetitions with their spread) and how its result areas compare with GEOS's, with the
// fastest peer and our ratio to it; written as aligned text or as Markdown.

#include <cstdio>
#include <string>
#include <vector>

#include "bench_rows.h"
#include "contestant.h"

// A result area further than this from GEOS's is marked in the table.
constexpr double AREA_MARK = 1e-9;

struct Spread {
    double median;
    double low;
    double high;
};

// Median, minimum and maximum of at least one sample.
Spread spreadOf(std::vector<double> samples);

struct AreaAgreement {
    int runs = 0;        // kept pairs computed
    int differing = 0;   // runs whose area is further than AREA_MARK from GEOS's
    int failed = 0;      // runs where the library gave no result
    double largest = 0;  // the largest difference
};

struct ContestantFigures {
    bool measured = false;  // timed in this run (not filtered out)
    Spread microseconds{};  // per operation
    AreaAgreement area;
};

struct TableRow {
    const BenchRow* row;
    std::vector<ContestantFigures> figures;  // one per contestant, ours first
};

struct TableSetting {
    std::vector<const Contestant*> contestants;  // ours first, then the peers
    std::string build;                           // build type, flags, compiler, cores
    int repetitions;
};

void writeTable(FILE* out, const TableSetting& setting, const std::vector<TableRow>& rows,
                bool markdown);
