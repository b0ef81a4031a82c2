// Pairs in near contact, as the engine meets them when a drawing is snapped to a grid or a
// vertex is typed onto the other polygon's side: the benchmark's bracket pairs with every
// vertex of B that lies near A's boundary moved to 2e-7 off it (B still clear of itself).
// Most of their runs fail the first computation or show its steps disagreeing, and are
// computed a second time on snapped copies; the figure is the time of all four operations on
// the whole set, to set beside a build without that second pass (filter with
// --benchmark_filter=NearContact).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench_pairs.h"
#include "engine/engine.h"
#include "geometry/point.h"
#include "geometry/polygon_shape.h"
#include "geometry/workspace.h"

namespace {

// Vertex i of b moved to `distance` across A's nearest edge from its foot there, when that
// foot is within `reach`.
void moveNear(const Polygon& a, double distance, double reach, int i, Polygon* b) {
    double best = reach;
    Point to = {b->x[i], b->y[i]};
    for (int k = 0; k < a.count; k++) {
        const int j = (k + 1) % a.count;
        const double dx = a.x[j] - a.x[k];
        const double dy = a.y[j] - a.y[k];
        const double t = std::clamp(
            ((b->x[i] - a.x[k]) * dx + (b->y[i] - a.y[k]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double fx = a.x[k] + t * dx;
        const double fy = a.y[k] + t * dy;
        const double d = std::hypot(b->x[i] - fx, b->y[i] - fy);
        if (d < best) {
            best = d;
            const double length = std::hypot(dx, dy);
            to = {fx - dy / length * distance, fy + dx / length * distance};
        }
    }
    b->x[i] = to.x;
    b->y[i] = to.y;
}

// Every vertex at least 1e-5 from the sides that do not end at it: moving a vertex of B onto
// A's boundary can bring it against B's own sides, a near contact of another kind.
bool clearOfItself(const Polygon& poly) {
    for (int i = 0; i < poly.count; i++) {
        for (int k = 0; k < poly.count; k++) {
            const int j = (k + 1) % poly.count;
            if (k == i || j == i) {
                continue;
            }
            const double dx = poly.x[j] - poly.x[k];
            const double dy = poly.y[j] - poly.y[k];
            const double t = std::clamp(
                ((poly.x[i] - poly.x[k]) * dx + (poly.y[i] - poly.y[k]) * dy) / (dx * dx + dy * dy),
                0.0, 1.0);
            if (std::hypot(poly.x[i] - poly.x[k] - t * dx, poly.y[i] - poly.y[k] - t * dy) < 1e-5) {
                return false;
            }
        }
    }
    return true;
}

struct Pair {
    std::vector<Point> a;
    std::vector<Point> b;
};

std::vector<Pair> nearContactPairs() {
    std::vector<Pair> pairs;
    for (int size = 10; size <= MAX_VERTICES; size += 2) {
        PolygonPair pair = benchPair(FAMILY_BRACKETS, size, 1);
        for (int i = 0; i < pair.b.count; i++) {
            moveNear(pair.a, 2e-7, 0.02, i, &pair.b);
        }
        if (isSimple(pair.b) && clearOfItself(pair.b)) {
            pairs.push_back({polygonPoints(pair.a), polygonPoints(pair.b)});
        }
    }
    return pairs;
}

void BM_NearContactPairs(benchmark::State& state) {
    const std::vector<Pair> pairs = nearContactPairs();
    Engine engine(EngineMode::Program);
    const Operation operations[] = {Operation::Intersection, Operation::Union, Operation::AMinusB,
                                    Operation::BMinusA};
    for (auto _ : state) {
        for (const Pair& pair : pairs) {
            for (const Operation operation : operations) {
                benchmark::DoNotOptimize(engine.compute(operation, pair.a, pair.b));
            }
        }
    }
}

BENCHMARK(BM_NearContactPairs)->Unit(benchmark::kMicrosecond);

}  // namespace
