#include "engine/component_assembly.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_state.h"
#include "engine/failure_messages.h"
#include "engine/report.h"
#include "engine/x_index.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

int edgeIsFree(uint16_t i) {
    return edgeUsed[i] == 0 && edgeList[i].cancelled == 0;
}

int onLineBetween(double x0, double y0, double x1, double y1, double x2, double y2) {
    const double cross = (x0 - x1) * (y0 - y2) - (x0 - x2) * (y0 - y1);
    const double span = std::hypot(x2 - x0, y2 - y0);
    if (span <= EPSILON) {
        return std::hypot(x1 - x0, y1 - y0) <= EPSILON;
    }
    return std::fabs(cross) <= EPSILON * span;
}

void removeCollinearVertices(int* count, double* x, double* y) {
    int n = *count;
    int i = 0;
    while (i < n - 2) {
        if (onLineBetween(x[i], y[i], x[i + 1], y[i + 1], x[i + 2], y[i + 2])) {
            for (int k = i + 1; k < n - 1; k++) {
                x[k] = x[k + 1];
                y[k] = y[k + 1];
            }
            n--;
        } else {
            i++;
        }
    }
    if (n > 2 && onLineBetween(x[n - 2], y[n - 2], x[n - 1], y[n - 1], x[0], y[0])) {
        n--;
    }
    *count = n;
}

namespace {

// The edge that continues the loop from (ex, ey): of the free edges starting there, the
// lowest-numbered one that closes the loop, else the highest-numbered one; -1 when none.
// *closes tells which. Any order of visiting gives the choice of the scan in edge order,
// and the edges before the start edge are used or cancelled, as the scan assumes.
int nextEdge(double ex, double ey, double sx, double sy, int* closes) {
    int closer = MAX_EDGES;
    int latest = -1;
    visitXNear(engineState.storedStarts, ex, [&](int i) {
        if (edgeIsFree(static_cast<uint16_t>(i)) &&
            samePoint(edgeList[i].x1, edgeList[i].y1, ex, ey)) {
            latest = std::max(latest, i);
            if (samePoint(edgeList[i].x2, edgeList[i].y2, sx, sy)) {
                closer = std::min(closer, i);
            }
        }
        return 1;
    });
    *closes = closer < MAX_EDGES;
    return *closes ? closer : latest;
}

}  // namespace

namespace {

// Chains the loop from free edge `first` into the scratch arrays and cleans it up: its vertex
// count, or -1 after reporting a loop that cannot be closed.
int chainLoop(uint16_t first) {
    edgeUsed[first] = 1;
    // The scratch arrays hold any loop of the stored edges; the loop is counted against the
    // limit once cleaned up, so that touch points and straight runs do not count as sides.
    double* loopX = engineState.loopX;
    double* loopY = engineState.loopY;
    const double sx = edgeList[first].x1;
    const double sy = edgeList[first].y1;
    double ex = edgeList[first].x2;
    double ey = edgeList[first].y2;
    loopX[0] = sx;
    loopY[0] = sy;
    loopX[1] = ex;
    loopY[1] = ey;
    int n = 2;
    for (;;) {
        // Where several edges leave the end point, the one closing the loop wins at once,
        // otherwise the one stored last.
        int closes = 0;
        const int candidate = nextEdge(ex, ey, sx, sy, &closes);
        if (candidate < 0) {
            reportFailure(COMPUTATION_FAILED_MESSAGE, ReportPlace::MessageLine);
            return -1;
        }
        edgeUsed[candidate] = 1;
        if (closes) {
            removeCollinearVertices(&n, loopX, loopY);
            return n;
        }
        ex = edgeList[candidate].x2;
        ey = edgeList[candidate].y2;
        loopX[n] = ex;
        loopY[n] = ey;
        n++;
    }
}

}  // namespace

// A loop left with fewer than MIN_VERTICES vertices by the clean-up runs out and back along
// one line: it encloses nothing and is no component.
int assembleComponent(int16_t k) {
    for (;;) {
        uint16_t first = 0;
        while (first < edgeCount && !edgeIsFree(first)) {
            first++;
        }
        if (first == edgeCount) {
            return 0;
        }
        const int n = chainLoop(first);
        if (n < 0) {
            return -1;
        }
        if (n < MIN_VERTICES) {
            continue;
        }
        if (n > MAX_VERTICES) {
            reportFailure(TOO_MANY_SIDES_MESSAGE, ReportPlace::MessageLine);
            return -1;
        }
        Polygon& loop = resultPolygons[k];
        loop.count = static_cast<int16_t>(n);
        std::copy(engineState.loopX, engineState.loopX + n, loop.x);
        std::copy(engineState.loopY, engineState.loopY + n, loop.y);
        return 1;
    }
}
