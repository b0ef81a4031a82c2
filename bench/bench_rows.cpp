/*
 * Builds the table's rows by drawing the pairs of each family and size once, then filtering that
 * same draw separately for each of four operations. The filter is a trial run of the engine, so a
 * pair can be kept for one operation and left out for another.
 */
#include "bench_rows.h"

#include "contestant.h"

namespace {

constexpr PairFamily families[] = {FAMILY_BRACKETS, FAMILY_STARS};
constexpr int sizes[] = {10, 20, 50, 100};

Refusal refusalOf(Outcome outcome) {
    if (outcome == Outcome::TooManySides) {
        return REFUSAL_TOO_MANY_SIDES;
    }
    if (outcome == Outcome::TooManyComponents) {
        return REFUSAL_TOO_MANY_COMPONENTS;
    }
    return REFUSAL_FAILED;
}

// Pairs kept and pairs counted in leftOut add up to drawn.
BenchRow keptPairs(PairFamily family, int vertices, Operation operation,
                   const std::vector<LargePair>& drawn) {
    BenchRow row = {family, vertices, operation, static_cast<int>(drawn.size()), {}, {}};
    voxtelaContestant.prepare(drawn);
    for (int i = 0; i < row.drawn; i++) {
        // An area of 0 is a valid empty result and stays in the row.
        if (voxtelaContestant.resultArea(i, operation) >= 0) {
            row.pairs.push_back(drawn[static_cast<size_t>(i)]);
        } else {
            // The outcome is that of the engine's latest run, so it has to be read before the next
            // resultArea call.
            row.leftOut[refusalOf(voxtelaLastOutcome())]++;
        }
    }
    return row;
}

}  // namespace

const char* operationLabel(Operation operation) {
    static const char* const labels[] = {"Intersection", "Union", "A-B", "B-A", "Xor"};
    return labels[static_cast<int>(operation)];
}

std::vector<BenchRow> benchRows(int pairsPerSize) {
    std::vector<BenchRow> rows;
    for (PairFamily family : families) {
        for (int vertices : sizes) {
            std::vector<LargePair> drawn;
            for (uint64_t seed = 1; seed <= static_cast<uint64_t>(pairsPerSize); seed++) {
                drawn.push_back(ringsOf(benchPair(family, vertices, seed)));
            }
            // writeCheckShares takes the rows in fours and heads its columns in this order, so a
            // change here must be made there too.
            for (const Operation operation : {Operation::Intersection, Operation::Union,
                                              Operation::AMinusB, Operation::BMinusA}) {
                rows.push_back(keptPairs(family, vertices, operation, drawn));
            }
        }
    }
    return rows;
}

std::string rowName(const BenchRow& row) {
    return std::string(familyName(row.family)) + "/" + std::to_string(row.vertices) + "/" +
           operationLabel(row.operation);
}
