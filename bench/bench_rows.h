#pragma once

// The rows of the table: one family, size and operation each, with the seeded pairs drawn
// for it. A pair the engine refuses (a result loop over 100 vertices, more than 20
// components, or a failure of its own) is left out of the row for every contestant, so
// that each figure covers the same work; the row counts what it left out and why.

#include <cstdint>
#include <string>
#include <vector>

#include "bench_pairs.h"
#include "engine/operation_rules.h"

enum Refusal { REFUSAL_TOO_MANY_SIDES, REFUSAL_TOO_MANY_COMPONENTS, REFUSAL_FAILED };
constexpr int REFUSALS = 3;

struct BenchRow {
    PairFamily family;
    int vertices;
    Operation operation;
    int drawn;                     // pairs drawn for the row
    std::vector<LargePair> pairs;  // the ones every contestant computes
    int leftOut[REFUSALS];         // the others, by the engine's reason
};

// "Intersection", "Union", "A-B", "B-A", "Xor".
const char* operationLabel(Operation operation);

// Every family at every size, `pairsPerSize` seeds each, with the four operations.
std::vector<BenchRow> benchRows(int pairsPerSize);

// "brackets/10/Union": the row's part of a benchmark name.
std::string rowName(const BenchRow& row);
