// The unbound mode's pass: any number of vertices and rings, each step near-linear. Candidate
// edge pairs come from a sweep, a vertex's place is carried along its ring by the parity of the
// crossings met wherever no edge of the other operand comes near enough to make it doubtful,
// and points are looked up through grids instead of lists.

#include <algorithm>
#include <cmath>

#include "engine/box_sweep.h"
#include "engine/component_assembly.h"
#include "engine/engine_work.h"
#include "engine/meeting_tests.h"
#include "engine/result_check.h"
#include "engine/unbound_snapping.h"
#include "geometry/exact_predicates.h"
#include "geometry/tolerance.h"
#include "geometry/workspace.h"

namespace {

// A point this close to a segment may be on it for some step: parity is not carried past it.
constexpr double NEAR_DISTANCE = 4 * EPSILON;

double twiceArea(std::span<const Point> ring) {
    double twice = 0;
    for (size_t i = 0; i < ring.size(); i++) {
        const Point& p = ring[i];
        const Point& q = ring[i + 1 < ring.size() ? i + 1 : 0];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice;
}

bool samePointAs(Point p, Point q) {
    return samePoint(p.x, p.y, q.x, q.y);
}

// The rings, outer ones counter-clockwise and holes clockwise, all turned round when asked.
void loadRings(OperandWork* w, std::span<const Ring> rings, bool turned) {
    w->vertices.clear();
    w->ringFirst.clear();
    for (const Ring& ring : rings) {
        w->ringFirst.push_back(static_cast<uint32_t>(w->vertices.size()));
        const bool counterClockwise = twiceArea(ring.vertices) > 0;
        const bool reverse = (counterClockwise == ring.hole) != turned;
        for (size_t i = 0; i < ring.vertices.size(); i++) {
            w->vertices.push_back(ring.vertices[reverse ? ring.vertices.size() - 1 - i : i]);
        }
    }
    w->ringFirst.push_back(static_cast<uint32_t>(w->vertices.size()));
}

// The edges of the rings as they stand, each vertex at the same point as the one before it in
// its ring dropped (snapping may bring two together), and the marks of the pass cleared.
void prepareEdges(OperandWork* w) {
    size_t kept = 0;
    std::vector<uint32_t>& firsts = w->keptRingFirst;
    firsts.clear();
    for (size_t r = 0; r + 1 < w->ringFirst.size(); r++) {
        const size_t first = kept;
        for (uint32_t v = w->ringFirst[r]; v < w->ringFirst[r + 1]; v++) {
            const Point p = w->vertices[v];
            if (kept > first && samePointAs(p, w->vertices[kept - 1])) {
                continue;
            }
            w->vertices[kept++] = p;
        }
        while (kept > first + 1 && samePointAs(w->vertices[kept - 1], w->vertices[first])) {
            kept--;
        }
        if (kept - first < 3) {
            kept = first;
            continue;
        }
        firsts.push_back(static_cast<uint32_t>(first));
    }
    w->vertices.resize(kept);
    firsts.push_back(static_cast<uint32_t>(kept));
    std::swap(w->ringFirst, firsts);
    const size_t n = w->vertices.size();
    w->nextVertex.resize(n);
    for (size_t r = 0; r + 1 < w->ringFirst.size(); r++) {
        for (uint32_t v = w->ringFirst[r]; v < w->ringFirst[r + 1]; v++) {
            w->nextVertex[v] = v + 1 < w->ringFirst[r + 1] ? v + 1 : w->ringFirst[r];
        }
    }
    w->edges.resize(n);
    w->boxes.resize(n);
    for (size_t i = 0; i < n; i++) {
        const Point& p = w->vertices[i];
        const Point& q = w->vertices[w->nextVertex[i]];
        w->edges[i] = {p.x, p.y, q.x, q.y};
        w->boxes[i] = segmentBox(w->edges[i]);
    }
    w->meetings.clear();
    w->vertexNear.assign(n, 0);
    w->vertexMeets.assign(n, 0);
}

double distanceToSegment(Point p, const Segment& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.x1 + t * dx), p.y - (s.y1 + t * dy));
}

double parameterOn(Point p, const Segment& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double lengthSquared = dx * dx + dy * dy;
    return lengthSquared > 0 ? ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / lengthSquared : 0;
}

