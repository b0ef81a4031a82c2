/*
 * Turns measured figures into the program-mode comparison table and its notes. Each row becomes a
 * line of text cells under matching headings, the grid is written from those lines, and the legend
 * and area totals follow. Figures are matched to contestants by index, and index 0 is taken as our
 * engine throughout, so the order of the contestants must be the same in the setting and in every
 * row.
 */
#include "peer_table.h"

#include <algorithm>

#include "geometry/tolerance.h"
#include "table_text.h"

namespace {

// The median comes first, then the lowest and highest sample in brackets. The marks are
// independent, so a cell can carry both: a star for differing areas, an exclamation mark for runs
// without a result.
std::string timeCell(const ContestantFigures& figures) {
    if (!figures.measured) {
        return "-";
    }
    const Spread& t = figures.microseconds;
    std::string cell =
        threeFigures(t.median) + " [" + threeFigures(t.low) + "-" + threeFigures(t.high) + "]";
    if (figures.area.differing > 0) {
        cell += " *";
    }
    if (figures.area.failed > 0) {
        cell += " !";
    }
    return cell;
}

std::string leftOutCell(const BenchRow& row) {
    // The letters follow the index order of leftOut and are explained in the legend that
    // writeTable prints, so the three must change together. Counts of 2, 0 and 1 give "3 (2 L, 1
    // F)"; a reason with no pairs is omitted.
    static const char* const letters[REFUSALS] = {"L", "C", "F"};
    int total = 0;
    std::string reasons;
    for (int r = 0; r < REFUSALS; r++) {
        if (row.leftOut[r] > 0) {
            reasons +=
                (reasons.empty() ? "" : ", ") + std::to_string(row.leftOut[r]) + " " + letters[r];
            total += row.leftOut[r];
        }
    }
    return total == 0 ? "0" : std::to_string(total) + " (" + reasons + ")";
}

// The column order here must match rowCells: five fixed columns, one for each contestant, then the
// two that compare ours with the fastest peer.
Cells headings(const TableSetting& setting) {
    Cells cells = {"family", "size", "operation", "pairs", "left out"};
    for (const Contestant* c : setting.contestants) {
        cells.push_back(std::string(c->name) + " us");
    }
    cells.push_back("fastest peer");
    cells.push_back(std::string(setting.contestants[0]->name) + "/fastest");
    return cells;
}

Cells rowCells(const TableSetting& setting, const TableRow& table) {
    const BenchRow& row = *table.row;
    Cells cells = {
        familyName(row.family), std::to_string(row.vertices), operationLabel(row.operation),
        std::to_string(row.pairs.size()) + " of " + std::to_string(row.drawn), leftOutCell(row)};
    // The fastest peer; 0, the engine's own column, while no peer was measured.
    size_t fastest = 0;
    for (size_t k = 0; k < table.figures.size(); k++) {
        cells.push_back(timeCell(table.figures[k]));
        const bool peer = k > 0 && table.figures[k].measured;
        // The first measured peer is taken whatever its time, and later ones replace it only when
        // strictly faster, so a tie keeps the earlier. Medians of 4 for ours and 6 and 5 for the
        // peers end with index 2.
        if (peer && (fastest == 0 || table.figures[k].microseconds.median <
                                         table.figures[fastest].microseconds.median)) {
            fastest = k;
        }
    }
    // Without both our own time and a peer's there is no ratio, but two cells are still added so
    // that the line keeps its full width.
    if (fastest == 0 || !table.figures[0].measured) {
        cells.push_back("-");
        cells.push_back("-");
    } else {
        cells.push_back(setting.contestants[fastest]->name);
        // Ours divided by the peer's: 4 against 5 prints 0.80, and a value below 1 means ours is
        // faster.
        cells.push_back(formatted("%.2f", table.figures[0].microseconds.median /
                                              table.figures[fastest].microseconds.median));
    }
    return cells;
}

// How far each contestant's areas stray from GEOS's over the whole table.
void writeAreaNotes(FILE* out, const TableSetting& setting, const std::vector<TableRow>& rows,
                    const char* item) {
    for (size_t k = 0; k < setting.contestants.size(); k++) {
        // The counts add up over the rows, while the largest difference is a maximum, so it
        // describes the worst row and not a sum.
        AreaAgreement total;
        for (const TableRow& row : rows) {
            const AreaAgreement& area = row.figures[k].area;
            total.runs += area.runs;
            total.differing += area.differing;
            total.failed += area.failed;
            total.largest = std::max(total.largest, area.largest);
        }
        std::fprintf(out, "%s%s: %d of %d results differ from GEOS's area by more than %g", item,
                     setting.contestants[k]->name, total.differing, total.runs, AREA_MARK);
        if (total.differing > 0) {
            std::fprintf(out, ", by at most %.2g", total.largest);
        }
        if (total.failed > 0) {
            std::fprintf(out, "; %d gave no result (!)", total.failed);
        }
        std::fprintf(out, "\n");
    }
}

}  // namespace

// Sorts its own copy, so the caller's samples keep their order. At least one sample is required,
// since the ends are read directly. An even count averages the middle two: 3, 1, 2 and 10 give a
// median of 2.5 with a range of 1 to 10.
Spread spreadOf(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, samples.front(), samples.back()};
}

void writeTable(FILE* out, const TableSetting& setting, const std::vector<TableRow>& rows,
                bool markdown) {
    std::vector<Cells> lines = {headings(setting)};
    for (const TableRow& row : rows) {
        lines.push_back(rowCells(setting, row));
    }
    const char* item = markdown ? "- " : "  ";
    // The build description opens the paragraph that the next call continues, hence the trailing
    // space instead of a line break.
    std::fprintf(out, "%s%s in program mode against its peers\n\n%s ", markdown ? "## " : "",
                 setting.contestants[0]->name, setting.build.c_str());
    std::fprintf(out,
                 "Each time is the CPU time of one operation in microseconds, averaged over the "
                 "row's pairs: the median of %d repetitions, interleaved at random across "
                 "contestants and rows after a warm-up, with [min-max] of the repetitions.\n\n",
                 setting.repetitions);
    writeGrid(out, lines, markdown);
    std::fprintf(out,
                 "\n%spairs: the row's seeded pairs that every contestant computes, of those "
                 "drawn. left out: pairs our engine refuses, timed for no contestant: L a "
                 "result loop over %d vertices, C more than %d components, F another "
                 "failure.\n",
                 item, MAX_VERTICES, MAX_RESULTS);
    std::fprintf(out,
                 "%sboost rescaled: Boost.Geometry as release 1.74 ships it, rescaling the "
                 "coordinates to integers for its overlay; boost unscaled: the same built with "
                 "BOOST_GEOMETRY_NO_ROBUSTNESS, the default of later releases.\n",
                 item);
    // The cross product at a vertex is twice the area of the triangle it forms with its
    // neighbours, so dropping the vertex moves the area by at most half the tolerance.
    std::fprintf(out,
                 "%s*: a result area differs from GEOS's by more than %g on a pair of the row; "
                 "!: the library gave no result on a pair of the row. Our engine drops from its "
                 "result loops each vertex collinear with its neighbours within the tolerance "
                 "(a cross product of at most %g), which moves the area by up to %g a vertex: "
                 "its differences are expected to come from there.\n",
                 item, AREA_MARK, EPSILON, EPSILON / 2);
    writeAreaNotes(out, setting, rows, item);
}
