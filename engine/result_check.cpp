#include "engine/result_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/segment_bands.h"
#include "geometry/exact_predicates.h"
#include "geometry/workspace.h"

bool operationTakes(int16_t operation, bool inA, bool inB) {
    switch (operation) {
        case OP_INTERSECTION:
            return inA && inB;
        case OP_UNION:
            return inA || inB;
        case OP_A_MINUS_B:
            return inA && !inB;
        case RESULT_XOR:
            return inA != inB;
        default:
            return inB && !inA;
    }
}

namespace {

// Crossings no deeper than this are near contact, not a loop turned over (crossingDepth).
constexpr double CROSSING_DEPTH_ALLOWED = 1.5e-6;
// Narrower stretches of a scan line are rounding, not area.
constexpr double SCAN_WIDTH_IGNORED = 1e-9;

// A point in the plane as given, or with x and y exchanged (a mirror, which keeps every place
// inside or outside).
Point inFrame(Point p, bool exchanged) {
    return exchanged ? Point{p.y, p.x} : p;
}

struct LoopEdge {
    Point from;
    Point to;
    int loop;
    double minX;
    double maxX;
};

double distanceToLine(Point p, Point from, Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    return std::fabs((p.x - from.x) * dy - (p.y - from.y) * dx) / std::hypot(dx, dy);
}

// How far two crossing edges reach across each other: the least distance of an end from the
// other's line. Near contact a loop passes between points that its steps take as one (within
// the tolerance in each coordinate) or that the second pass moved (by up to 1e-6), and its
// edges may cross by as much there.
double crossingDepth(const LoopEdge& e, const LoopEdge& f) {
    return std::min({distanceToLine(e.from, f.from, f.to), distanceToLine(e.to, f.from, f.to),
                     distanceToLine(f.from, e.from, e.to), distanceToLine(f.to, e.from, e.to)});
}

// Whether two edges cross deeper than near contact explains, their boxes tested first.
bool crossDeeply(const LoopEdge& e, const LoopEdge& other) {
    if (other.maxX < e.minX || other.minX > e.maxX ||
        std::max(other.from.y, other.to.y) < std::min(e.from.y, e.to.y) ||
        std::min(other.from.y, other.to.y) > std::max(e.from.y, e.to.y)) {
        return false;
    }
    return segmentsCrossProperly(e.from, e.to, other.from, other.to) &&
           crossingDepth(e, other) > CROSSING_DEPTH_ALLOWED;
}

// 1 when no two edges of the result cross at a point inside both, deeper than near contact
// explains: a sweep along x, each edge against those still open whose heights it overlaps.
int noEdgesCross(const std::vector<LoopEdge>& given, std::vector<const LoopEdge*>& edges,
                 std::vector<const LoopEdge*>& active) {
    edges.clear();
    active.clear();
    for (const LoopEdge& e : given) {
        edges.push_back(&e);
    }
    std::sort(edges.begin(), edges.end(),
              [](const LoopEdge* p, const LoopEdge* q) { return p->minX < q->minX; });
    size_t sinceSweep = 0;
    for (const LoopEdge* e : edges) {
        // Closed edges are dropped in batches, so that a long list is not rewritten each time.
        if (++sinceSweep >= 16) {
            std::erase_if(active, [&](const LoopEdge* other) { return other->maxX < e->minX; });
            sinceSweep = 0;
        }
        for (const LoopEdge* other : active) {
            if (crossDeeply(*e, *other)) {
                return 0;
            }
        }
        active.push_back(e);
    }
    return 1;
}

double distanceToSegment(Point p, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - x1) * dx + (p.y - y1) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (x1 + t * dx), p.y - (y1 + t * dy));
}

// An operand's edges by height, for placing many points in it.
struct FiledOperand {
    std::vector<Segment> edges;
    SegmentBands bands;
};

void fileOperand(std::span<const RingView> rings, bool exchanged, FiledOperand* filed) {
    filed->edges.clear();
    for (const RingView& ring : rings) {
        for (int i = 0; i < ring.count; i++) {
            const int j = i + 1 < ring.count ? i + 1 : 0;
            const Point from = inFrame({ring.x[i], ring.y[i]}, exchanged);
            const Point to = inFrame({ring.x[j], ring.y[j]}, exchanged);
            filed->edges.push_back({from.x, from.y, to.x, to.y});
        }
    }
    filed->bands.prepare(filed->edges, RESULT_CHECK_SLACK);
}