bool clearOfEnds(Point p, const Segment& s) {
    return std::hypot(p.x - s.x1, p.y - s.y1) > NEAR_DISTANCE &&
           std::hypot(p.x - s.x2, p.y - s.y2) > NEAR_DISTANCE;
}

// Marks the ends of edge i of w that lie near segment s of the other operand.
void markNearEnds(OperandWork* w, uint32_t i, const Segment& s, const Box& box) {
    const Segment& e = w->edges[i];
    auto near = [&](Point p) {
        return p.x >= box.minX - NEAR_DISTANCE && p.x <= box.maxX + NEAR_DISTANCE &&
               p.y >= box.minY - NEAR_DISTANCE && p.y <= box.maxY + NEAR_DISTANCE &&
               distanceToSegment(p, s) <= NEAR_DISTANCE;
    };
    if (near({e.x1, e.y1})) {
        w->vertexNear[i] = 1;
    }
    if (near({e.x2, e.y2})) {
        w->vertexNear[w->nextVertex[i]] = 1;
    }
}

void addMeeting(OperandWork* w, uint32_t edge, Point p, bool clean) {
    w->meetings.push_back({edge, parameterOn(p, w->edges[edge]), p, clean});
}

// A crossing at the same point as an end of either edge is that end, in both lists: each list
// takes a meeting at its own vertex as the vertex, and two vertices at the same point as the
// crossing need not be at the same point as each other.
Point atNearestEnd(Point p, const Segment& a, const Segment& b) {
    Point best = p;
    double bestDistance = INFINITY;
    for (const Point end : {segmentStart(a), segmentEnd(a), segmentStart(b), segmentEnd(b)}) {
        const double d = std::hypot(end.x - p.x, end.y - p.y);
        if (samePoint(end.x, end.y, p.x, p.y) && d < bestDistance) {
            best = end;
            bestDistance = d;
        }
    }
    return best;
}

void findMeetings(Engine::Work* work) {
    OperandWork& a = work->a;
    OperandWork& b = work->b;
    work->pairs.clear();
    overlappingBoxes(a.boxes, b.boxes, 4 * EPSILON, &work->pairs, &work->sweep);
    for (const auto& [i, j] : work->pairs) {
        const Segment& ea = a.edges[i];
        const Segment& eb = b.edges[j];
        markNearEnds(&a, i, eb, b.boxes[j]);
        markNearEnds(&b, j, ea, a.boxes[i]);
        if (boxesApart(a.boxes[i], b.boxes[j])) {
            continue;
        }
        Segment out;
        const int kind = boxedSegmentsMeet(&out, ea, eb, MeetingRule::ByDistance);
        if (kind == 0) {
            continue;
        }
        const Point p1 = kind == 1 ? atNearestEnd(segmentStart(out), ea, eb) : segmentStart(out);
        const bool clean = kind == 1 && clearOfEnds(p1, ea) && clearOfEnds(p1, eb) &&
                           segmentsCrossProperly(segmentStart(ea), segmentEnd(ea), segmentStart(eb),
                                                 segmentEnd(eb));
        addMeeting(&a, i, p1, clean);
        addMeeting(&b, j, p1, clean);
        if (kind == 2) {
            const Point p2 = segmentEnd(out);
            addMeeting(&a, i, p2, false);
            addMeeting(&b, j, p2, false);
        }
    }
}

