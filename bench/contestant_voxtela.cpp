#include <cmath>
#include <vector>

#include "contestant.h"
#include "engine/engine.h"
#include "engine/operation_rules.h"

namespace {

struct PointPair {
    std::vector<Point> a;
    std::vector<Point> b;
};

std::vector<PointPair> pairs;
Outcome lastOutcome = Outcome::Result;

Engine& programEngine() {
    static Engine engine(EngineMode::Program);
    return engine;
}

void prepare(const std::vector<PolygonPair>& prepared) {
    pairs.clear();
    for (const PolygonPair& pair : prepared) {
        pairs.push_back({polygonPoints(pair.a), polygonPoints(pair.b)});
    }
}

// The engine works on its own copies, so every run starts from the pair as given.
Outcome compute(int pair, int16_t operation) {
    const PointPair& given = pairs[static_cast<size_t>(pair)];
    lastOutcome = programEngine().compute(operationOfCode(operation), given.a, given.b);
    return lastOutcome;
}

void run(int pair, int16_t operation) {
    compute(pair, operation);
}

double resultArea(int pair, int16_t operation) {
    const Outcome outcome = compute(pair, operation);
    if (outcome != Outcome::Result && outcome != Outcome::Empty) {
        return -1;
    }
    const Engine& engine = programEngine();
    double area = 0;
    for (const ResultComponent& c : engine.components()) {
        double twice = 0;
        for (uint32_t i = 0; i < c.count; i++) {
            const Point& p = engine.vertices()[c.first + i];
            const Point& q = engine.vertices()[c.first + (i + 1) % c.count];
            twice += p.x * q.y - q.x * p.y;
        }
        area += (c.hole ? -0.5 : 0.5) * std::fabs(twice);
    }
    return area;
}

}  // namespace

const Contestant voxtelaContestant = {"voxtela", prepare, run, resultArea};

Outcome voxtelaLastOutcome() {
    return lastOutcome;
}
