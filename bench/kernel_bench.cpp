// The kernel's share of one operation on two full polygons: the engine classifies every
// vertex of each polygon against the other and intersects every pair of edges, and the
// operation command tests both polygons for simplicity first.

#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/point_in_polygon.h"
#include "geometry/polygon_shape.h"
#include "geometry/segment_intersection.h"

namespace {

// A star of MAX_VERTICES vertices around (cx, 0.5), turned by `turn` radians, so that two of
// them overlap with many crossings.
Polygon star(double cx, double turn) {
    Polygon poly{};
    poly.count = MAX_VERTICES;
    for (int i = 0; i < MAX_VERTICES; i++) {
        double angle = turn + 2 * M_PI * i / MAX_VERTICES;
        double radius = i % 2 == 0 ? 0.45 : 0.2;
        poly.x[i] = cx + radius * std::cos(angle);
        poly.y[i] = 0.5 + radius * std::sin(angle);
    }
    return poly;
}

// Every vertex of one star against the other; range(0) != 0 puts both past x = 1, where the
// ray has to run beyond the polygon.
void BM_PointInPolygonAllVertices(benchmark::State& state) {
    const double cx = state.range(0) != 0 ? 1.3 : 0.5;
    const Polygon a = star(cx, 0.0);
    const Polygon b = star(cx, 0.013);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < b.count; i++) {
            sum += pointInPolygon(a, {b.x[i], b.y[i]});
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * b.count);
}
BENCHMARK(BM_PointInPolygonAllVertices)->Arg(0)->Arg(1);

void BM_SegmentIntersectionAllEdgePairs(benchmark::State& state) {
    const Polygon a = star(0.5, 0.0);
    const Polygon b = star(0.5, 0.013);
    for (auto _ : state) {
        int sum = 0;
        Segment out;
        for (int i = 0; i < a.count; i++) {
            const int i1 = (i + 1) % a.count;
            const Segment ea = {a.x[i], a.y[i], a.x[i1], a.y[i1]};
            for (int j = 0; j < b.count; j++) {
                const int j1 = (j + 1) % b.count;
                sum += segmentIntersection(&out, ea, {b.x[j], b.y[j], b.x[j1], b.y[j1]});
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * a.count * b.count);
}
BENCHMARK(BM_SegmentIntersectionAllEdgePairs);

void BM_IsSimpleFullPolygon(benchmark::State& state) {
    const Polygon a = star(0.5, 0.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(isSimple(a));
    }
}
BENCHMARK(BM_IsSimpleFullPolygon);

}  // namespace
