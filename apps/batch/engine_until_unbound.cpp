// Until the unbound engine is built, the Engine of engine/engine.h runs on the program's
// engine: one ring each of at most MAX_VERTICES vertices, the program's four operations, one
// computation at a time (the program's engine works in the one workspace). Anything else is
// refused as ResultInvalid. This file goes when engine/ defines Engine itself.

#include <mutex>
#include <vector>

#include "engine/engine.h"
#include "engine/operation.h"
#include "engine/report.h"
#include "geometry/workspace.h"

struct Engine::Work {
    std::vector<ResultComponent> components;
    std::vector<Point> vertices;
};

namespace {

std::mutex workspaceInUse;

int16_t programCode(Operation operation) {
    switch (operation) {
        case Operation::Intersection:
            return OP_INTERSECTION;
        case Operation::Union:
            return OP_UNION;
        case Operation::AMinusB:
            return OP_A_MINUS_B;
        case Operation::BMinusA:
            return OP_B_MINUS_A;
        default:
            return -1;
    }
}

bool fill(Polygon* polygon, std::span<const Point> ring) {
    if (ring.size() > MAX_VERTICES) {
        return false;
    }
    polygon->count = static_cast<int16_t>(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) {
        polygon->x[i] = ring[i].x;
        polygon->y[i] = ring[i].y;
    }
    return true;
}

}  // namespace

Engine::Engine(EngineMode) : work(new Work) {}
Engine::~Engine() {
    delete work;
}

Outcome Engine::compute(Operation operation, std::span<const Point> a, std::span<const Point> b) {
    work->components.clear();
    work->vertices.clear();
    const int16_t code = programCode(operation);
    std::lock_guard<std::mutex> lock(workspaceInUse);
    if (code < 0 || !fill(&polygonA, a) || !fill(&polygonB, b)) {
        return Outcome::ResultInvalid;
    }
    setReportHook(nullptr);
    const int16_t count = runOperation(code);
    if (count < 0) {
        return Outcome::ResultInvalid;
    }
    for (int k = 0; k < count; ++k) {
        const Polygon& loop = resultPolygons[k];
        work->components.push_back({static_cast<uint32_t>(work->vertices.size()),
                                    static_cast<uint32_t>(loop.count), resultIsHole[k] != 0});
        for (int i = 0; i < loop.count; ++i) {
            work->vertices.push_back({loop.x[i], loop.y[i]});
        }
    }
    return count > 0 ? Outcome::Result : Outcome::Empty;
}

Outcome Engine::compute(Operation operation, std::span<const Ring> a, std::span<const Ring> b) {
    if (a.size() != 1 || b.size() != 1 || a[0].hole || b[0].hole) {
        work->components.clear();
        work->vertices.clear();
        return Outcome::ResultInvalid;
    }
    return compute(operation, a[0].vertices, b[0].vertices);
}

std::span<const ResultComponent> Engine::components() const {
    return work->components;
}
std::span<const Point> Engine::vertices() const {
    return work->vertices;
}
bool Engine::secondPassRan() const {
    return false;
}
bool Engine::secondPassKept() const {
    return false;
}
bool Engine::turnedB() const {
    return false;
}
