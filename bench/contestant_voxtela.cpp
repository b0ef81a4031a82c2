#include <cmath>
#include <cstring>

#include "contestant.h"
#include "engine/operation.h"
#include "engine/report.h"
#include "geometry/polygon_shape.h"

namespace {

std::vector<PolygonPair> pairs;
const char* lastRefusal = "";

void keepRefusal(const char* text, ReportPlace) {
    lastRefusal = text;
}

void prepare(const std::vector<PolygonPair>& prepared) {
    pairs = prepared;
    setReportHook(keepRefusal);
}

// The engine reads only the first `count` vertices.
void copyVertices(const Polygon& from, Polygon* to) {
    to->count = from.count;
    const size_t bytes = static_cast<size_t>(from.count) * sizeof from.x[0];
    std::memcpy(to->x, from.x, bytes);
    std::memcpy(to->y, from.y, bytes);
}

// The operation may reverse B in place, so each run starts from the pair as given.
int16_t compute(int pair, int16_t operation) {
    lastRefusal = "";
    const PolygonPair& given = pairs[static_cast<size_t>(pair)];
    copyVertices(given.a, &polygonA);
    copyVertices(given.b, &polygonB);
    return runOperation(operation);
}

void run(int pair, int16_t operation) {
    compute(pair, operation);
}

double resultArea(int pair, int16_t operation) {
    int16_t count = compute(pair, operation);
    if (count < 0) {
        return -1;
    }
    double area = 0;
    for (int k = 0; k < count; k++) {
        area += (resultIsHole[k] ? -0.5 : 0.5) * std::fabs(twiceSignedArea(resultPolygons[k]));
    }
    return area;
}

}  // namespace

const Contestant voxtelaContestant = {"voxtela", prepare, run, resultArea};

const char* voxtelaLastRefusal() {
    return lastRefusal;
}