// Each ring's vertices with the meeting points of each edge after its start, in order along
// it; a meeting at the same point as the node before it or as the edge's end is that node.
void buildNodes(OperandWork* w) {
    std::sort(w->meetings.begin(), w->meetings.end(),
              [](const EdgeMeeting& p, const EdgeMeeting& q) {
                  return p.edge != q.edge ? p.edge < q.edge : p.t < q.t;
              });
    w->nodes.clear();
    w->nodeOfVertex.resize(w->vertices.size());
    size_t m = 0;
    for (size_t r = 0; r + 1 < w->ringFirst.size(); r++) {
        const uint32_t firstNode = static_cast<uint32_t>(w->nodes.size());
        for (uint32_t v = w->ringFirst[r]; v < w->ringFirst[r + 1]; v++) {
            w->nodeOfVertex[v] = static_cast<uint32_t>(w->nodes.size());
            w->nodes.push_back({w->vertices[v], 0, 0, 0, true, false});
            const Point end = w->vertices[w->nextVertex[v]];
            for (; m < w->meetings.size() && w->meetings[m].edge == v; m++) {
                const Point p = w->meetings[m].p;
                // A meeting at a vertex is that vertex, which then lies on the other boundary
                // whatever its distance from it: both rings pass through the point there.
                if (samePointAs(p, w->nodes.back().p) || samePointAs(p, end)) {
                    w->nodes.back().clean = false;
                    if (samePointAs(p, end)) {
                        w->vertexMeets[w->nextVertex[v]] = 1;
                    } else if (w->nodes.back().vertex) {
                        w->vertexMeets[v] = 1;
                    }
                    continue;
                }
                w->nodes.push_back({p, 0, 0, 0, false, w->meetings[m].clean});
            }
        }
        const uint32_t lastNode = static_cast<uint32_t>(w->nodes.size() - 1);
        for (uint32_t k = firstNode; k < lastNode; k++) {
            w->nodes[k].next = k + 1;
        }
        w->nodes[lastNode].next = firstNode;
    }
    w->nodeGrid.reset(w->nodes.size());
    for (const BoundaryNode& node : w->nodes) {
        w->nodeGrid.add(node.p);
    }
}

// 1 when the operand's boundary has a piece between p and q, either way round.
bool hasPiece(const OperandWork& w, Point p, Point q) {
    bool found = false;
    auto pieceFrom = [&](Point from, Point to) {
        w.nodeGrid.visitNear(from, [&](uint32_t k) {
            found = samePointAs(w.nodes[k].p, from) && samePointAs(w.nodes[w.nodes[k].next].p, to);
            return !found;
        });
        return found;
    };
    return pieceFrom(p, q) || pieceFrom(q, p);
}

// The side of the piece from node s to node d found afresh: 0 along the other boundary (the
// other ring has the same piece), else the side of its middle, by the crossings alone when
// the boundary test takes the middle in.
int8_t pieceSideAfresh(const BoundaryNode& s, const BoundaryNode& d, const OperandWork& other) {
    if (hasPiece(other, s.p, d.p)) {
        return 0;
    }
    const Point middle = {(s.p.x + d.p.x) / 2, (s.p.y + d.p.y) / 2};
    const int place = other.locator.locate(middle);
    return static_cast<int8_t>(place != 0 ? place : other.locator.side(middle));
}

// The place of every vertex against the other operand, and the side of every piece. Along an
// edge the side turns at every clean crossing, so it is carried from the vertex before, or from
// the last piece found afresh, and found afresh only after a meeting that is no clean crossing;
// the next vertex takes the last piece's side unless the other boundary comes near it.
void locateNodes(OperandWork* w, const OperandWork& other) {
    for (size_t r = 0; r + 1 < w->ringFirst.size(); r++) {
        const uint32_t first = w->ringFirst[r];
        const uint32_t end = w->ringFirst[r + 1];
        auto located = [&](uint32_t v) {
            return w->vertexMeets[v] ? int8_t{0}
                                     : static_cast<int8_t>(other.locator.locate(w->vertices[v]));
        };
        int8_t location = located(first);
        for (uint32_t v = first; v < end; v++) {
            const uint32_t node = w->nodeOfVertex[v];
            const uint32_t nextNode = w->nodeOfVertex[v + 1 < end ? v + 1 : first];
            w->nodes[node].location = location;
            int8_t side = location;
            for (uint32_t k = node; k != nextNode; k = w->nodes[k].next) {
                BoundaryNode& s = w->nodes[k];
                if (side == 0) {
                    side = pieceSideAfresh(s, w->nodes[s.next], other);
                }
                s.side = side;
                if (s.next != nextNode) {
                    side = w->nodes[s.next].clean ? static_cast<int8_t>(-side) : int8_t{0};
                }
            }
            if (v + 1 == end) {
                break;
            }
            location = side != 0 && !w->vertexNear[v + 1] && !w->vertexMeets[v + 1]
                           ? side
                           : located(v + 1);
        }
    }
}