// Where p lies in the operand: 1 inside, -1 outside, 0 too near its boundary to tell. The
// crossings of the ray to the right are counted exactly by the half-open rule over every ring.
int placeIn(const FiledOperand& operand, Point p) {
    bool inside = false;
    bool near = false;
    operand.bands.visitAt(p.y, [&](uint32_t i) {
        const Segment& e = operand.edges[i];
        if (near) {
            return;
        }
        // Only an edge whose box, widened by the slack, holds p can be that near it.
        if (p.x >= std::min(e.x1, e.x2) - RESULT_CHECK_SLACK &&
            p.x <= std::max(e.x1, e.x2) + RESULT_CHECK_SLACK &&
            p.y >= std::min(e.y1, e.y2) - RESULT_CHECK_SLACK &&
            p.y <= std::max(e.y1, e.y2) + RESULT_CHECK_SLACK &&
            distanceToSegment(p, e.x1, e.y1, e.x2, e.y2) < RESULT_CHECK_SLACK) {
            near = true;
            return;
        }
        const bool startAbove = e.y1 > p.y;
        const bool endAbove = e.y2 > p.y;
        if (startAbove != endAbove) {
            const int side = orientationSign({e.x1, e.y1}, {e.x2, e.y2}, p);
            if (endAbove ? side > 0 : side < 0) {
                inside = !inside;
            }
        }
    });
    return near ? 0 : inside ? 1 : -1;
}

// Whether some choice of the places left open (0) makes the operation's answer `wanted`.
bool placesAllow(int16_t operation, int inA, int inB, bool wanted) {
    for (int a = 0; a < 2; a++) {
        for (int b = 0; b < 2; b++) {
            if ((inA == 0 || (inA > 0) == (a == 1)) && (inB == 0 || (inB > 0) == (b == 1)) &&
                operationTakes(operation, a == 1, b == 1) == wanted) {
                return true;
            }
        }
    }
    return false;
}

struct Crossing {
    double x;
    int loop;
};

// The widest stretch of the scan line at height y lying inside loop `own`, bounded on one
// side by it, on which the result's depth (islands around it less holes around it) is what
// the loop needs: 1 for an island, 0 for a hole. Returns 0 when a stretch of the line has a
// depth no result can have; *width is 0 when no such stretch was found.
int widestInside(const LoopView* loops, const std::vector<LoopEdge>& edges,
                 const SegmentBands& bands, int own, double y, double* middle, double* width,
                 std::vector<Crossing>& crossings, std::vector<char>& inside) {
    crossings.clear();
    bands.visitAt(y, [&](uint32_t i) {
        const LoopEdge& e = edges[i];
        if ((e.from.y > y) != (e.to.y > y)) {
            const double x = e.from.x + (y - e.from.y) * (e.to.x - e.from.x) / (e.to.y - e.from.y);
            crossings.push_back({x, e.loop});
        }
    });
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    // Only the loops crossing the line are read; the rest of inside stays as it is.
    for (const Crossing& c : crossings) {
        inside[static_cast<size_t>(c.loop)] = 0;
    }
    int depth = 0;
    *width = 0;
    const int wanted = loops[own].hole ? 0 : 1;
    for (size_t c = 0; c + 1 < crossings.size(); c++) {
        const int k = crossings[c].loop;
        inside[static_cast<size_t>(k)] = !inside[static_cast<size_t>(k)];
        depth += (inside[static_cast<size_t>(k)] ? 1 : -1) * (loops[k].hole ? -1 : 1);
        const double gap = crossings[c + 1].x - crossings[c].x;
        if (gap <= SCAN_WIDTH_IGNORED) {
            continue;
        }
        if (depth < 0 || depth > 1) {
            return 0;
        }
        const bool bounded = k == own || crossings[c + 1].loop == own;
        if (bounded && inside[static_cast<size_t>(own)] && depth == wanted && gap > *width) {
            *width = gap;
            *middle = (crossings[c].x + crossings[c + 1].x) / 2;
        }
        if (bounded && inside[static_cast<size_t>(own)] && depth != wanted) {
            return 0;
        }
    }
    return 1;
}

// The loops and the operands as the scan lines and the rays take them, in the plane as given
// or with x and y exchanged.
struct CheckFrame {
    std::vector<LoopEdge> edges;
    std::vector<Segment> segments;
    SegmentBands bands;
    FiledOperand a;
    FiledOperand b;
    std::vector<double> low;  // per loop: its least and greatest y in the frame
    std::vector<double> high;
};

