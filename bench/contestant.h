#pragma once

// One library that computes the operations, as the benchmark drives it: the pairs of one
// table row are turned into the library's own form outside the timed loop, then one
// operation at a time is timed; the area of each result checks that all contestants
// compute the same thing.

#include <cstdint>
#include <vector>

#include "engine/operation_rules.h"
#include "engine/outcome.h"
#include "tests/support/large_pairs.h"

struct Contestant {
    const char* name;  // as the tables head its column
    void (*prepare)(const std::vector<LargePair>& pairs);
    // The timed step: computes the operation on prepared pair `pair` and throws its result
    // away.
    void (*run)(int pair, Operation operation);
    // Islands minus holes of the operation's result on prepared pair `pair` (-1 when the
    // library failed).
    double (*resultArea)(int pair, Operation operation);
};

// The engine in program mode, the interactive program's computation with its limits, and
// an Engine object in unbound mode.
extern const Contestant voxtelaContestant;
extern const Contestant voxtelaUnboundContestant;
extern const Contestant clipperContestant;
extern const Contestant geosContestant;
// Boost.Geometry as release 1.74 ships it, rescaling the coordinates to integers for its
// overlay, and with the rescaling compiled out, as later releases default to.
extern const Contestant boostRescaledContestant;
extern const Contestant boostUnscaledContestant;

// The columns of the program-mode table and of the unbound tables: ours first, then the
// peers in the same order.
extern const std::vector<const Contestant*> programContestants;
extern const std::vector<const Contestant*> unboundContestants;

// What the engine's last program-mode run came to.
Outcome voxtelaLastOutcome();

// Twice the signed area of a ring: positive counter-clockwise.
double ringTwiceArea(const Point* ring, size_t count);
