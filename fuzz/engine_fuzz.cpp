// The engine on pairs of polygons decoded from the input. Random points almost never meet
// within the tolerance, so part of the time they are snapped to a coarse grid (shared
// edges, touching vertices, collinear runs) and part of the time B's vertices are put on
// A's edges and nudged off them by at most 1e-7 (near misses either side of the tolerance).
// Both go through isSimple; a simple pair then goes through all four operations in turn,
// as the operation command would run them one after another on the same pair.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_work.h"
#include "engine/program_operation.h"
#include "geometry/point.h"
#include "geometry/polygon_shape.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

namespace {

enum Placement { ON_GRID, NUDGED, ANYWHERE };

// A meeting point is computed on the edges it joins; anything this far off every edge of
// both polygons came from somewhere else.
constexpr double ON_BOUNDARY_DISTANCE = 1e-6;
// Pairs whose every vertex is this far from every other vertex and every edge it does not
// end are clear of the tolerance: the engine must answer them. The on-edge test bounds a
// vertex's distance times the edge's length, so near a short edge its band is wider than
// CLEAR_DISTANCE: a clear vertex is also outside that band by a margin.
constexpr double CLEAR_DISTANCE = 1e-5;
constexpr double CLEAR_CROSS_PRODUCT = 10 * EPSILON;

void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "engine fuzz: %s\n", what);
        abort();
    }
}

// The program's engine, kept from input to input as the program keeps it.
Engine& programEngine() {
    static Engine engine(EngineMode::Program);
    return engine;
}

double clampToSquare(double v) {
    return std::min(1.0, std::max(0.0, v));
}

double coordinate(FuzzedDataProvider* input, Placement placement, int grid) {
    if (placement == ON_GRID) {
        return input->ConsumeIntegralInRange<int>(0, grid) / static_cast<double>(grid);
    }
    return input->ConsumeIntegral<uint32_t>() / static_cast<double>(UINT32_MAX);
}

// A point of one of other's edges, at one of nine places along it (its start vertex
// among them), moved across the edge by up to EPSILON.
Point nearEdgeOf(FuzzedDataProvider* input, const Polygon& other) {
    const int i = input->ConsumeIntegralInRange<int>(0, other.count - 1);
    const int j = (i + 1) % other.count;
    const double t = input->ConsumeIntegralInRange<int>(0, 8) / 8.0;
    const double dx = other.x[j] - other.x[i];
    const double dy = other.y[j] - other.y[i];
    const double length = std::hypot(dx, dy);
    const double across = input->ConsumeIntegralInRange<int>(-4, 4) * (EPSILON / 4);
    Point p{other.x[i] + t * dx, other.y[i] + t * dy};
    if (length > 0) {
        p.x += -dy / length * across;
        p.y += dx / length * across;
    }
    return p;
}

// Points in angular order round their mean make a simple polygon unless points coincide
// or line up, which is what the other placements are for.
void sortRoundMean(Polygon* poly) {
    double mx = 0;
    double my = 0;
    for (int i = 0; i < poly->count; ++i) {
        mx += poly->x[i];
        my += poly->y[i];
    }
    mx /= poly->count;
    my /= poly->count;
    std::vector<Point> points;
    for (int i = 0; i < poly->count; ++i) {
        points.push_back({poly->x[i], poly->y[i]});
    }
    std::stable_sort(points.begin(), points.end(), [mx, my](const Point& a, const Point& b) {
        return std::atan2(a.y - my, a.x - mx) < std::atan2(b.y - my, b.x - mx);
    });
    for (int i = 0; i < poly->count; ++i) {
        const Point& sorted = points[static_cast<size_t>(i)];
        poly->x[i] = sorted.x;
        poly->y[i] = sorted.y;
    }
}

void decodePolygon(FuzzedDataProvider* input, Placement placement, int grid, const Polygon* other,
                   Polygon* poly) {
    poly->count =
        static_cast<int16_t>(input->ConsumeIntegralInRange<int>(MIN_VERTICES, MAX_VERTICES));
    for (int i = 0; i < poly->count; ++i) {
        Point p;
        if (other != nullptr && placement == NUDGED && input->ConsumeBool()) {
            p = nearEdgeOf(input, *other);
        } else {
            p.x = coordinate(input, placement, grid);
            p.y = coordinate(input, placement, grid);
        }
        poly->x[i] = clampToSquare(p.x);
        poly->y[i] = clampToSquare(p.y);
    }
    if (input->ConsumeBool()) {
        sortRoundMean(poly);
    }
}

bool samePolygon(const Polygon& a, const Polygon& b, bool reversed) {
    if (a.count != b.count) {
        return false;
    }
    for (int i = 0; i < a.count; ++i) {
        const int j = reversed ? a.count - 1 - i : i;
        if (a.x[i] != b.x[j] || a.y[i] != b.y[j]) {
            return false;
        }
    }
    return true;
}

double distanceToSegment(Point p, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - x1) * dx + (p.y - y1) * dy) / lengthSquared : 0;
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(p.x - (x1 + t * dx), p.y - (y1 + t * dy));
}

bool onBoundaryOf(Point p, const Polygon& poly) {
    for (int i = 0; i < poly.count; ++i) {
        const int j = (i + 1) % poly.count;
        if (distanceToSegment(p, poly.x[i], poly.y[i], poly.x[j], poly.y[j]) <=
            ON_BOUNDARY_DISTANCE) {
            return true;
        }
    }
    return false;
}

