/*
 * Turns the planned rows and the timing samples into tables of times, peak memory and fitted
 * exponents, and separately judges whether the result areas agree with GEOS's. Standings, areas
 * and heap peaks come from the probe stored for each contestant in a PlannedRow; times come from
 * Samples, looked up by the benchmark name. milliseconds and areaCheck reduce these to figures,
 * the cell functions word them, and writeGrid lays them out. Contestants go by their index in
 * unboundContestants throughout, with ours at 0.
 */
#include "unbound_table.h"

#include <algorithm>
#include <cmath>

#include "bench_rows.h"
#include "contestant.h"
#include "peer_table.h"
#include "table_text.h"

namespace {

// Every area within this many times the length of both boundaries of GEOS's: the tolerance,
// by which each contestant may place a boundary.
constexpr double ALLOWANCE_PER_LENGTH = 1e-7;

// The tally of one contestant on one row. A pair counts in failed, in runs, or in neither when
// GEOS has no area for it, so the two may add up to less than the row's pairs.
struct AreaCheck {
    int runs = 0;          // pairs held against GEOS
    int beyond = 0;        // of those, further from GEOS's than the allowance
    int failed = 0;        // pairs without a result
    double largest = 0;    // the largest difference
    double allowance = 0;  // the smallest allowance of the row's pairs
};

// Walks the areas the contestant's probe got to, which may be fewer than the row's pairs, and
// holds each against GEOS's at the same index. GEOS is compared with itself and differs by 0. A
// contestant that was not probed has no areas and comes out with a tally of zeros.
AreaCheck areaCheck(const PlannedRow& line, size_t k) {
    AreaCheck check;
    const Probe& own = line.contestants[k].probe;
    const Probe* reference = nullptr;
    for (size_t r = 0; r < unboundContestants.size(); r++) {
        if (unboundContestants[r] == &geosContestant) {
            reference = &line.contestants[r].probe;
        }
    }
    for (size_t i = 0; i < own.areas.size(); i++) {
        // A negative area is the probe's sign for no result. It is tested before the reference, so
        // a failure counts even on a pair where GEOS has no area.
        if (own.areas[i] < 0) {
            check.failed++;
            continue;
        }
        if (reference == nullptr || i >= reference->areas.size() || reference->areas[i] < 0) {
            continue;
        }
        const LargePair& pair = line.row.pairs[i];
        // Perimeters of 6 and 4 allow a difference of 10 * 1e-7 = 1e-6.
        const double allowance = (perimeter(pair.a) + perimeter(pair.b)) * ALLOWANCE_PER_LENGTH;
        const double difference = std::fabs(own.areas[i] - reference->areas[i]);
        check.runs++;
        check.beyond += difference > allowance;
        check.largest = std::max(check.largest, difference);
        // 0 means that no pair has set the allowance yet; a plain minimum would stay at 0.
        check.allowance = check.allowance == 0 ? allowance : std::min(check.allowance, allowance);
    }
    return check;
}

// The contestant's time per operation in milliseconds, when it was timed.
bool milliseconds(const PlannedRow& line, size_t k, const Samples& samples, Spread* spread) {
    // On false the spread is left as it was, so callers must look at the result before using it.
    if (line.contestants[k].standing != Standing::Timed) {
        return false;
    }
    auto found = samples.find(unboundBenchmarkName(unboundContestants[k]->name, line.row));
    if (found == samples.end() || found->second.empty()) {
        return false;
    }
    std::vector<double> perOperation;
    for (double microseconds : found->second) {
        // A sample covers all pairs of the row once: 8000 microseconds on a row of 4 pairs are 2
        // ms an operation.
        perOperation.push_back(microseconds / 1000 / line.row.pairCount);
    }
    *spread = spreadOf(perOperation);
    return true;
}

// What is known of a contestant's time on the row when it was not timed: more than this
// many milliseconds, or 0 when nothing.
double lowerBound(const PlannedRow& line, size_t k) {
    // Over the budget gives 5 s * 1000 = 5000. Stopped on a row of two pairs gives probeLimit's 10
    // + 4 * 5 * 2 = 50 s, so 50000. The other standings give 0, which callers read as no bound.
    switch (line.contestants[k].standing) {
        case Standing::OverBudget:
            return RUN_BUDGET * 1000;
        case Standing::Stopped:
            return probeLimit(line.row) * 1000;
        default:
            return 0;
    }
}

// Asks in order for a skipped contestant, a known bound and a measured time; the dash is left for
// a contestant without samples or a row filtered out. The marks for areas go on measured times
// only, while unboundAreasAgree looks at the areas behind a bound as well.
std::string timeCell(const PlannedRow& line, size_t k, const Samples& samples) {
    Spread t{};
    if (line.contestants[k].standing == Standing::Skipped) {
        return "skipped";
    }
    if (lowerBound(line, k) > 0) {
        return "> " + formatted("%.0f", lowerBound(line, k));
    }
    if (!milliseconds(line, k, samples, &t)) {
        return "-";
    }
    std::string cell =
        threeFigures(t.median) + " [" + threeFigures(t.low) + "-" + threeFigures(t.high) + "]";
    const AreaCheck check = areaCheck(line, k);
    cell += check.beyond > 0 ? " *" : "";
    cell += check.failed > 0 ? " !" : "";
    return cell;
}

// Ours against the fastest peer timed; where only one side was timed, against what the other
// is known to take at least.
void ratioCells(const PlannedRow& line, const Samples& samples, Cells* cells) {
    Spread ours{};
    const bool oursTimed = milliseconds(line, 0, samples, &ours);
    // Index 0 is ours and the loop starts at 1, so 0 can also mean that no timed peer has been
    // found.
    size_t fastest = 0;
    Spread best{};
    double peersAtLeast = 0;
    for (size_t k = 1; k < line.contestants.size(); k++) {
        Spread t{};
        if (milliseconds(line, k, samples, &t) && (fastest == 0 || t.median < best.median)) {
            fastest = k;
            best = t;
        }
        const double bound = lowerBound(line, k);
        peersAtLeast = peersAtLeast == 0 ? bound : std::min(peersAtLeast, bound);
    }
    if (oursTimed && fastest != 0) {
        cells->push_back(unboundContestants[fastest]->name);
        // Ours at 3 ms against peers at 6 and 4 ms gives 0.75 beside the name of the second; below
        // 1 ours is the faster.
        cells->push_back(formatted("%.2f", ours.median / best.median));
    } else if (oursTimed && peersAtLeast > 0) {
        cells->push_back("none timed");
        cells->push_back("< " + formatted("%.2g", ours.median / peersAtLeast));
    } else if (fastest != 0 && lowerBound(line, 0) > 0) {
        // With ours over the budget the bound is 5000 ms, and a fastest peer at 100 ms gives ">
        // 50".
        cells->push_back(unboundContestants[fastest]->name);
        cells->push_back("> " + formatted("%.2g", lowerBound(line, 0) / best.median));
    } else {
        // Each branch adds exactly two cells, as the heading has two columns here; one fewer would
        // shift the check share to the left.
        cells->insert(cells->end(), {"-", "-"});
    }
}

// The check and the whole operation are timed as separate benchmarks, so both must have samples,
// and the share is a quotient of two medians.
std::string checkShareCell(const PlannedRow& line, const Samples& samples) {
    Spread ours{};
    auto found = samples.find(checkBenchmarkName(unboundRowName(line.row)));
    if (!milliseconds(line, 0, samples, &ours) || found == samples.end() || found->second.empty()) {
        return "-";
    }
    // Brought to milliseconds per pair just as milliseconds does: 400 microseconds over 4 pairs
    // are 0.1 ms, which against an operation of 2 ms is 5.0%.
    const double check = spreadOf(found->second).median / 1000 / line.row.pairCount;
    return formatted("%.1f%%", 100 * check / ours.median);
}

// Writes one line per measured row, then the legend for the signs that timeCell and ratioCells
// use. A change to those signs, to RUN_BUDGET or to ALLOWANCE_PER_LENGTH has to be checked against
// the legend, where the tolerance is spelled out as text.
void writeTimes(FILE* out, const std::vector<PlannedRow>& rows, const Samples& samples,
                const char* item, bool markdown) {
    Cells heading = {"family", "size", "operation", "pairs"};
    for (const Contestant* c : unboundContestants) {
        heading.push_back(std::string(c->name) + " ms");
    }
    // Four columns for the row, one per contestant and these three: the cells below are pushed in
    // the same order and number, because writeGrid takes its column count from the heading.
    heading.insert(
        heading.end(),
        {"fastest peer", std::string(unboundContestants[0]->name) + "/fastest", "check share"});
    std::vector<Cells> lines = {heading};
    int repetitionsLow = 0;
    int repetitionsHigh = 0;
    for (const PlannedRow& line : rows) {
        if (!line.measured) {
            continue;
        }
        Cells cells = {largeFamilyName(line.row.family), std::to_string(line.row.vertices),
                       operationLabel(line.row.operation), std::to_string(line.row.pairCount)};
        for (size_t k = 0; k < line.contestants.size(); k++) {
            cells.push_back(timeCell(line, k, samples));
        }
        ratioCells(line, samples, &cells);
        cells.push_back(checkShareCell(line, samples));
        lines.push_back(cells);
        // 0 stands for no row seen yet, so the first measured row sets the low end.
        repetitionsLow = repetitionsLow == 0 ? line.row.repetitions
                                             : std::min(repetitionsLow, line.row.repetitions);
        repetitionsHigh = std::max(repetitionsHigh, line.row.repetitions);
    }
    std::fprintf(out,
                 "Each time is the CPU time of one operation in milliseconds, averaged over the "
                 "row's pairs: the median of %d to %d repetitions (fewer at the larger sizes), "
                 "interleaved at random with every other benchmark after a warm-up, with "
                 "[min-max] of the repetitions. Every pair counts: nothing is left out.\n\n",
                 repetitionsLow, repetitionsHigh);
    writeGrid(out, lines, markdown);
    std::fprintf(out,
                 "\n%s> N: not timed, as its first run of the operation on a pair of the row, "
                 "in a probe process of its own, took longer than N ms: > %.0f, more than the "
                 "budget of %g s of CPU time (the probe went on to the end); a larger N, the "
                 "probe's time limit, at which it was stopped. skipped: over the budget at a "
                 "smaller size of the family, or stopped there, so not run. Where only one "
                 "side is timed, ours/fastest holds it against the other side's N.\n",
                 item, RUN_BUDGET * 1000, RUN_BUDGET);
    std::fprintf(out,
                 "%s*: a result area differs from GEOS's by more than the tolerance times the "
                 "length of both boundaries (1e-7 x (perimeter of A + perimeter of B)); !: the "
                 "contestant gave no result on a pair of the row (for ours, a failed "
                 "outcome). Where GEOS was not run to the end, the areas go unchecked.\n",
                 item);
    std::fprintf(out,
                 "%scheck share: the result check (resultIsSound) timed alone on our results "
                 "of the row, against our whole operation, which includes it.\n",
                 item);
}

// Gives one line to each run of neighbouring rows with the same family and size, and in it the
// largest peak of each contestant over the operations of that size. It needs the row order
// unboundRows makes, and no samples, as the peaks come from the probes.
void writeMemory(FILE* out, const std::vector<PlannedRow>& rows, const char* item, bool markdown) {
    Cells heading = {"family", "size", "n + k"};
    for (const Contestant* c : unboundContestants) {
        heading.push_back(std::string(c->name) + " B");
    }
    std::vector<Cells> lines = {heading};
    for (size_t first = 0; first < rows.size();) {
        size_t end = first;
        while (end < rows.size() && rows[end].row.family == rows[first].row.family &&
               rows[end].row.vertices == rows[first].row.vertices) {
            end++;
        }
        const PlannedRow& line = rows[first];
        if (line.measured) {
            const LargePair& pair = line.row.pairs[0];
            // Two operands of 1000 vertices that meet in 500 points make 2500 units, so a peak of
            // 250000 bytes reads as 100. Vertices, meeting points and the probe's heapBytes all
            // belong to the first pair, so the quotient does not mix pairs.
            const double units = static_cast<double>(pair.a.size() + pair.b.size()) +
                                 static_cast<double>(line.meetingPoints);
            Cells cells = {largeFamilyName(line.row.family), std::to_string(line.row.vertices),
                           formatted("%.0f", units)};
            for (size_t k = 0; k < unboundContestants.size(); k++) {
                // -1 marks that no probe of this size gave a line, which prints as a dash; a real
                // peak of 0 bytes still prints as 0.
                double most = -1;
                for (size_t r = first; r < end; r++) {
                    const Probe& probe = rows[r].contestants[k].probe;
                    // A probe stopped after its first pair still has that pair's peak, so it
                    // counts here although its time is only a bound.
                    if (!probe.areas.empty()) {
                        most = std::max(most, probe.heapBytes / units);
                    }
                }
                cells.push_back(most < 0 ? "-" : formatted("%.0f", most));
            }
            lines.push_back(cells);
        }
        first = end;
    }
    std::fprintf(out,
                 "\n%sPeak memory per vertex and meeting point\n\nThe most each contestant "
                 "holds at once during an operation, beyond what it held before (its inputs "
                 "in its own form), in bytes per vertex of both operands and meeting point of "
                 "their boundaries (n + k, k counted by a sweep of the bench's own): the "
                 "largest over the five operations on the size's first pair. Each is measured "
                 "by engine_probe, a process of its own for each contestant and row, that "
                 "counts what operator new hands out (every contestant allocates through it); "
                 "a cold run, so ours includes sizing its storage.\n\n",
                 markdown ? "## " : "");
    writeGrid(out, lines, markdown);
    std::fprintf(out, "\n%s-: not probed (over the time budget, or filtered out).\n", item);
}

// The slope of log time over log size by least squares, over the sizes timed.
void writeExponents(FILE* out, const std::vector<PlannedRow>& rows, const Samples& samples,
                    bool markdown) {
    Cells heading = {"family", "operation", "sizes"};
    for (const Contestant* c : unboundContestants) {
        heading.push_back(c->name);
    }
    std::vector<Cells> lines = {heading};
    for (const PlannedRow& first : rows) {
        // The rows of one family and operation lie apart, one at each size, so the lines already
        // written tell whether the pair has been dealt with. The heading cannot match, as no
        // family is named "family".
        bool seen = false;
        for (const Cells& l : lines) {
            seen |= l[0] == largeFamilyName(first.row.family) &&
                    l[1] == operationLabel(first.row.operation);
        }
        if (seen || !first.measured) {
            continue;
        }
        std::vector<const PlannedRow*> sizes;
        for (const PlannedRow& line : rows) {
            if (line.measured && line.row.family == first.row.family &&
                line.row.operation == first.row.operation) {
                sizes.push_back(&line);
            }
        }
        // A slope needs two sizes; a family and operation measured at just one gets no line.
        if (sizes.size() < 2) {
            continue;
        }
        Cells cells = {largeFamilyName(first.row.family), operationLabel(first.row.operation),
                       std::to_string(sizes.front()->row.vertices) + "-" +
                           std::to_string(sizes.back()->row.vertices)};
        for (size_t k = 0; k < unboundContestants.size(); k++) {
            std::vector<std::pair<double, double>> points;
            for (const PlannedRow* line : sizes) {
                Spread t{};
                if (milliseconds(*line, k, samples, &t)) {
                    // If time grows as c * n^p, then log(time) = log(c) + p * log(n), so the slope
                    // through these points is the exponent p.
                    points.push_back({std::log(line->row.vertices), std::log(t.median)});
                }
            }
            if (points.size() < 2) {
                cells.push_back("-");
                continue;
            }
            const double n = static_cast<double>(points.size());
            // The means are summed up already divided by n, and the slope is sxy / sxx around
            // them. The sizes of a family differ, so with two points or more sxx is above 0.
            double mx = 0, my = 0;
            for (auto [x, y] : points) {
                mx += x / n;
                my += y / n;
            }
            double sxy = 0, sxx = 0;
            for (auto [x, y] : points) {
                sxy += (x - mx) * (y - my);
                sxx += (x - mx) * (x - mx);
            }
            // 2 ms at 1000 vertices and 30 ms at 10000 give log(15) / log(10), printed as 1.18.
            std::string cell = formatted("%.2f", sxy / sxx);
            // The points follow the rising sizes, so the last is the largest one timed; exp undoes
            // the logarithm and the rounding to no decimals restores the whole number.
            if (points.size() < sizes.size()) {
                cell += " (to " + formatted("%.0f", std::exp(points.back().first)) + ")";
            }
            cells.push_back(cell);
        }
        lines.push_back(cells);
    }
    // With nothing but the heading the section is left out, title included.
    if (lines.size() == 1) {
        return;
    }
    std::fprintf(out,
                 "\n%sFitted exponents\n\nThe slope of log(time) over log(vertices) by least "
                 "squares through the medians above, each family and operation over the sizes "
                 "where the contestant was timed (\"to N\": only up to N).\n\n",
                 markdown ? "## " : "");
    writeGrid(out, lines, markdown);
}

}  // namespace

