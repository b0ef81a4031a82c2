/*
 * Divides the median time of the result check by that of the whole operation and writes the shares
 * as a grid, one line per family and size. Both medians are looked up by benchmark names built
 * from rowName, so the names must match those the samples were stored under.
 */
#include "check_share_table.h"

#include <algorithm>
#include <string>

#include "contestant.h"
#include "peer_table.h"
#include "table_text.h"

namespace {

// The medians of the check and of the operation on the row, in microseconds per iteration.
bool medians(const BenchRow& row, const Samples& samples, double* check, double* whole) {
    auto c = samples.find(checkBenchmarkName(rowName(row)));
    auto w = samples.find(std::string(voxtelaContestant.name) + "/" + rowName(row));
    // A benchmark that was not run has no samples; the outputs then stay untouched and spreadOf is
    // not given an empty list.
    if (c == samples.end() || w == samples.end() || c->second.empty() || w->second.empty()) {
        return false;
    }
    *check = spreadOf(c->second).median;
    *whole = spreadOf(w->second).median;
    return true;
}

}  // namespace

void writeCheckShares(FILE* out, const std::vector<BenchRow>& rows, const Samples& samples,
                      bool markdown) {
    std::vector<Cells> lines = {
        {"family", "size", "Intersection", "Union", "A-B", "B-A", "all four"}};
    double worst = 0;
    // Four consecutive rows must share a family and size, as benchRows lays them out; the line's
    // first two cells come from the first of them.
    for (size_t first = 0; first < rows.size(); first += 4) {
        Cells cells = {familyName(rows[first].family), std::to_string(rows[first].vertices)};
        double checks = 0;
        double wholes = 0;
        for (size_t r = first; r < first + 4 && r < rows.size(); r++) {
            double check = 0;
            double whole = 0;
            if (!medians(rows[r], samples, &check, &whole)) {
                // The dash keeps the later columns in place, and the row adds nothing to either
                // sum.
                cells.push_back("-");
                continue;
            }
            cells.push_back(formatted("%.1f%%", 100 * check / whole));
            worst = std::max(worst, check / whole);
            checks += check;
            wholes += whole;
        }
        if (wholes > 0) {
            // This is a ratio of sums, so slow operations weigh more: checks of 1 and 3 against
            // wholes of 10 and 60 give 4/70, or 5.7%, not the 7.5% mean of the shares.
            cells.push_back(formatted("%.1f%%", 100 * checks / wholes));
            lines.push_back(cells);
        }
    }
    // With just the heading left, no section is printed.
    if (lines.size() == 1) {
        return;
    }
    std::fprintf(out,
                 "\n%sThe result check's share in program mode\n\nresultIsSound timed alone on "
                 "the engine's results of each row (the pairs it computes), against the whole "
                 "operation on the same pairs, which includes it; the medians of the same "
                 "interleaved repetitions. Goal: under %.0f%%; the largest here: %.1f%%.\n\n",
                 markdown ? "## " : "", 100 * CHECK_SHARE_GOAL, 100 * worst);
    writeGrid(out, lines, markdown);
}
