#pragma once

// Every result is checked before it is shown, with exact predicates rather than the
// tolerance its steps used: each loop a ring of at least 3 vertices that no edge of the result
// crosses; each hole inside exactly one island and no two islands overlapping; and a point well
// inside each loop lying in A and in B as the operation asks (inside the result for an island,
// outside it for a hole). A point closer than RESULT_CHECK_SLACK to the boundary of A or of B
// counts as either side there: the steps may move a boundary that far.

#include <cstdint>
#include <span>

#include "geometry/point.h"

constexpr double RESULT_CHECK_SLACK = 4e-6;

// One loop of a result, as two coordinate arrays.
struct LoopView {
    const double* x;
    const double* y;
    int count;
    bool hole;
};

// One ring of an operand, as two coordinate arrays; an operand is a set of them, a point
// inside it when inside an odd number of them.
struct RingView {
    const double* x;
    const double* y;
    int count;
};

// Whether the operation takes a point with these places in A and B (inA, inB) as its own:
// the code as currentOperation's, or RESULT_XOR.
constexpr int16_t RESULT_XOR = 4;
bool operationTakes(int16_t operation, bool inA, bool inB);

// 1 when the loops pass every test, 0 when one fails.
int resultIsSound(int16_t operation, std::span<const RingView> a, std::span<const RingView> b,
                  const LoopView* loops, int count);

// The check's working storage, kept by a caller that checks many results so that a warm check
// allocates nothing.
class ResultCheckScratch {
  public:
    ResultCheckScratch();
    ~ResultCheckScratch();
    ResultCheckScratch(const ResultCheckScratch&) = delete;
    ResultCheckScratch& operator=(const ResultCheckScratch&) = delete;
    struct Parts;
    Parts* parts;
};
int resultIsSound(int16_t operation, std::span<const RingView> a, std::span<const RingView> b,
                  const LoopView* loops, int count, ResultCheckScratch* scratch);
