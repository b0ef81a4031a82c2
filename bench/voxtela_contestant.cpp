/*
 * Lets the benchmark drive the engine through its global polygons and result slots: prepare must
 * come first to keep the pair, and run and resultArea both go through compute, which loads that
 * pair afresh.
 */
#include <cmath>

#include "contestant.h"
#include "engine/operation.h"
#include "engine/report.h"

namespace {

Polygon pairA;
Polygon pairB;
int reportedFailures = 0;

void countFailure(const char*, ReportPlace) {
    reportedFailures++;
}

void prepare(const Polygon& a, const Polygon& b) {
    pairA = a;
    pairB = b;
    setReportHook(countFailure);
}

// The operation may reverse B in place, so each run starts from the pair as given.
int16_t compute(int16_t operation) {
    polygonA = pairA;
    polygonB = pairB;
    return runOperation(operation);
}

void run(int16_t operation) {
    compute(operation);
}

double resultArea(int16_t operation) {
    int16_t count = compute(operation);
    if (count < 0) {
        return -1;
    }
    double area = 0;
    for (int k = 0; k < count; k++) {
        const Polygon& loop = resultPolygons[k];
        double twice = 0;
        for (int i = 0; i < loop.count; i++) {
            int j = (i + 1) % loop.count;
            twice += loop.x[i] * loop.y[j] - loop.x[j] * loop.y[i];
        }
        // The hole flag alone sets the sign, whichever way a loop runs: an outer loop of area 4
        // with a hole of area 1 gives 3.
        area += (resultIsHole[k] ? -0.5 : 0.5) * std::fabs(twice);
    }
    return area;
}

}  // namespace

const Contestant voxtelaContestant = {"voxtela", prepare, run, resultArea};
