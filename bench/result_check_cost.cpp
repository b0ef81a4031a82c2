#include "result_check_cost.h"

#include "engine/engine.h"

namespace {

// The rings go into one array, each as its x then its y; the views are taken once all are
// in, as the array moves while it grows.
struct ResultBuilder {
    CheckedResult result;
    std::vector<size_t> starts;
    std::vector<int> counts;
    std::vector<bool> holes;

    void add(const Point* points, size_t count, bool hole) {
        starts.push_back(result.coordinates.size());
        counts.push_back(static_cast<int>(count));
        holes.push_back(hole);
        for (size_t i = 0; i < count; i++) {
            result.coordinates.push_back(points[i].x);
        }
        for (size_t i = 0; i < count; i++) {
            result.coordinates.push_back(points[i].y);
        }
    }

    // The first ring is A, the second B, the rest the loops.
    CheckedResult finish() {
        for (size_t i = 0; i < starts.size(); i++) {
            const double* x = result.coordinates.data() + starts[i];
            const double* y = x + counts[i];
            if (i < 2) {
                (i == 0 ? result.a : result.b).push_back({x, y, counts[i]});
            } else {
                result.loops.push_back({x, y, counts[i], holes[i]});
            }
        }
        return std::move(result);
    }
};

// The engine of each mode that the results come from, kept as a caller keeps one.
Engine& engineOf(EngineMode mode) {
    static Engine program(EngineMode::Program);
    static Engine unbound(EngineMode::Unbound);
    return mode == EngineMode::Program ? program : unbound;
}

}  // namespace

std::vector<CheckedResult> checkedResults(EngineMode mode, const std::vector<LargePair>& pairs,
                                          Operation operation) {
    std::vector<CheckedResult> results;
    for (const LargePair& pair : pairs) {
        ResultBuilder builder;
        builder.result.operation = codeOfOperation(operation);
        builder.add(pair.a.data(), pair.a.size(), false);
        builder.add(pair.b.data(), pair.b.size(), false);
        Engine& engine = engineOf(mode);
        const Outcome outcome = engine.compute(operation, pair.a, pair.b);
        for (const ResultComponent& c : engine.components()) {
            builder.add(engine.vertices().data() + c.first, c.count, c.hole);
        }
        if (outcome == Outcome::Result || outcome == Outcome::Empty) {
            results.push_back(builder.finish());
        }
    }
    return results;
}

int checkAll(const std::vector<CheckedResult>& results) {
    // Kept across calls, as the engine keeps its own: a warm check allocates nothing.
    static ResultCheckScratch scratch;
    int sound = 0;
    for (const CheckedResult& r : results) {
        sound += resultIsSound(r.operation, r.a, r.b, r.loops.data(),
                               static_cast<int>(r.loops.size()), &scratch);
    }
    return sound;
}
