#include "engine/vertex_lists.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/boxed_edges.h"
#include "engine/height_bands.h"
#include "engine/meeting_tests.h"
#include "engine/point_location.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

namespace {

// Every pair of edges can add up to two points to each list, so that is the room a list can
// need; reserved at the start of the run, it is there from then on.
size_t nodesNeeded(const Polygon& own, const Polygon& other) {
    const size_t n = static_cast<size_t>(own.count);
    return n + 2 * n * static_cast<size_t>(other.count);
}

void buildVertexList(VertexList* list, const Polygon& own, const Polygon& other,
                     PointLocator* otherLocator, const PassRules& rules) {
    prepareLocator(other, otherLocator, rules.crossings, rules.meetings);
    const uint32_t n = static_cast<uint32_t>(own.count);
    list->nodes.reserve(nodesNeeded(own, other));
    list->nodes.resize(n);
    for (uint32_t i = 0; i < n; i++) {
        VertexNode& node = list->nodes[i];
        node.x = own.x[i];
        node.y = own.y[i];
        node.location = locatePoint(*otherLocator, {own.x[i], own.y[i]});
        node.next = i + 1;
    }
    list->nodes[n - 1].next = 0;
    list->vertices = n;
    indexNodes(list);
}

}  // namespace

void buildVertexLists(ProgramWork* work, const Polygon& a, const Polygon& b) {
    buildVertexList(&work->listA, a, b, &work->locatorB, work->rules);
    buildVertexList(&work->listB, b, a, &work->locatorA, work->rules);
}

