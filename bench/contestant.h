#pragma once

// One library that computes the four operations, as the benchmark drives it: the pairs of
// one table row are turned into the library's own form outside the timed loop, then one
// operation at a time is timed; the area of each result checks that all contestants
// compute the same thing.

#include <cstdint>
#include <vector>

#include "bench_pairs.h"
#include "engine/outcome.h"

struct Contestant {
    const char* name;  // as the table heads its column
    void (*prepare)(const std::vector<PolygonPair>& pairs);
    // The timed step: computes the operation on prepared pair `pair` and throws its result
    // away.
    void (*run)(int pair, int16_t operation);
    // Islands minus holes of the operation's result on prepared pair `pair` (-1 when the
    // library failed).
    double (*resultArea)(int pair, int16_t operation);
};

extern const Contestant voxtelaContestant;
extern const Contestant clipperContestant;
extern const Contestant geosContestant;
// Boost.Geometry as release 1.74 ships it, rescaling the coordinates to integers for its
// overlay, and with the rescaling compiled out, as later releases default to.
extern const Contestant boostRescaledContestant;
extern const Contestant boostUnscaledContestant;

// What the engine's last run came to.
Outcome voxtelaLastOutcome();
