#pragma once

// The rows of the unbound tables: one family, size and operation each, on seeded pairs of
// tests/support/large_pairs.h. Every pair counts: the unbound engine has no limit to refuse
// a pair by, and a run that fails is shown as failed. The largest sizes take fewer pairs and
// repetitions, so that the whole bench keeps to its time.

#include <string>
#include <vector>

#include "engine/operation_rules.h"
#include "tests/support/large_pairs.h"

struct UnboundRow {
    LargeFamily family;
    int vertices;  // per operand
    Operation operation;
    int pairCount;                 // seeds 1 .. pairCount
    int repetitions;               // of the timed runs
    std::vector<LargePair> pairs;  // drawn only for the rows a run measures
};

const char* largeFamilyName(LargeFamily family);
// The family of that name; false when there is none.
bool largeFamilyNamed(const std::string& name, LargeFamily* family);

// Every family at its sizes, sizes rising within a family, the five operations at each
// size; at most `maxRepetitions` repetitions a row.
std::vector<UnboundRow> unboundRows(int maxRepetitions);

void drawPairs(UnboundRow* row);

// "unbound/smooth/1000/Union": the row's part of a benchmark name.
std::string unboundRowName(const UnboundRow& row);