// Stores the piece from p to q, unless it is stored already; cancels it against its reverse.
void addChosen(Engine::Work* work, Point p, Point q) {
    bool done = false;
    work->chosenStarts.visitNear(p, [&](uint32_t e) {
        const ChosenEdge& edge = work->chosen[e];
        done = !edge.cancelled && samePointAs(edge.from, p) && samePointAs(edge.to, q);
        return !done;
    });
    if (done) {
        return;
    }
    work->chosenStarts.visitNear(q, [&](uint32_t e) {
        ChosenEdge& edge = work->chosen[e];
        if (!edge.cancelled && samePointAs(edge.from, q) && samePointAs(edge.to, p)) {
            edge.cancelled = true;
            done = true;
        }
        return !done;
    });
    if (done) {
        return;
    }
    work->chosen.push_back({p, q, false, false});
    work->chosenStarts.add(p);
}

// The side of the piece from node s against the other operand: 1 inside, -1 outside, 0 along
// its boundary. A vertex's own place comes first.
int pieceSide(const OperandWork& w, const BoundaryNode& s) {
    const BoundaryNode& d = w.nodes[s.next];
    if (s.location != 0) {
        return s.location;
    }
    if (d.location != 0) {
        return d.location;
    }
    return s.side;
}

// Offers the pieces of w that the operation keeps: those on the kept side, and those along the
// other boundary, forwards; under xor those outside forwards and those inside backwards.
void choosePieces(Engine::Work* work, const OperandWork& w, uint8_t operand, Operation operation,
                  int16_t kept) {
    for (const BoundaryNode& s : w.nodes) {
        const BoundaryNode& d = w.nodes[s.next];
        const int side = pieceSide(w, s);
        bool chosen = false;
        if (operation == Operation::Xor) {
            if (side < 0) {
                addChosen(work, s.p, d.p);
            } else if (side > 0) {
                addChosen(work, d.p, s.p);
            }
            chosen = side != 0;
        } else if (side == kept || side == 0) {
            addChosen(work, s.p, d.p);
            chosen = true;
        }
        if (work->recordSteps) {
            work->pieces.push_back({s.p, d.p, operand, static_cast<int8_t>(side), chosen});
        }
    }
}

// The meeting points, for the steps: A's nodes that are meeting points or vertices that one
// falls on (B's are the same points).
void recordMeetings(Engine::Work* work) {
    const OperandWork& a = work->a;
    for (const BoundaryNode& node : a.nodes) {
        if (!node.vertex) {
            work->meetingPoints.push_back(node.p);
        }
    }
    for (size_t v = 0; v < a.vertices.size(); v++) {
        if (a.vertexMeets[v]) {
            work->meetingPoints.push_back(a.vertices[v]);
        }
    }
}

// Drops every vertex within EPSILON of the line through its neighbours, in one pass.
void cleanLoop(std::vector<Point>* loop) {
    std::vector<Point>& v = *loop;
    size_t n = 0;
    for (const Point& p : v) {
        while (n >= 2 && onLineBetween(v[n - 2].x, v[n - 2].y, v[n - 1].x, v[n - 1].y, p.x, p.y)) {
            n--;
        }
        v[n++] = p;
    }
    size_t start = 0;
    bool changed = true;
    while (changed && n - start >= 3) {
        changed = false;
        if (onLineBetween(v[n - 2].x, v[n - 2].y, v[n - 1].x, v[n - 1].y, v[start].x, v[start].y)) {
            n--;
            changed = true;
        } else if (onLineBetween(v[n - 1].x, v[n - 1].y, v[start].x, v[start].y, v[start + 1].x,
                                 v[start + 1].y)) {
            start++;
            changed = true;
        }
    }
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end());
    v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(start));
}

// The edge continuing the loop from e: the lowest-numbered free one closing it at s, else the
// highest-numbered free one; -1 when none.
int64_t nextChosen(const Engine::Work& work, Point e, Point s, bool* closes) {
    int64_t closer = -1;
    int64_t latest = -1;
    work.chosenStarts.visitNear(e, [&](uint32_t i) {
        const ChosenEdge& edge = work.chosen[i];
        if (!edge.used && !edge.cancelled && samePointAs(edge.from, e)) {
            latest = std::max<int64_t>(latest, i);
            if (samePointAs(edge.to, s) && (closer < 0 || i < closer)) {
                closer = i;
            }
        }
        return true;
    });
    *closes = closer >= 0;
    return *closes ? closer : latest;
}

