/*
 * Measures how far the contestants' result areas lie from GEOS's. geosAreas makes the reference,
 * compareAreas sums up one contestant on one row against it, and areasAgree judges the finished
 * table. A negative area stands for no result, and it keeps its place in the reference so that
 * index i means pair i; the reference must therefore come from the same row.
 */
#include "area_agreement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::vector<double> geosAreas(const BenchRow& row) {
    std::vector<double> areas;
    // resultArea names a pair only by its index, so the row's pairs are handed over first.
    geosContestant.prepare(row.pairs);
    for (size_t i = 0; i < row.pairs.size(); i++) {
        areas.push_back(geosContestant.resultArea(static_cast<int>(i), row.operation));
    }
    return areas;
}

AreaAgreement compareAreas(const Contestant& contestant, const BenchRow& row,
                           const std::vector<double>& reference) {
    AreaAgreement agreement;
    contestant.prepare(row.pairs);
    for (size_t i = 0; i < row.pairs.size(); i++) {
        const double area = contestant.resultArea(static_cast<int>(i), row.operation);
        // Tested before the reference, so a failure counts even where GEOS gave no result either.
        if (area < 0) {
            agreement.failed++;
            continue;
        }
        if (reference[i] < 0) {
            continue;  // nothing to hold it against
        }
        agreement.runs++;
        const double difference = std::fabs(area - reference[i]);
        agreement.differing += difference > AREA_MARK;
        agreement.largest = std::max(agreement.largest, difference);
    }
    return agreement;
}

bool areasAgree(const std::vector<const Contestant*>& contestants,
                const std::vector<TableRow>& table) {
    bool agree = true;
    // Goes on after a disagreement so that each one is named.
    for (const TableRow& line : table) {
        for (size_t k = 0; k < contestants.size(); k++) {
            const AreaAgreement& area = line.figures[k].area;
            // figures[k] belongs to contestants[k], so both need the same order. A single failed
            // pair is enough, however close the rest; a largest difference of 2e-6 is over the
            // limit too.
            if (area.largest > AREA_LIMIT || area.failed > 0) {
                std::fprintf(stderr,
                             "engine_bench: %s on %s: result areas up to %.3g from GEOS's, "
                             "%d of %zu pairs without a result\n",
                             contestants[k]->name, rowName(*line.row).c_str(), area.largest,
                             area.failed, line.row->pairs.size());
                agree = false;
            }
        }
    }
    return agree;
}
