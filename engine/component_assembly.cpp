#include "engine/component_assembly.h"

#include <algorithm>
#include <cmath>

#include "engine/x_index.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

int edgeIsFree(const Edge& edge) {
    return edge.used == 0 && edge.cancelled == 0;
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
int64_t nextEdge(const ProgramWork& work, double ex, double ey, double sx, double sy,
                 bool* closes) {
    const std::vector<Edge>& edges = work.edges;
    const int64_t none = static_cast<int64_t>(edges.size());
    int64_t closer = none;
    int64_t latest = -1;
    visitXNear(work.edgeStarts, ex, [&](uint32_t i) {
        const Edge& e = edges[i];
        if (edgeIsFree(e) && samePoint(e.x1, e.y1, ex, ey)) {
            latest = std::max<int64_t>(latest, i);
            if (samePoint(e.x2, e.y2, sx, sy)) {
                closer = std::min<int64_t>(closer, i);
            }
        }
        return 1;
    });
    *closes = closer < none;
    return *closes ? closer : latest;
}

// Chains the loop from free edge `first` into the scratch arrays and cleans it up: its vertex
// count, or -1 when the loop cannot be closed.
int chainLoop(ProgramWork* work, size_t first) {
    std::vector<Edge>& edges = work->edges;
    edges[first].used = 1;
    // The scratch arrays hold any loop of the stored edges; the loop is counted against the
    // limit once cleaned up, so that touch points and straight runs do not count as sides.
    if (work->loopX.size() <= edges.size()) {
        work->loopX.resize(edges.capacity() + 1);
        work->loopY.resize(edges.capacity() + 1);
    }
    double* loopX = work->loopX.data();
    double* loopY = work->loopY.data();
    const double sx = edges[first].x1;
    const double sy = edges[first].y1;
    double ex = edges[first].x2;
    double ey = edges[first].y2;
    loopX[0] = sx;
    loopY[0] = sy;
    loopX[1] = ex;
    loopY[1] = ey;
    int n = 2;
    for (;;) {
        // Where several edges leave the end point, the one closing the loop wins at once,
        // otherwise the one stored last.
        bool closes = false;
        const int64_t candidate = nextEdge(*work, ex, ey, sx, sy, &closes);
        if (candidate < 0) {
            return failPass(work, Outcome::LoopNotClosed);
        }
        Edge& next = edges[static_cast<size_t>(candidate)];
        next.used = 1;
        if (closes) {
            removeCollinearVertices(&n, loopX, loopY);
            return n;
        }
        ex = next.x2;
        ey = next.y2;
        loopX[n] = ex;
        loopY[n] = ey;
        n++;
    }
}

}  // namespace

// A loop left with fewer than MIN_VERTICES vertices by the clean-up runs out and back along
// one line: it encloses nothing and is no component.
int assembleComponent(ProgramWork* work, int16_t k) {
    const std::vector<Edge>& edges = work->edges;
    for (;;) {
        size_t first = 0;
        while (first < edges.size() && !edgeIsFree(edges[first])) {
            first++;
        }
        if (first == edges.size()) {
            return 0;
        }
        const int n = chainLoop(work, first);
        if (n < 0) {
            return -1;
        }
        if (n < MIN_VERTICES) {
            continue;
        }
        if (n > MAX_VERTICES) {
            return failPass(work, Outcome::TooManySides);
        }
        Polygon& loop = work->results[k];
        loop.count = static_cast<int16_t>(n);
        std::copy(work->loopX.data(), work->loopX.data() + n, loop.x);
        std::copy(work->loopY.data(), work->loopY.data() + n, loop.y);
        return 1;
    }
}