// Adds the loop as a component when the clean-up leaves it at least three vertices.
void addComponent(Engine::Work* work, std::vector<Point>* loop) {
    cleanLoop(loop);
    if (loop->size() < 3) {
        return;
    }
    const bool hole = twiceArea(*loop) < 0;
    work->components.push_back({static_cast<uint32_t>(work->resultVertices.size()),
                                static_cast<uint32_t>(loop->size()), hole});
    work->resultVertices.insert(work->resultVertices.end(), loop->begin(), loop->end());
}

// The chained loop as components, split where it passes a point a second time: a loop that
// touches itself there is two rings meeting at a point, each an island or a hole of its own,
// which is how the file formats and the other libraries take a result.
void splitAtTouchPoints(Engine::Work* work) {
    const std::vector<Point>& loop = work->loop;
    std::vector<Point>& open = work->openLoop;
    std::vector<Point>& piece = work->loopPiece;
    PointGrid& seen = work->loopPoints;
    open.clear();
    seen.reset(loop.size());
    // The grid files every vertex pushed; those popped stay filed and are skipped by
    // comparing against the open stretch's own vertex.
    std::vector<uint32_t>& openAt = work->openLoopIndex;
    openAt.assign(loop.size(), UINT32_MAX);
    for (uint32_t i = 0; i < loop.size(); i++) {
        const Point p = loop[i];
        uint32_t again = UINT32_MAX;
        seen.visitNear(p, [&](uint32_t k) {
            const uint32_t at = openAt[k];
            if (at != UINT32_MAX && at < open.size() && samePointAs(open[at], loop[k]) &&
                samePointAs(loop[k], p)) {
                again = at;
            }
            return again == UINT32_MAX;
        });
        seen.add(p);
        if (again == UINT32_MAX) {
            openAt[i] = static_cast<uint32_t>(open.size());
            open.push_back(p);
            continue;
        }
        // The stretch since the point's first visit closes there.
        piece.assign(open.begin() + static_cast<std::ptrdiff_t>(again), open.end());
        addComponent(work, &piece);
        open.resize(again + 1);
        openAt[i] = again;
    }
    addComponent(work, &open);
}

Outcome assemble(Engine::Work* work) {
    work->resultVertices.clear();
    work->components.clear();
    size_t first = 0;
    for (;;) {
        while (first < work->chosen.size() &&
               (work->chosen[first].used || work->chosen[first].cancelled)) {
            first++;
        }
        if (first == work->chosen.size()) {
            return work->components.empty() ? Outcome::Empty : Outcome::Result;
        }
        std::vector<Point>& loop = work->loop;
        loop.clear();
        ChosenEdge& start = work->chosen[first];
        start.used = true;
        loop.push_back(start.from);
        Point e = start.to;
        for (;;) {
            loop.push_back(e);
            bool closes = false;
            const int64_t next = nextChosen(*work, e, start.from, &closes);
            if (next < 0) {
                return Outcome::LoopNotClosed;
            }
            work->chosen[static_cast<size_t>(next)].used = true;
            if (closes) {
                break;
            }
            e = work->chosen[static_cast<size_t>(next)].to;
        }
        splitAtTouchPoints(work);
    }
}

// The check of the result against the operands as given, on coordinate arrays of its own,
// sized first so that they stay where the views point.
bool resultSound(Engine::Work* work, Operation operation, std::span<const Ring> a,
                 std::span<const Ring> b) {
    size_t total = work->resultVertices.size();
    for (std::span<const Ring> operand : {a, b}) {
        for (const Ring& ring : operand) {
            total += ring.vertices.size();
        }
    }
    std::vector<double>& coordinates = work->checkCoordinates;
    coordinates.resize(2 * total);
    double* next = coordinates.data();
    // The x of the points, then their y; returns where the x start.
    auto add = [&](std::span<const Point> points) {
        double* x = next;
        for (size_t i = 0; i < points.size(); i++) {
            x[i] = points[i].x;
            x[points.size() + i] = points[i].y;
        }
        next += 2 * points.size();
        return x;
    };
    std::vector<RingView>& rings = work->checkRings;
    std::vector<LoopView>& loops = work->checkLoops;
    rings.clear();
    loops.clear();
    for (std::span<const Ring> operand : {a, b}) {
        for (const Ring& ring : operand) {
            const int count = static_cast<int>(ring.vertices.size());
            const double* x = add(ring.vertices);
            rings.push_back({x, x + count, count});
        }
    }
    const std::span<const Point> vertices(work->resultVertices);
    for (const ResultComponent& c : work->components) {
        const double* x = add(vertices.subspan(c.first, c.count));
        loops.push_back({x, x + c.count, static_cast<int>(c.count), c.hole});
    }
    const std::span<const RingView> all(rings);
    return resultIsSound(codeOfOperation(operation), all.first(a.size()), all.subspan(a.size()),
                         loops.data(), static_cast<int>(loops.size()), &work->check) == 1;
}

