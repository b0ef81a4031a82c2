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

BenchRow keptPairs(PairFamily family, int vertices, int16_t operation,
                   const std::vector<PolygonPair>& drawn) {
    BenchRow row = {family, vertices, operation, static_cast<int>(drawn.size()), {}, {}};
    voxtelaContestant.prepare(drawn);
    for (int i = 0; i < row.drawn; i++) {
        if (voxtelaContestant.resultArea(i, operation) >= 0) {
            row.pairs.push_back(drawn[static_cast<size_t>(i)]);
        } else {
            row.leftOut[refusalOf(voxtelaLastOutcome())]++;
        }
    }
    return row;
}

}  // namespace

const char* const operationLabels[4] = {"Intersection", "Union", "A-B", "B-A"};

std::vector<BenchRow> benchRows(int pairsPerSize) {
    std::vector<BenchRow> rows;
    for (PairFamily family : families) {
        for (int vertices : sizes) {
            std::vector<PolygonPair> drawn;
            for (uint64_t seed = 1; seed <= static_cast<uint64_t>(pairsPerSize); seed++) {
                drawn.push_back(benchPair(family, vertices, seed));
            }
            for (int16_t operation = 0; operation < 4; operation++) {
                rows.push_back(keptPairs(family, vertices, operation, drawn));
            }
        }
    }
    return rows;
}

std::string rowName(const BenchRow& row) {
    return std::string(familyName(row.family)) + "/" + std::to_string(row.vertices) + "/" +
           operationLabels[row.operation];
}
