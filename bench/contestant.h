#pragma once

// One library that computes the four operations, as the benchmark drives it: the pair is
// turned into the library's own form outside the timed loop, then one operation at a time
// is timed; the area of the result checks that all contestants compute the same thing.

#include <cstdint>

#include "geometry/workspace.h"

struct Contestant {
    const char* name;
    void (*prepare)(const Polygon& a, const Polygon& b);
    // The timed step: computes the operation and throws its result away.
    void (*run)(int16_t operation);
    // Islands minus holes of the operation's result (-1 when the library failed).
    double (*resultArea)(int16_t operation);
};

extern const Contestant voxtelaContestant;
extern const Contestant clipperContestant;
extern const Contestant geosContestant;
extern const Contestant boostContestant;
