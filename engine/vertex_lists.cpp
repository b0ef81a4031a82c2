#include "engine/vertex_lists.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/boxed_edges.h"
#include "engine/engine_state.h"
#include "engine/failure_messages.h"
#include "engine/height_bands.h"
#include "engine/meeting_tests.h"
#include "engine/point_location.h"
#include "engine/report.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

namespace {

void buildVertexList(VertexNode* list, int16_t* count, NodeIndex* nodes, const Polygon& own,
                     const Polygon& other, PointLocator* otherLocator) {
    prepareLocator(other, otherLocator, engineState.rules.crossings, engineState.rules.meetings);
    for (int16_t i = 0; i < own.count; i++) {
        list[i].x = own.x[i];
        list[i].y = own.y[i];
        list[i].location = locatePoint(*otherLocator, {own.x[i], own.y[i]});
        list[i].next = static_cast<int16_t>(i + 1);
    }
    list[own.count - 1].next = 0;
    *count = own.count;
    indexNodes(list, *count, nodes);
}

}  // namespace

void buildVertexLists(const Polygon& a, const Polygon& b) {
    buildVertexList(vertexListA, &vertexCountA, &engineState.nodesA, a, b, &engineState.locatorB);
    buildVertexList(vertexListB, &vertexCountB, &engineState.nodesB, b, a, &engineState.locatorA);
}