bool isProgramFailure(Outcome outcome) {
    for (const Outcome known :
         {Outcome::PointNotPlaced, Outcome::LoopNotClosed, Outcome::ResultInvalid,
          Outcome::TooManySides, Outcome::TooManyComponents}) {
        if (outcome == known) {
            return true;
        }
    }
    return false;
}

void checkVertexList(const VertexList& list) {
    check(list.vertices <= list.nodes.size(), "vertex list shorter than its polygon");
    for (const VertexNode& node : list.nodes) {
        check(node.next < list.nodes.size(), "vertex list link past its end");
        check(node.location >= -1 && node.location <= 1, "unknown vertex location");
    }
}

void checkComponent(const Polygon& component) {
    check(component.count >= 0 && component.count <= MAX_VERTICES,
          "component vertex count out of range");
    for (int i = 0; i < component.count; ++i) {
        const Point p{component.x[i], component.y[i]};
        check(std::isfinite(p.x) && std::isfinite(p.y), "component vertex not finite");
        check(onBoundaryOf(p, polygonA) || onBoundaryOf(p, polygonB),
              "component vertex on neither boundary");
    }
    // The loop closes back to vertex 0 by itself; its start is never stored twice.
    const int last = component.count - 1;
    check(component.count < MIN_VERTICES ||
              !samePoint(component.x[last], component.y[last], component.x[0], component.y[0]),
          "component stores its start again at its end");
}

// Every vertex of p at least CLEAR_DISTANCE from the other vertices of p and q, and from the
// edges of p and q that do not end at it by CLEAR_DISTANCE and by CLEAR_CROSS_PRODUCT.
bool clearOf(const Polygon& p, const Polygon& q) {
    for (int i = 0; i < p.count; ++i) {
        const Point v{p.x[i], p.y[i]};
        for (const Polygon* poly : {&p, &q}) {
            for (int j = 0; j < poly->count; ++j) {
                const int k = (j + 1) % poly->count;
                const bool own = poly == &p;
                if (!(own && j == i) &&
                    std::hypot(poly->x[j] - v.x, poly->y[j] - v.y) < CLEAR_DISTANCE) {
                    return false;
                }
                if (own && (j == i || k == i)) {
                    continue;
                }
                const double distance =
                    distanceToSegment(v, poly->x[j], poly->y[j], poly->x[k], poly->y[k]);
                const double length = std::hypot(poly->x[k] - poly->x[j], poly->y[k] - poly->y[j]);
                if (distance < CLEAR_DISTANCE || distance * length < CLEAR_CROSS_PRODUCT) {
                    return false;
                }
            }
        }
    }
    return true;
}

void runAndCheck(int16_t operation, bool clearPair) {
    const Polygon aBefore = polygonA;
    const Polygon bBefore = polygonB;
    const Outcome outcome = runProgramOperation(programEngine(), operation);
    const int16_t returned = resultCount;

    check(returned == -1 || (returned >= 0 && returned <= MAX_RESULTS), "return out of range");
    check(returned == -1 ? isProgramFailure(outcome)
                         : outcome == (returned > 0 ? Outcome::Result : Outcome::Empty),
          "a failure without its outcome, or a result with another");
    check(!clearPair || (outcome != Outcome::LoopNotClosed && outcome != Outcome::ResultInvalid),
          "a pair clear of the tolerance failed to compute");
    check(samePolygon(polygonA, aBefore, false), "polygonA changed");
    check(samePolygon(polygonB, bBefore, false) || samePolygon(polygonB, bBefore, true),
          "polygonB changed other than by reversal");
    const ProgramWork& work = *workOf(programEngine()).program;
    for (const Edge& edge : work.edges) {
        check(edge.used == 0 || edge.used == 1, "edge flag out of range");
    }
    checkVertexList(work.listA);
    checkVertexList(work.listB);
    for (int k = 0; k < (returned > 0 ? returned : 0); ++k) {
        check(resultIsHole[k] == 0 || resultIsHole[k] == 1, "island mark out of range");
        checkComponent(resultPolygons[k]);
    }
}

bool simple(const Polygon& poly) {
    const int answer = isSimple(poly);
    check(answer == 0 || answer == 1, "isSimple out of range");
    return answer == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const Placement placement = static_cast<Placement>(input.ConsumeIntegralInRange<int>(0, 2));
    const int grid = input.ConsumeIntegralInRange<int>(2, 24);
    const uint8_t firstOperation = input.ConsumeIntegral<uint8_t>();
    decodePolygon(&input, placement, grid, nullptr, &polygonA);
    decodePolygon(&input, placement, grid, &polygonA, &polygonB);
    polygonsLoaded = 1;

    const bool simpleA = simple(polygonA);
    const bool simpleB = simple(polygonB);
    if (!simpleA || !simpleB) {
        return 0;
    }
    const bool clearPair = clearOf(polygonA, polygonB) && clearOf(polygonB, polygonA);
    for (int i = 0; i < 4; ++i) {
        runAndCheck(static_cast<int16_t>((firstOperation + i) % 4), clearPair);
    }
    return 0;
}