// The key under which the times must stand in Samples. If the timed benchmark were named in
// another way, milliseconds would find nothing and the tables would show dashes without an error.
std::string unboundBenchmarkName(const char* contestant, const UnboundRow& row) {
    return std::string(contestant) + "/" + unboundRowName(row);
}

// Takes the row's part of the name alone, as only our own check is timed and no contestant has to
// be told apart.
std::string checkBenchmarkName(const std::string& row) {
    return "check/" + row;
}

void writeUnboundTables(FILE* out, const std::vector<PlannedRow>& rows, const Samples& samples,
                        const std::string& build, bool markdown) {
    const char* item = markdown ? "- " : "  ";
    // The build text ends in a space and no line break because writeTimes goes on in the same
    // paragraph, so writeTimes has to come next.
    std::fprintf(out, "\n%s%s in unbound mode against its peers\n\n%s ", markdown ? "## " : "",
                 unboundContestants[0]->name, build.c_str());
    writeTimes(out, rows, samples, item, markdown);
    writeMemory(out, rows, item, markdown);
    writeExponents(out, rows, samples, markdown);
}

// Works from the probes alone, so it can be asked without any timing. It goes through all rows and
// contestants rather than stopping at the first disagreement, so that each one is reported on
// stderr. Pairs without a GEOS area do not count against a contestant unless it gave no result
// itself.
bool unboundAreasAgree(const std::vector<PlannedRow>& rows) {
    bool agree = true;
    for (const PlannedRow& line : rows) {
        for (size_t k = 0; k < line.contestants.size(); k++) {
            const AreaCheck check = areaCheck(line, k);
            if (check.beyond > 0 || check.failed > 0) {
                // The largest difference and the smallest allowance may come from different pairs;
                // the verdict rests on beyond, which is counted pair by pair.
                std::fprintf(stderr,
                             "engine_bench: %s on %s: result areas up to %.3g from GEOS's "
                             "(allowance %.3g), %d of %d pairs without a result\n",
                             unboundContestants[k]->name, unboundRowName(line.row).c_str(),
                             check.largest, check.allowance, check.failed, line.row.pairCount);
                agree = false;
            }
        }
    }
    return agree;
}
