#include "engine/component_assembly.h"

#include <algorithm>

#include "engine/engine_state.h"
#include "engine/failure_messages.h"
#include "engine/report.h"
#include "engine/x_index.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

int edgeIsFree(uint16_t i) {
    return edgeUsed[i] == 0 && edgeList[i].cancelled == 0;
}

void removeCollinearVertices(int16_t* count, double* x, double* y) {
    int n = *count;
    int i = 0;
    while (i < n - 2) {
        if (collinear(x[i], y[i], x[i + 1], y[i + 1], x[i + 2], y[i + 2])) {
            for (int k = i + 1; k < n - 1; k++) {
                x[k] = x[k + 1];
                y[k] = y[k + 1];
            }
            n--;
        } else {
            i++;
        }
    }
    if (n > 2 && collinear(x[n - 2], y[n - 2], x[n - 1], y[n - 1], x[0], y[0])) {
        n--;
    }
    *count = static_cast<int16_t>(n);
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

int assembleComponent(int16_t k) {
    uint16_t first = 0;
    while (first < edgeCount && !edgeIsFree(first)) {
        first++;
    }
    if (first == edgeCount) {
        return 0;
    }
    edgeUsed[first] = 1;
    Polygon& loop = resultPolygons[k];
    const double sx = edgeList[first].x1;
    const double sy = edgeList[first].y1;
    double ex = edgeList[first].x2;
    double ey = edgeList[first].y2;
    loop.x[0] = sx;
    loop.y[0] = sy;
    loop.x[1] = ex;
    loop.y[1] = ey;
    int16_t n = 2;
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
            loop.count = n;
            removeCollinearVertices(&loop.count, loop.x, loop.y);
            return 1;
        }
        ex = edgeList[candidate].x2;
        ey = edgeList[candidate].y2;
        if (n == MAX_VERTICES) {
            reportFailure(TOO_MANY_SIDES_MESSAGE, ReportPlace::MessageLine);
            return -1;
        }
        loop.x[n] = ex;
        loop.y[n] = ey;
        n++;
    }
}
