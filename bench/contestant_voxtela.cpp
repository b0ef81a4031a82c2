/*
 * Runs the program-mode engine as one contestant of the bench. Pairs are stored first, then
 * computed by index on one engine shared by every call, and the latest outcome stays readable
 * afterwards. An index must lie within the pairs last stored.
 */
#include <cmath>
#include <vector>

#include "contestant.h"
#include "engine/engine.h"

namespace {

std::vector<LargePair> pairs;
Outcome lastOutcome = Outcome::Result;

Engine& programEngine() {
    static Engine engine(EngineMode::Program);
    return engine;
}

void prepare(const std::vector<LargePair>& prepared) {
    pairs = prepared;
}

// The engine works on its own copies, so every run starts from the pair as given.
Outcome compute(int pair, Operation operation) {
    const LargePair& given = pairs[static_cast<size_t>(pair)];
    lastOutcome = programEngine().compute(operation, given.a, given.b);
    return lastOutcome;
}

void run(int pair, Operation operation) {
    compute(pair, operation);
}

double resultArea(int pair, Operation operation) {
    const Outcome outcome = compute(pair, operation);
    if (outcome != Outcome::Result && outcome != Outcome::Empty) {
        return -1;
    }
    const Engine& engine = programEngine();
    double area = 0;
    for (const ResultComponent& c : engine.components()) {
        const double twice = ringTwiceArea(engine.vertices().data() + c.first, c.count);
        // Taking the absolute value leaves the sign to the hole flag alone: an island of area 16
        // with a hole of area 1 adds 8 - (-8) worth of nothing else, just 16 - 1 = 15.
        area += (c.hole ? -0.5 : 0.5) * std::fabs(twice);
    }
    return area;
}

}  // namespace

const Contestant voxtelaContestant = {"voxtela", prepare, run, resultArea};

Outcome voxtelaLastOutcome() {
    return lastOutcome;
}