void buildFrame(std::span<const RingView> a, std::span<const RingView> b, const LoopView* loops,
                int count, bool exchanged, CheckFrame* frame) {
    frame->low.assign(static_cast<size_t>(count), 0);
    frame->high.assign(static_cast<size_t>(count), 0);
    frame->edges.clear();
    std::vector<Segment>& segments = frame->segments;
    segments.clear();
    for (int k = 0; k < count; k++) {
        const LoopView& loop = loops[k];
        for (int i = 0; i < loop.count; i++) {
            const int j = i + 1 < loop.count ? i + 1 : 0;
            const Point from = inFrame({loop.x[i], loop.y[i]}, exchanged);
            const Point to = inFrame({loop.x[j], loop.y[j]}, exchanged);
            frame->edges.push_back({from, to, k, std::min(from.x, to.x), std::max(from.x, to.x)});
            segments.push_back({from.x, from.y, to.x, to.y});
            frame->low[static_cast<size_t>(k)] =
                i == 0 ? from.y : std::min(frame->low[static_cast<size_t>(k)], from.y);
            frame->high[static_cast<size_t>(k)] =
                i == 0 ? from.y : std::max(frame->high[static_cast<size_t>(k)], from.y);
        }
    }
    frame->bands.prepare(segments, 0);
    fileOperand(a, exchanged, &frame->a);
    fileOperand(b, exchanged, &frame->b);
}

// A scan line meeting more loop edges than this is crowded: where the line across is less
// so, the loop is looked at in the exchanged frame.
constexpr size_t CROWDED_SCAN = 256;

// 1 when loop k passes: no depth a result cannot have along its scan lines, and a point well
// inside it lying in A and B as the operation asks.
int loopPasses(int16_t operation, const LoopView* loops, const CheckFrame& frame, int k,
               std::vector<Crossing>& crossings, std::vector<char>& inside) {
    const double low = frame.low[static_cast<size_t>(k)];
    const double high = frame.high[static_cast<size_t>(k)];
    // A few heights across the loop, until one crosses it clear of the slack.
    double best = 0;
    double bestX = 0;
    double bestY = 0;
    for (const double f : {0.5, 0.3, 0.7}) {
        const double y = low + f * (high - low);
        double middle = 0;
        double width = 0;
        if (!widestInside(loops, frame.edges, frame.bands, k, y, &middle, &width, crossings,
                          inside)) {
            return 0;
        }
        if (width > best) {
            best = width;
            bestX = middle;
            bestY = y;
        }
        if (best > 4 * RESULT_CHECK_SLACK) {
            break;
        }
    }
    if (best == 0) {
        return 1;
    }
    const Point p = {bestX, bestY};
    return placesAllow(operation, placeIn(frame.a, p), placeIn(frame.b, p), !loops[k].hole);
}

}  // namespace

struct ResultCheckScratch::Parts {
    CheckFrame given;
    CheckFrame exchanged;
    std::vector<const LoopEdge*> byX;
    std::vector<const LoopEdge*> active;
    std::vector<Crossing> crossings;
    std::vector<char> inside;
};

ResultCheckScratch::ResultCheckScratch() : parts(new Parts) {}

ResultCheckScratch::~ResultCheckScratch() {
    delete parts;
}

int resultIsSound(int16_t operation, std::span<const RingView> a, std::span<const RingView> b,
                  const LoopView* loops, int count) {
    ResultCheckScratch scratch;
    return resultIsSound(operation, a, b, loops, count, &scratch);
}

int resultIsSound(int16_t operation, std::span<const RingView> a, std::span<const RingView> b,
                  const LoopView* loops, int count, ResultCheckScratch* scratch) {
    for (int k = 0; k < count; k++) {
        if (loops[k].count < 3) {
            return 0;
        }
    }
    ResultCheckScratch::Parts& work = *scratch->parts;
    CheckFrame& given = work.given;
    buildFrame(a, b, loops, count, false, &given);
    if (!noEdgesCross(given.edges, work.byX, work.active)) {
        return 0;
    }
    CheckFrame& exchanged = work.exchanged;
    bool exchangedBuilt = false;
    std::vector<Crossing>& crossings = work.crossings;
    std::vector<char>& inside = work.inside;
    inside.assign(static_cast<size_t>(count), 0);
    for (int k = 0; k < count; k++) {
        const double middle =
            (given.low[static_cast<size_t>(k)] + given.high[static_cast<size_t>(k)]) / 2;
        const CheckFrame* frame = &given;
        if (given.bands.sizeAt(middle) > CROWDED_SCAN) {
            if (!exchangedBuilt) {
                buildFrame(a, b, loops, count, true, &exchanged);
                exchangedBuilt = true;
            }
            const double across =
                (exchanged.low[static_cast<size_t>(k)] + exchanged.high[static_cast<size_t>(k)]) /
                2;
            if (exchanged.bands.sizeAt(across) < given.bands.sizeAt(middle)) {
                frame = &exchanged;
            }
        }
        if (!loopPasses(operation, loops, *frame, k, crossings, inside)) {
            return 0;
        }
    }
    return 1;
}