namespace {

// The points inserted on edge start's stretch of the ring, between node start and the next
// of the polygon's own vertices, which ends the edge: written in index order, each once, to
// the work's stretch nodes; returns how many, and the end node in *end. The walk is cut
// short at the list's length (a ring that never reaches a vertex is no list the engine
// builds), and then *end is the last node reached.
size_t collectInsertedNodes(ProgramWork* work, const VertexList& list, uint32_t start,
                            uint32_t* end) {
    const size_t count = list.nodes.size();
    if (work->stretchNodes.size() < count) {
        work->stretchNodes.resize(list.nodes.capacity());
    }
    uint32_t* inserted = work->stretchNodes.data();
    const VertexNode* nodes = list.nodes.data();
    const uint32_t vertices = list.vertices;
    size_t n = 0;
    uint32_t k = nodes[start].next;
    while (k >= vertices && n < count) {
        // Insertion sort: a stretch holds few points, and these come mostly in index order.
        size_t at = n++;
        while (at > 0 && inserted[at - 1] > k) {
            inserted[at] = inserted[at - 1];
            at--;
        }
        inserted[at] = k;
        k = nodes[k].next;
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
int64_t locateOnEdge(ProgramWork* work, const VertexList& list, Point p, const Segment& edge,
                     uint32_t start) {
    const PreparedSegment prepared = prepareSegment(edge, work->rules.meetings);
    // A zero-length edge passes the test without a parameter; 0 keeps the scan defined.
    double t = 0.0;
    if (onPreparedSegment(prepared, p, &t) == 0) {
        return failPass(work, Outcome::PointNotPlaced);
    }
    uint32_t end = start;
    const size_t inserted = collectInsertedNodes(work, list, start, &end);
    const VertexNode* nodes = list.nodes.data();
    const size_t count = list.nodes.size();
    double best = 0.0;
    uint32_t result = start;
    // 1 when node k, at parameter tk on the edge, is the answer; else keeps the best so far.
    auto decides = [&](uint32_t k, double tk) {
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
    const uint32_t low = std::min(start, end);
    const uint32_t high = std::max(start, end);
    double tLow = 0.0;
    if (low < count && endOnEdge(nodes[low], prepared, &tLow) == 1 && decides(low, tLow)) {
        return result;
    }
    double tHigh = 0.0;
    if (high != low && high < count && endOnEdge(nodes[high], prepared, &tHigh) == 1 &&
        decides(high, tHigh)) {
        return result;
    }
    for (size_t s = 0; s < inserted; s++) {
        const uint32_t k = work->stretchNodes[s];
        double tk = 0.0;
        if (k < count && onPreparedSegment(prepared, Point{nodes[k].x, nodes[k].y}, &tk) == 1 &&
            decides(k, tk)) {
            return result;
        }
    }
    return result;
}

void indexNodes(VertexList* list) {
    clearXIndex(&list->byX);
    const uint32_t count = static_cast<uint32_t>(list->nodes.size());
    const VertexNode* nodes = list->nodes.data();
    for (uint32_t k = 0; k < count; k++) {
        addToXIndex(&list->byX, k, nodes[k].x);
    }
}

namespace {

// Whether any node is at p, in any order: the nodes near p's x, in the stretches near, are all
// there are to test.
int nodeAt(const VertexList& list, const XStretches& near, Point p) {
    int found = 0;
    visitXStretches(list.byX, near, [&](uint32_t k) {
        found = found || samePoint(list.nodes[k].x, list.nodes[k].y, p.x, p.y);
        return !found;
    });
    return found;
}

// Appends (x, y) and splices it in after node `after`, filed by its stretch of x. The point
// comes as two numbers: a Point passed by value went through memory to be read back as one
// pair, and the read waited on the two writes each time.
void appendAfter(VertexList* list, double x, double y, int16_t location, uint32_t after,
                 int64_t stretch) {
    const uint32_t n = static_cast<uint32_t>(list->nodes.size());
    VertexNode& node = list->nodes.emplace_back();
    node.x = x;
    node.y = y;
    node.location = location;
    node.next = list->nodes[after].next;
    list->nodes[after].next = n;
    addToXStretch(&list->byX, n, stretch);
}

}  // namespace

int insertAfter(VertexList* list, Point p, int16_t location, uint32_t after) {
    const XStretches near = xStretchesNear(p.x);
    if (nodeAt(*list, near, p)) {
        return 0;
    }
    appendAfter(list, p.x, p.y, location, after, near.own);
    return 1;
}

namespace {

// A meeting point on edge start put into the ring after node `after` by insertAfter; under
// the second pass's rule only a node of the edge's own stretch (its two ends and the points
// inserted between them) is a duplicate of it.
int insertOnEdge(ProgramWork* work, VertexList* list, const Point& p, uint32_t start,
                 uint32_t after) {
    if (!work->rules.duplicatesOnOwnStretch) {
        return insertAfter(list, p, 0, after);
    }
    uint32_t end = start;
    const size_t inserted = collectInsertedNodes(work, *list, start, &end);
    auto at = [&](uint32_t k) { return samePoint(list->nodes[k].x, list->nodes[k].y, p.x, p.y); };
    if (at(start) || at(end)) {
        return 0;
    }
    for (size_t s = 0; s < inserted; s++) {
        if (at(work->stretchNodes[s])) {
            return 0;
        }
    }
    appendAfter(list, p.x, p.y, 0, after, xStretchOf(p.x));
    return 1;
}

int insertMeetingPoint(ProgramWork* work, VertexList* list, Point p, const Segment& edge,
                       uint32_t start) {
    const int64_t at = locateOnEdge(work, *list, p, edge, start);
    if (at < 0) {
        return -1;
    }
    insertOnEdge(work, list, p, start, static_cast<uint32_t>(at));
    return 1;
}

// Both ends of a shared stretch, in the order this edge meets them; when the two
// parameters are within tolerance the second point found goes first.
int insertSharedStretch(ProgramWork* work, VertexList* list, Point p1, Point p2,
                        const Segment& edge, uint32_t start) {
    double t1 = 0.0;
    double t2 = 0.0;
    onSegment(p1, edge, &t1, work->rules.meetings);
    onSegment(p2, edge, &t2, work->rules.meetings);
    Point first = p2;
    Point second = p1;
    if (clearlyGreater(t2, t1)) {
        first = p1;
        second = p2;
    }
    int64_t at = locateOnEdge(work, *list, first, edge, start);
    if (at < 0) {
        return -1;
    }
    const VertexNode& found = list->nodes[static_cast<size_t>(at)];
    if (samePoint(found.x, found.y, first.x, first.y)) {
        insertOnEdge(work, list, second, start, static_cast<uint32_t>(at));
        return 1;
    }
    const int inserted = insertOnEdge(work, list, first, start, static_cast<uint32_t>(at));
    // The first point new to the list is the node just appended. When a node at its place
    // existed already elsewhere, the last node appended belongs to some other stretch, so
    // the second point is located afresh.
    at = static_cast<int64_t>(list->nodes.size()) - 1;
    if (inserted == 0) {
        at = locateOnEdge(work, *list, second, edge, start);
        if (at < 0) {
            return -1;
        }
    }
    insertOnEdge(work, list, second, start, static_cast<uint32_t>(at));
    return 1;
}

// An edge of a polygon with its bounding box. The polygon's own nodes never move while
// points are inserted, so B's edges are boxed once per pass.
BoxedEdge boxedEdge(const VertexList& list, int i) {
    const VertexNode& from = list.nodes[static_cast<size_t>(i)];
    const uint32_t j =
        static_cast<uint32_t>(i) + 1 < list.vertices ? static_cast<uint32_t>(i) + 1 : 0;
    const VertexNode& to = list.nodes[j];
    const Segment segment = {from.x, from.y, to.x, to.y};
    return {segment, segmentBox(segment)};
}

// B's edges by height bands. Boxes that the rejection lets through overlap in height once
// widened by twice the tolerance, so an edge of A meets in its own bands every edge of B
// that can pass; the bits come out in edge order, as the plain double loop takes the pairs.
HeightBands fileEdgesOfB(FiledEdges* filedB, int countB) {
    double bottom = 0;
    double top = 0;
    for (int j = 0; j < countB; j++) {
        bottom = j == 0 ? filedB->edges[j].box.minY : std::min(bottom, filedB->edges[j].box.minY);
        top = j == 0 ? filedB->edges[j].box.maxY : std::max(top, filedB->edges[j].box.maxY);
    }
    // A band per edge, so that a small polygon does not spend more on filing its edges than
    // the edges of A save; any count files every edge where it can be met.
    const int bandCount = std::clamp<int>(countB, 4, PAIR_BANDS);
    const HeightBands bands = heightBands(bottom - 2 * EPSILON, top + 2 * EPSILON, bandCount);
    std::fill(&filedB->bandMasks[0][0], &filedB->bandMasks[0][0] + bandCount * MASK_WORDS, 0);
    for (int j = 0; j < countB; j++) {
        const int last = bandOf(bands, filedB->edges[j].box.maxY + 2 * EPSILON);
        for (int b = bandOf(bands, filedB->edges[j].box.minY - 2 * EPSILON); b <= last; b++) {
            filedB->bandMasks[b][j / 64] |= uint64_t{1} << (j % 64);
        }
    }
    return bands;
}

// Inserts what edge i of A and edge j of B have in common, their boxes not apart: 1 done, -1
// failed.
int insertPair(ProgramWork* work, const Segment& a, int i, const Segment& b, int j) {
    Segment meeting;
    const int kind = boxedSegmentsMeet(&meeting, a, b, work->rules.meetings);
    int status = 1;
    const uint32_t startA = static_cast<uint32_t>(i);
    const uint32_t startB = static_cast<uint32_t>(j);
    if (kind == 1) {
        Point p = segmentStart(meeting);
        status = insertMeetingPoint(work, &work->listA, p, a, startA);
        if (status > 0) {
            status = insertMeetingPoint(work, &work->listB, p, b, startB);
        }
    } else if (kind == 2) {
        Point p1 = segmentStart(meeting);
        Point p2 = segmentEnd(meeting);
        status = insertSharedStretch(work, &work->listA, p1, p2, a, startA);
        if (status > 0) {
            status = insertSharedStretch(work, &work->listB, p1, p2, b, startB);
        }
    }
    return status;
}

}  // namespace

int insertIntersections(ProgramWork* work, const Polygon& a, const Polygon& b) {
    const int countA = a.count;
    const int countB = b.count;
    FiledEdges& filedB = work->filedB;
    for (int j = 0; j < countB; j++) {
        filedB.edges[j] = boxedEdge(work->listB, j);
    }
    const HeightBands bands = fileEdgesOfB(&filedB, countB);
    for (int i = 0; i < countA; i++) {
        const BoxedEdge boxedA = boxedEdge(work->listA, i);
        uint64_t reach[MASK_WORDS] = {};
        const int last = bandOf(bands, boxedA.box.maxY);
        for (int band = bandOf(bands, boxedA.box.minY); band <= last; band++) {
            for (int w = 0; w < MASK_WORDS; w++) {
                reach[w] |= filedB.bandMasks[band][w];
            }
        }
        for (int w = 0; w < MASK_WORDS; w++) {
            for (uint64_t bits = reach[w]; bits != 0; bits &= bits - 1) {
                const int j = w * 64 + std::countr_zero(bits);
                // The meeting test's own first test, on the boxes kept for the pass: a pair
                // apart there would meet nowhere, and one that passes it goes on from there.
                if (!boxesApart(boxedA.box, filedB.edges[j].box) &&
                    insertPair(work, boxedA.segment, i, filedB.edges[j].segment, j) < 0) {
                    return -1;
                }
            }
        }
    }
    return 1;
}
