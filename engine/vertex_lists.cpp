#include "engine/vertex_lists.h"

#include <algorithm>
#include <bit>

#include "engine/boxed_edges.h"
#include "engine/engine_state.h"
#include "engine/failure_messages.h"
#include "engine/height_bands.h"
#include "engine/point_location.h"
#include "engine/report.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

static void buildVertexList(VertexNode* list, int16_t* count, const Polygon& own,
                            const Polygon& other, PointLocator* otherLocator) {
    prepareLocator(other, otherLocator);
    for (int16_t i = 0; i < own.count; i++) {
        list[i].x = own.x[i];
        list[i].y = own.y[i];
        list[i].location = locatePoint(other, *otherLocator, {own.x[i], own.y[i]});
        list[i].next = static_cast<int16_t>(i + 1);
    }
    list[own.count - 1].next = 0;
    *count = own.count;
}

void buildVertexLists() {
    buildVertexList(vertexListA, &vertexCountA, polygonA, polygonB, &engineState.locatorB);
    buildVertexList(vertexListB, &vertexCountB, polygonB, polygonA, &engineState.locatorA);
}

static Point nodePoint(const VertexNode& node) {
    return {node.x, node.y};
}

// The nodes of edge start's stretch of the ring: node start, the points inserted after it,
// and the next of the polygon's own vertices, which ends the edge. Returned in index order,
// each once, so that looking through them is the scan of the whole list in index order
// with every node off the stretch passed over.
static int collectEdgeStretch(const VertexNode* list, int16_t vertices, int16_t start) {
    int16_t* stretchNodes = engineState.stretchNodes;
    int n = 0;
    int16_t k = start;
    stretchNodes[n++] = k;
    do {
        k = list[k].next;
        stretchNodes[n++] = k;
    } while (k >= vertices && n <= MAX_NODES);
    std::sort(stretchNodes, stretchNodes + n);
    return static_cast<int>(std::unique(stretchNodes, stretchNodes + n) - stretchNodes);
}

int16_t locateOnEdge(const VertexNode* list, int16_t count, int16_t vertices, Point p, Segment edge,
                     int16_t start) {
    // A zero-length edge passes the test without a parameter; 0 keeps the scan defined.
    double t = 0.0;
    if (pointOnSegment(p, edge, &t) == 0) {
        reportFailure(INTERNAL_ERROR_MESSAGE, ReportPlace::TextConsole);
        return -1;
    }
    const int stretch = collectEdgeStretch(list, vertices, start);
    double best = 0.0;
    int16_t result = start;
    for (int s = 0; s < stretch; s++) {
        const int16_t k = engineState.stretchNodes[s];
        double tk = 0.0;
        if (k >= count || pointOnSegment(nodePoint(list[k]), edge, &tk) == 0) {
            continue;
        }
        if (nearlyEqual(tk, t)) {
            return k;
        }
        if (clearlyGreater(tk, best) && clearlyGreater(t, tk)) {
            best = tk;
            result = k;
        }
    }
    return result;
}

int insertAfter(VertexNode* list, int16_t* count, Point p, int16_t location, int16_t after) {
    for (int16_t k = 0; k < *count; k++) {
        if (samePoint(list[k].x, list[k].y, p.x, p.y)) {
            return 0;
        }
    }
    if (*count >= MAX_NODES) {
        reportFailure(COMPUTATION_FAILED_MESSAGE, ReportPlace::MessageLine);
        return -1;
    }
    int16_t n = *count;
    *count = static_cast<int16_t>(n + 1);
    list[n].x = p.x;
    list[n].y = p.y;
    list[n].location = location;
    list[n].next = list[after].next;
    list[after].next = n;
    return 1;
}

static int insertMeetingPoint(VertexNode* list, int16_t* count, int16_t vertices, Point p,
                              Segment edge, int16_t start) {
    int16_t at = locateOnEdge(list, *count, vertices, p, edge, start);
    if (at < 0) {
        return -1;
    }
    return insertAfter(list, count, p, 0, at) < 0 ? -1 : 1;
}

// Both ends of a shared stretch, in the order this edge meets them; when the two
// parameters are within tolerance the second point found goes first.
static int insertSharedStretch(VertexNode* list, int16_t* count, int16_t vertices, Point p1,
                               Point p2, Segment edge, int16_t start) {
    double t1 = 0.0;
    double t2 = 0.0;
    pointOnSegment(p1, edge, &t1);
    pointOnSegment(p2, edge, &t2);
    Point first = p2;
    Point second = p1;
    if (clearlyGreater(t2, t1)) {
        first = p1;
        second = p2;
    }
    int16_t at = locateOnEdge(list, *count, vertices, first, edge, start);
    if (at < 0) {
        return -1;
    }
    if (samePoint(list[at].x, list[at].y, first.x, first.y)) {
        return insertAfter(list, count, second, 0, at) < 0 ? -1 : 1;
    }
    int inserted = insertAfter(list, count, first, 0, at);
    if (inserted < 0) {
        return -1;
    }
    // The first point new to the list is the node just appended. When a node at its place
    // existed already elsewhere, the last node appended belongs to some other stretch, so
    // the second point is located afresh.
    at = static_cast<int16_t>(*count - 1);
    if (inserted == 0) {
        at = locateOnEdge(list, *count, vertices, second, edge, start);
        if (at < 0) {
            return -1;
        }
    }
    return insertAfter(list, count, second, 0, at) < 0 ? -1 : 1;
}