// One pass on the operands as loaded, snapped first when widening is above 0.
Outcome runPass(Engine::Work* work, Operation operation, std::span<const Ring> a,
                std::span<const Ring> b, double widening) {
    // Islands run counter-clockwise whatever the operation: a difference turns the operand
    // taken away.
    loadRings(&work->a, a, operation == Operation::BMinusA);
    loadRings(&work->b, b, operation == Operation::AMinusB);
    if (widening > 0) {
        snapOperands(&work->a, &work->b, widening, &work->pairs);
    }
    prepareEdges(&work->a);
    prepareEdges(&work->b);
    work->a.locator.prepare(work->a.edges, work->a.boxes);
    work->b.locator.prepare(work->b.edges, work->b.boxes);
    findMeetings(work);
    buildNodes(&work->a);
    buildNodes(&work->b);
    locateNodes(&work->a, work->b);
    locateNodes(&work->b, work->a);
    work->chosen.clear();
    work->chosenStarts.reset(work->a.nodes.size() + work->b.nodes.size());
    work->meetingPoints.clear();
    work->pieces.clear();
    if (work->recordSteps) {
        recordMeetings(work);
    }
    choosePieces(work, work->a, 0, operation, keptLocationOfA(operation));
    choosePieces(work, work->b, 1, operation, keptLocationOfB(operation));
    const Outcome outcome = assemble(work);
    if (outcome == Outcome::Result && !resultSound(work, operation, a, b)) {
        return Outcome::ResultInvalid;
    }
    return outcome;
}

bool answered(Outcome outcome) {
    return outcome == Outcome::Result || outcome == Outcome::Empty;
}

// Near contact the steps, each with its own tolerance, can still disagree; then the pair is
// computed again on copies whose nearly touching vertices are moved onto the other operand
// (unbound_snapping.h), and once more with the snapping distances doubled.
Outcome computeWithSecondPass(Engine::Work* work, Operation operation, std::span<const Ring> a,
                              std::span<const Ring> b) {
    Outcome outcome = runPass(work, operation, a, b, 0);
    for (const double widening : {1.0, 2.0}) {
        if (answered(outcome)) {
            break;
        }
        work->secondPassRan = true;
        outcome = runPass(work, operation, a, b, widening);
        work->secondPassKept = answered(outcome);
    }
    return outcome;
}

// Xor as its two differences one after the other, where its own pass did not close: their
// insides are apart, so their loops together are its result.
Outcome xorOfDifferences(Engine::Work* work, std::span<const Ring> a, std::span<const Ring> b) {
    const Outcome first = computeWithSecondPass(work, Operation::AMinusB, a, b);
    if (!answered(first)) {
        return first;
    }
    const std::vector<Point> vertices = work->resultVertices;
    const std::vector<ResultComponent> components = work->components;
    const Outcome second = computeWithSecondPass(work, Operation::BMinusA, a, b);
    if (!answered(second)) {
        return second;
    }
    const uint32_t shift = static_cast<uint32_t>(vertices.size());
    for (ResultComponent& c : work->components) {
        c.first += shift;
    }
    work->resultVertices.insert(work->resultVertices.begin(), vertices.begin(), vertices.end());
    work->components.insert(work->components.begin(), components.begin(), components.end());
    work->turnedB = false;
    if (work->components.empty()) {
        return Outcome::Empty;
    }
    return resultSound(work, Operation::Xor, a, b) ? Outcome::Result : Outcome::ResultInvalid;
}

}  // namespace

Outcome computeUnbound(Engine::Work* work, Operation operation, std::span<const Ring> a,
                       std::span<const Ring> b) {
    work->turnedB = operation == Operation::AMinusB;
    Outcome outcome = computeWithSecondPass(work, operation, a, b);
    if (operation == Operation::Xor && !answered(outcome)) {
        outcome = xorOfDifferences(work, a, b);
    }
    return outcome;
}