namespace {

// The points inserted on edge start's stretch of the ring, between node start and the next
// of the polygon's own vertices, which ends the edge: written in index order, each once, to
// the record's stretch nodes; returns how many, and the end node in *end. The walk is cut
// short at a full list's length (a ring that never reaches a vertex is no list the engine
// builds), and then *end is the last node reached.
int collectInsertedNodes(const VertexNode* list, int16_t vertices, int16_t start, int16_t* end) {
    int16_t* inserted = engineState.stretchNodes;
    int n = 0;
    int16_t k = list[start].next;
    while (k >= vertices && n < MAX_NODES) {
        // Insertion sort: a stretch holds few points, and these come mostly in index order.
        int at = n++;
        while (at > 0 && inserted[at - 1] > k) {
            inserted[at] = inserted[at - 1];
            at--;
        }
        inserted[at] = k;
        k = list[k].next;
    }
    *end = k;
    return n;
}

uint64_t bitsOf(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Whether the node is at (x, y) bit for bit: then the two hold the same value, unless it is
// not a number. Equal values of other bits (0 and -0) are left to the full test. Their bits
// are one integer comparison each, where the comparison of two doubles would also sort out
// the values that are not numbers.
int atBits(const VertexNode& node, double x, double y) {
    return bitsOf(node.x) == bitsOf(x) && bitsOf(node.y) == bitsOf(y);
}

// onPreparedSegment(node) for a node of the edge's stretch. The test is known for a node at
// one of the edge's ends while the edge's squared length is finite, and so its extents and
// every product of them: under either rule the start's offsets are 0, so its cross product
// is 0 and its parameter divides 0; the end's offsets are the extents themselves, so its
// cross product subtracts equal terms and its parameter divides an extent, or the squared
// length, by itself. The two lie on the edge at 0 (a zero of either sign, which the scan
// compares alike) and 1; on a zero-length edge no parameter is written and 0 stands.
int endOnEdge(const VertexNode& node, const PreparedSegment& edge, double* t) {
    if (std::isfinite(edge.lengthSquared)) {
        if (atBits(node, edge.s.x1, edge.s.y1)) {
            *t = 0.0;
            return 1;
        }
        if (atBits(node, edge.s.x2, edge.s.y2)) {
            *t = edge.shape == SegmentShape::Point ? 0.0 : 1.0;
            return 1;
        }
    }
    return onPreparedSegment(edge, Point{node.x, node.y}, t);
}

}  // namespace

// The nodes of the stretch are looked through in index order, as the scan of the whole list
// in index order would meet them with every node off the stretch passed over: the start
// and the end of the edge (own vertices, so the lowest indices) first, then the points
// inserted on it.
int16_t locateOnEdge(const VertexNode* list, int16_t count, int16_t vertices, Point p,
                     const Segment& edge, int16_t start) {
    const PreparedSegment prepared = prepareSegment(edge, engineState.rules.meetings);
    // A zero-length edge passes the test without a parameter; 0 keeps the scan defined.
    double t = 0.0;
    if (onPreparedSegment(prepared, p, &t) == 0) {
        reportFailure(INTERNAL_ERROR_MESSAGE, ReportPlace::TextConsole);
        return -1;
    }
    int16_t end = start;
    const int inserted = collectInsertedNodes(list, vertices, start, &end);
    double best = 0.0;
    int16_t result = start;
    // 1 when node k, at parameter tk on the edge, is the answer; else keeps the best so far.
    auto decides = [&](int16_t k, double tk) {
        if (nearlyEqual(tk, t)) {
            result = k;
            return 1;
        }
        if (clearlyGreater(tk, best) && clearlyGreater(t, tk)) {
            best = tk;
            result = k;
        }
        return 0;
    };
    const int16_t low = std::min(start, end);
    const int16_t high = std::max(start, end);
    double tLow = 0.0;
    if (low < count && endOnEdge(list[low], prepared, &tLow) == 1 && decides(low, tLow)) {
        return result;
    }
    double tHigh = 0.0;
    if (high != low && high < count && endOnEdge(list[high], prepared, &tHigh) == 1 &&
        decides(high, tHigh)) {
        return result;
    }
    for (int s = 0; s < inserted; s++) {
        const int16_t k = engineState.stretchNodes[s];
        double tk = 0.0;
        if (k < count && onPreparedSegment(prepared, Point{list[k].x, list[k].y}, &tk) == 1 &&
            decides(k, tk)) {
            return result;
        }
    }
    return result;
}

void indexNodes(const VertexNode* list, int16_t count, NodeIndex* nodes) {
    clearXIndex(nodes);
    for (int16_t k = 0; k < count; k++) {
        addToXIndex(nodes, k, list[k].x);
    }
}

namespace {

// Whether any node is at p, in any order: the nodes near p's x, in the stretches near, are all
// there are to test.
int nodeAt(const VertexNode* list, const NodeIndex& nodes, const XStretches& near, Point p) {
    int found = 0;
    visitXStretches(nodes, near, [&](int k) {
        found = found || samePoint(list[k].x, list[k].y, p.x, p.y);
        return !found;
    });
    return found;
}

// Appends p and splices it in after node `after`, filed in nodes by its stretch of x: 1, or -1
// after reporting a full list.
int appendAfter(VertexNode* list, int16_t* count, NodeIndex* nodes, Point p, int16_t location,
                int16_t after, int64_t stretch) {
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
    addToXStretch(nodes, n, stretch);
    return 1;
}

}  // namespace

int insertAfter(VertexNode* list, int16_t* count, NodeIndex* nodes, Point p, int16_t location,
                int16_t after) {
    const XStretches near = xStretchesNear(p.x);
    if (nodeAt(list, *nodes, near, p)) {
        return 0;
    }
    return appendAfter(list, count, nodes, p, location, after, near.own);
}

namespace {

// A meeting point on edge start put into the ring after node `after` by insertAfter; under
// the second pass's rule only a node of the edge's own stretch (its two ends and the points
// inserted between them) is a duplicate of it.
int insertOnEdge(VertexNode* list, int16_t* count, NodeIndex* nodes, int16_t vertices,
                 const Point& p, int16_t start, int16_t after) {
    if (!engineState.rules.duplicatesOnOwnStretch) {
        return insertAfter(list, count, nodes, p, 0, after);
    }
    int16_t end = start;
    const int inserted = collectInsertedNodes(list, vertices, start, &end);
    auto at = [&](int16_t k) { return samePoint(list[k].x, list[k].y, p.x, p.y); };
    if (at(start) || at(end)) {
        return 0;
    }
    for (int s = 0; s < inserted; s++) {
        if (at(engineState.stretchNodes[s])) {
            return 0;
        }
    }
    return appendAfter(list, count, nodes, p, 0, after, xStretchOf(p.x));
}

int insertMeetingPoint(VertexNode* list, int16_t* count, NodeIndex* nodes, int16_t vertices,
                       Point p, const Segment& edge, int16_t start) {
    int16_t at = locateOnEdge(list, *count, vertices, p, edge, start);
    if (at < 0) {
        return -1;
    }
    return insertOnEdge(list, count, nodes, vertices, p, start, at) < 0 ? -1 : 1;
}

// Both ends of a shared stretch, in the order this edge meets them; when the two
// parameters are within tolerance the second point found goes first.
int insertSharedStretch(VertexNode* list, int16_t* count, NodeIndex* nodes, int16_t vertices,
                        Point p1, Point p2, const Segment& edge, int16_t start) {
    double t1 = 0.0;
    double t2 = 0.0;
    onSegment(p1, edge, &t1, engineState.rules.meetings);
    onSegment(p2, edge, &t2, engineState.rules.meetings);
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
        return insertOnEdge(list, count, nodes, vertices, second, start, at) < 0 ? -1 : 1;
    }
    int inserted = insertOnEdge(list, count, nodes, vertices, first, start, at);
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
    return insertOnEdge(list, count, nodes, vertices, second, start, at) < 0 ? -1 : 1;
}

// An edge of a polygon with its bounding box. The polygon's own nodes never move while
// points are inserted, so B's edges are boxed once per pass.
BoxedEdge boxedEdge(const VertexNode* list, int16_t i, int16_t polygonCount) {
    const VertexNode& from = list[i];
    const VertexNode& to = list[i + 1 < polygonCount ? i + 1 : 0];
    const Segment segment = {from.x, from.y, to.x, to.y};
    return {segment, segmentBox(segment)};
}

// B's edges by height bands. Boxes that the rejection lets through overlap in height once
// widened by twice the tolerance, so an edge of A meets in its own bands every edge of B
// that can pass; the bits come out in edge order, as the plain double loop takes the pairs.
HeightBands fileEdgesOfB(int16_t countB) {
    FiledEdges& filedB = engineState.filedB;
    double bottom = 0;
    double top = 0;
    for (int16_t j = 0; j < countB; j++) {
        bottom = j == 0 ? filedB.edges[j].box.minY : std::min(bottom, filedB.edges[j].box.minY);
        top = j == 0 ? filedB.edges[j].box.maxY : std::max(top, filedB.edges[j].box.maxY);
    }
    // A band per edge, so that a small polygon does not spend more on filing its edges than
    // the edges of A save; any count files every edge where it can be met.
    const int bandCount = std::clamp<int>(countB, 4, PAIR_BANDS);
    const HeightBands bands = heightBands(bottom - 2 * EPSILON, top + 2 * EPSILON, bandCount);
    std::fill(&filedB.bandMasks[0][0], &filedB.bandMasks[0][0] + bandCount * MASK_WORDS, 0);
    for (int16_t j = 0; j < countB; j++) {
        const int last = bandOf(bands, filedB.edges[j].box.maxY + 2 * EPSILON);
        for (int b = bandOf(bands, filedB.edges[j].box.minY - 2 * EPSILON); b <= last; b++) {
            filedB.bandMasks[b][j / 64] |= uint64_t{1} << (j % 64);
        }
    }
    return bands;
}

// Inserts what edge i of A and edge j of B have in common, their boxes not apart: 1 done, -1
// failed.
int insertPair(const Segment& a, int16_t i, int16_t countA, const Segment& b, int16_t j,
               int16_t countB) {
    Segment meeting;
    int kind = boxedSegmentsMeet(&meeting, a, b, engineState.rules.meetings);
    int status = 1;
    if (kind == 1) {
        Point p = segmentStart(meeting);
        status =
            insertMeetingPoint(vertexListA, &vertexCountA, &engineState.nodesA, countA, p, a, i);
        if (status > 0) {
            status = insertMeetingPoint(vertexListB, &vertexCountB, &engineState.nodesB, countB, p,
                                        b, j);
        }
    } else if (kind == 2) {
        Point p1 = segmentStart(meeting);
        Point p2 = segmentEnd(meeting);
        status = insertSharedStretch(vertexListA, &vertexCountA, &engineState.nodesA, countA, p1,
                                     p2, a, i);
        if (status > 0) {
            status = insertSharedStretch(vertexListB, &vertexCountB, &engineState.nodesB, countB,
                                         p1, p2, b, j);
        }
    }
    return status;
}

}  // namespace

