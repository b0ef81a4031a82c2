#include "contestant.h"
#include "engine/engine.h"

namespace {

// One engine for every run, as a caller keeps it: a warm run allocates nothing.
Engine& engine() {
    static Engine unbound(EngineMode::Unbound);
    return unbound;
}

std::vector<LargePair> pairs;

void prepare(const std::vector<LargePair>& prepared) {
    pairs = prepared;
}

Outcome compute(int pair, Operation operation) {
    const LargePair& given = pairs[static_cast<size_t>(pair)];
    return engine().compute(operation, given.a, given.b);
}

void run(int pair, Operation operation) {
    compute(pair, operation);
}

// Islands run counter-clockwise and holes clockwise: the signed sum is the area.
double resultArea(int pair, Operation operation) {
    const Outcome outcome = compute(pair, operation);
    if (outcome != Outcome::Result && outcome != Outcome::Empty) {
        return -1;
    }
    double twice = 0;
    for (const ResultComponent& c : engine().components()) {
        twice += ringTwiceArea(engine().vertices().data() + c.first, c.count);
    }
    return twice / 2;
}

}  // namespace

const Contestant voxtelaUnboundContestant = {"voxtela", prepare, run, resultArea};