// An edge of a polygon with its bounding box. The polygon's own nodes never move while
// points are inserted, so B's edges are boxed once per pass.
static BoxedEdge boxedEdge(const VertexNode* list, int16_t i, int16_t polygonCount) {
    const VertexNode& from = list[i];
    const VertexNode& to = list[i + 1 < polygonCount ? i + 1 : 0];
    return {{from.x, from.y, to.x, to.y},
            std::min(from.x, to.x),
            std::max(from.x, to.x),
            std::min(from.y, to.y),
            std::max(from.y, to.y)};
}

// The box rejection that segmentIntersection starts with, on boxes computed once: a pair it
// holds for would yield 0 there, so the call is saved.
static int boxesApart(const BoxedEdge& a, const BoxedEdge& b) {
    return clearlyGreater(b.minX, a.maxX) || clearlyGreater(a.minX, b.maxX) ||
           clearlyGreater(b.minY, a.maxY) || clearlyGreater(a.minY, b.maxY);
}

// B's edges by height bands. Boxes that the rejection lets through overlap in height once
// widened by twice the tolerance, so an edge of A meets in its own bands every edge of B
// that can pass; the bits come out in edge order, as the plain double loop takes the pairs.
static HeightBands fileEdgesOfB(int16_t countB) {
    FiledEdges& filedB = engineState.filedB;
    double bottom = 0;
    double top = 0;
    for (int16_t j = 0; j < countB; j++) {
        bottom = j == 0 ? filedB.edges[j].minY : std::min(bottom, filedB.edges[j].minY);
        top = j == 0 ? filedB.edges[j].maxY : std::max(top, filedB.edges[j].maxY);
    }
    const HeightBands bands = heightBands(bottom - 2 * EPSILON, top + 2 * EPSILON, PAIR_BANDS);
    std::fill(&filedB.bandMasks[0][0], &filedB.bandMasks[0][0] + PAIR_BANDS * MASK_WORDS, 0);
    for (int16_t j = 0; j < countB; j++) {
        const int last = bandOf(bands, filedB.edges[j].maxY + 2 * EPSILON);
        for (int b = bandOf(bands, filedB.edges[j].minY - 2 * EPSILON); b <= last; b++) {
            filedB.bandMasks[b][j / 64] |= uint64_t{1} << (j % 64);
        }
    }
    return bands;
}

// Inserts what edge i of A and edge j of B have in common: 1 done, -1 failed.
static int insertPair(const Segment& a, int16_t i, const Segment& b, int16_t j) {
    const int16_t countA = polygonA.count;
    const int16_t countB = polygonB.count;
    Segment meeting;
    int kind = segmentIntersection(&meeting, a, b);
    int status = 1;
    if (kind == 1) {
        Point p = segmentStart(meeting);
        status = insertMeetingPoint(vertexListA, &vertexCountA, countA, p, a, i);
        if (status > 0) {
            status = insertMeetingPoint(vertexListB, &vertexCountB, countB, p, b, j);
        }
    } else if (kind == 2) {
        Point p1 = segmentStart(meeting);
        Point p2 = segmentEnd(meeting);
        status = insertSharedStretch(vertexListA, &vertexCountA, countA, p1, p2, a, i);
        if (status > 0) {
            status = insertSharedStretch(vertexListB, &vertexCountB, countB, p1, p2, b, j);
        }
    }
    return status;
}

int insertIntersections() {
    const int16_t countA = polygonA.count;
    const int16_t countB = polygonB.count;
    FiledEdges& filedB = engineState.filedB;
    for (int16_t j = 0; j < countB; j++) {
        filedB.edges[j] = boxedEdge(vertexListB, j, countB);
    }
    const HeightBands bands = fileEdgesOfB(countB);
    for (int16_t i = 0; i < countA; i++) {
        const BoxedEdge boxedA = boxedEdge(vertexListA, i, countA);
        uint64_t reach[MASK_WORDS] = {};
        const int last = bandOf(bands, boxedA.maxY);
        for (int b = bandOf(bands, boxedA.minY); b <= last; b++) {
            for (int w = 0; w < MASK_WORDS; w++) {
                reach[w] |= filedB.bandMasks[b][w];
            }
        }
        for (int w = 0; w < MASK_WORDS; w++) {
            for (uint64_t bits = reach[w]; bits != 0; bits &= bits - 1) {
                const int16_t j = static_cast<int16_t>(w * 64 + std::countr_zero(bits));
                if (!boxesApart(boxedA, filedB.edges[j]) &&
                    insertPair(boxedA.segment, i, filedB.edges[j].segment, j) < 0) {
                    return -1;
                }
            }
        }
    }
    return 1;
}