int insertIntersections(const Polygon& a, const Polygon& b) {
    const int16_t countA = a.count;
    const int16_t countB = b.count;
    FiledEdges& filedB = engineState.filedB;
    for (int16_t j = 0; j < countB; j++) {
        filedB.edges[j] = boxedEdge(vertexListB, j, countB);
    }
    const HeightBands bands = fileEdgesOfB(countB);
    for (int16_t i = 0; i < countA; i++) {
        const BoxedEdge boxedA = boxedEdge(vertexListA, i, countA);
        uint64_t reach[MASK_WORDS] = {};
        const int last = bandOf(bands, boxedA.box.maxY);
        for (int b = bandOf(bands, boxedA.box.minY); b <= last; b++) {
            for (int w = 0; w < MASK_WORDS; w++) {
                reach[w] |= filedB.bandMasks[b][w];
            }
        }
        for (int w = 0; w < MASK_WORDS; w++) {
            for (uint64_t bits = reach[w]; bits != 0; bits &= bits - 1) {
                const int16_t j = static_cast<int16_t>(w * 64 + std::countr_zero(bits));
                // The meeting test's own first test, on the boxes kept for the pass: a pair
                // apart there would meet nowhere, and one that passes it goes on from there.
                if (!boxesApart(boxedA.box, filedB.edges[j].box) &&
                    insertPair(boxedA.segment, i, countA, filedB.edges[j].segment, j, countB) < 0) {
                    return -1;
                }
            }
        }
    }
    return 1;
}
