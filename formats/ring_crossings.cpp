#include "formats/ring_crossings.h"

#include <algorithm>
#include <cmath>

#include "formats/ring_geometry.h"
#include "geometry/segment_intersection.h"

namespace {

struct EdgeRef {
    size_t ring;
    uint32_t edge;
};

// The vertex index steps from a vertex of the ring, at most one round either way.
Point vertexAt(const PreparedOperand& rings, size_t ring, int64_t index) {
    const RingPoints& v = rings[ring].vertices;
    const int64_t n = static_cast<int64_t>(v.size());
    return v[static_cast<size_t>(index < 0 ? index + n : index >= n ? index - n : index)];
}

Segment segmentOf(const PreparedOperand& rings, EdgeRef e) {
    const Point a = vertexAt(rings, e.ring, e.edge);
    const Point b = vertexAt(rings, e.ring, int64_t{e.edge} + 1);
    return {a.x, a.y, b.x, b.y};
}

// Up to this many edges a sweep meets them faster than the grid; past it, the grid keeps the
// work near-linear where many edges span the same stretch of x.
constexpr size_t SWEEP_LIMIT = 1024;

// The cells an edge's box, widened by the tolerance, covers.
struct CellRange {
    int x0, x1, y0, y1;
};

class EdgeGrid {
  public:
    explicit EdgeGrid(const PreparedOperand& rings) {
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (size_t r = 0; r < rings.size(); ++r) {
            for (uint32_t i = 0; i < rings[r].vertices.size(); ++i) {
                edges_.push_back({r, i});
                const Point& p = rings[r].vertices[i];
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        }
        const size_t edgeCount = edges_.size();
        side_ = std::max(
            1, std::min(4096, static_cast<int>(std::sqrt(static_cast<double>(edgeCount)))));
        originX_ = minX - EPSILON;
        originY_ = minY - EPSILON;
        cellWidth_ = std::max((maxX - minX + 2 * EPSILON) / side_, EPSILON);
        cellHeight_ = std::max((maxY - minY + 2 * EPSILON) / side_, EPSILON);
        segments_.reserve(edgeCount);
        boxes_.reserve(edgeCount);
        for (const EdgeRef& e : edges_) {
            segments_.push_back(segmentOf(rings, e));
            boxes_.push_back(segmentBox(segments_.back()));
        }
        swept_ = edgeCount <= SWEEP_LIMIT;
        if (swept_) {
            std::vector<std::pair<double, uint32_t>> starts(edgeCount);
            for (uint32_t k = 0; k < edgeCount; ++k) {
                starts[k] = {boxes_[k].minX, k};
            }
            std::sort(starts.begin(), starts.end());
            order_.resize(edgeCount);
            for (uint32_t k = 0; k < edgeCount; ++k) {
                order_[k] = starts[k].second;
            }
            return;
        }
        ranges_.reserve(edgeCount);
        std::vector<uint32_t> counts(cellIndex(0, side_) + 1, 0);
        for (const Box& box : boxes_) {
            ranges_.push_back(rangeOf(box));
            const CellRange& c = ranges_.back();
            for (int y = c.y0; y <= c.y1; ++y) {
                for (int x = c.x0; x <= c.x1; ++x) {
                    ++counts[cellIndex(x, y) + 1];
                }
            }
        }
        for (size_t i = 1; i < counts.size(); ++i) {
            counts[i] += counts[i - 1];
        }
        start_ = counts;
        members_.resize(counts.back());
        for (uint32_t k = 0; k < edges_.size(); ++k) {
            const CellRange& c = ranges_[k];
            for (int y = c.y0; y <= c.y1; ++y) {
                for (int x = c.x0; x <= c.x1; ++x) {
                    members_[counts[cellIndex(x, y)]++] = k;
                }
            }
        }
    }

    // Calls meet(e, f, segment of e, segment of f) once for every two edges whose boxes lie
    // within the tolerance of each other, in the first cell they share; stops and returns
    // true as soon as meet does.
    template <typename Meet>
    bool anyPair(Meet meet) const {
        if (swept_) {
            return anyPairBySweep(meet);
        }
        for (int y = 0; y < side_; ++y) {
            for (int x = 0; x < side_; ++x) {
                const size_t cell = cellIndex(x, y);
                for (uint32_t i = start_[cell]; i < start_[cell + 1]; ++i) {
                    for (uint32_t j = i + 1; j < start_[cell + 1]; ++j) {
                        const uint32_t e = members_[i];
                        const uint32_t f = members_[j];
                        if (boxesApart(boxes_[e], boxes_[f])) {
                            continue;
                        }
                        const CellRange& a = ranges_[e];
                        const CellRange& b = ranges_[f];
                        if (std::max(a.x0, b.x0) == x && std::max(a.y0, b.y0) == y &&
                            meet(edges_[e], edges_[f], segments_[e], segments_[f])) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

  private:
    // Few edges are met faster by a sweep across x than filed: each edge against those that
    // start, in x, before it ends.
    template <typename Meet>
    bool anyPairBySweep(Meet meet) const {
        for (size_t i = 0; i < order_.size(); ++i) {
            const uint32_t e = order_[i];
            for (size_t j = i + 1; j < order_.size(); ++j) {
                const uint32_t f = order_[j];
                if (clearlyGreater(boxes_[f].minX, boxes_[e].maxX)) {
                    break;
                }
                if (!boxesApart(boxes_[e], boxes_[f]) &&
                    meet(edges_[e], edges_[f], segments_[e], segments_[f])) {
                    return true;
                }
            }
        }
        return false;
    }

    int cellOf(double value, double origin, double size) const {
        const double cell = std::floor((value - origin) / size);
        return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(side_ - 1)));
    }
    CellRange rangeOf(const Box& box) const {
        return {cellOf(box.minX - EPSILON, originX_, cellWidth_),
                cellOf(box.maxX + EPSILON, originX_, cellWidth_),
                cellOf(box.minY - EPSILON, originY_, cellHeight_),
                cellOf(box.maxY + EPSILON, originY_, cellHeight_)};
    }
    size_t cellIndex(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(side_) + static_cast<size_t>(x);
    }

    std::vector<EdgeRef> edges_;
    std::vector<Segment> segments_;
    std::vector<Box> boxes_;
    bool swept_ = false;
    std::vector<uint32_t> order_;  // by the boxes' left ends, when the edges are swept
    std::vector<CellRange> ranges_;
    std::vector<uint32_t> start_;
    std::vector<uint32_t> members_;
    int side_ = 1;
    double originX_ = 0, originY_ = 0, cellWidth_ = 1, cellHeight_ = 1;
};

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double distance(Point p, Point q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

// -1, 0 or 1: the side of p against the line through a and b, 0 within the tolerance of it.
int sideOf(Point p, Point a, Point b) {
    const double c = cross(a, b, p);
    return std::fabs(c) <= EPSILON * distance(a, b) ? 0 : c > 0 ? 1 : -1;
}

bool near(Point p, Point q) {
    return distance(p, q) <= EPSILON;
}

// How two segments meet, with distances measured as distances: the kernel's own tests
// measure some of them as products, which for the short edges of a large ring let far
// apart edges meet.
enum class Meeting { None, Crossing, Touch, Overlap };

Meeting meetSegments(Segment e, Segment f, Point* at) {
    const Point e1 = segmentStart(e), e2 = segmentEnd(e), f1 = segmentStart(f), f2 = segmentEnd(f);
    // A segment whose ends lie on one side of the other's line, both farther than the
    // tolerance, keeps that far from the other segment all along: most pairs end here.
    const double c1 = cross(e1, e2, f1), c2 = cross(e1, e2, f2);
    const double c3 = cross(f1, f2, e1), c4 = cross(f1, f2, e2);
    const double besideE = EPSILON * distance(e1, e2);
    const double besideF = EPSILON * distance(f1, f2);
    if ((c1 > besideE && c2 > besideE) || (c1 < -besideE && c2 < -besideE) ||
        (c3 > besideF && c4 > besideF) || (c3 < -besideF && c4 < -besideF)) {
        return Meeting::None;
    }
    // The ends that lie on the other segment.
    const Point ends[4] = {e1, e2, f1, f2};
    const bool onOther[4] = {
        distanceToSegment(e1, f1, f2) <= EPSILON, distanceToSegment(e2, f1, f2) <= EPSILON,
        distanceToSegment(f1, e1, e2) <= EPSILON, distanceToSegment(f2, e1, e2) <= EPSILON};
    const Point* first = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (!onOther[i]) {
            continue;
        }
        if (first != nullptr && !near(*first, ends[i])) {
            *at = *first;
            return Meeting::Overlap;
        }
        first = first == nullptr ? &ends[i] : first;
    }
    if (first != nullptr) {
        *at = *first;
        return Meeting::Touch;
    }
    if ((c1 > 0) == (c2 > 0) || (c3 > 0) == (c4 > 0) || c1 == c2) {
        return Meeting::None;
    }
    const double t = c1 / (c1 - c2);
    *at = {f1.x + t * (f2.x - f1.x), f1.y + t * (f2.y - f1.y)};
    return Meeting::Crossing;
}

// The vertex of edge e that lies at q, as an index into its ring; -1 when neither does.
int64_t vertexAtPoint(const PreparedOperand& rings, EdgeRef e, Point q) {
    if (near(vertexAt(rings, e.ring, e.edge), q)) {
        return e.edge;
    }
    if (near(vertexAt(rings, e.ring, int64_t{e.edge} + 1), q)) {
        return int64_t{e.edge} + 1;
    }
    return -1;
}

// Whether the direction from q to p lies strictly within the turn from q->from
// counter-clockwise to q->to.
bool withinTurn(Point q, Point from, Point to, Point p) {
    const double pi2 = 2 * M_PI;
    auto angle = [&](Point r) { return std::atan2(r.y - q.y, r.x - q.x); };
    const double span = std::fmod(angle(to) - angle(from) + 2 * pi2, pi2);
    const double at = std::fmod(angle(p) - angle(from) + 2 * pi2, pi2);
    return at > 0 && at < span;
}

// Whether ring t, passing through its vertex tv at q, passes from one side of ring s to the
// other there. s passes q on an edge's inside (sv = -1, along edge se) or at its vertex sv.
bool passesThrough(const PreparedOperand& rings, EdgeRef se, int64_t sv, size_t t, int64_t tv,
                   Point q) {
    const Point before = vertexAt(rings, t, tv - 1);
    const Point after = vertexAt(rings, t, tv + 1);
    if (sv < 0) {
        const Segment s = segmentOf(rings, se);
        const int sideBefore = sideOf(before, segmentStart(s), segmentEnd(s));
        const int sideAfter = sideOf(after, segmentStart(s), segmentEnd(s));
        return sideBefore * sideAfter < 0;
    }
    const Point from = vertexAt(rings, se.ring, sv + 1);
    const Point to = vertexAt(rings, se.ring, sv - 1);
    return withinTurn(q, from, to, before) != withinTurn(q, from, to, after);
}

uint32_t nextEdge(const PreparedOperand& rings, EdgeRef e) {
    return e.edge + 1 == rings[e.ring].vertices.size() ? 0 : e.edge + 1;
}

bool adjacent(const PreparedOperand& rings, EdgeRef e, EdgeRef f) {
    return e.ring == f.ring && (nextEdge(rings, e) == f.edge || nextEdge(rings, f) == e.edge);
}

// Neighbours p->q and q->r meet at q; they cross when one folds back along the other.
bool foldsBack(const PreparedOperand& rings, EdgeRef e, EdgeRef f, Point* at) {
    const EdgeRef first = nextEdge(rings, e) == f.edge ? e : f;
    const Point p = vertexAt(rings, first.ring, first.edge);
    const Point q = vertexAt(rings, first.ring, int64_t{first.edge} + 1);
    const Point r = vertexAt(rings, first.ring, int64_t{first.edge} + 2);
    const bool backwards = (p.x - q.x) * (r.x - q.x) + (p.y - q.y) * (r.y - q.y) > 0;
    if (backwards && distanceToSegment(r, q, p) <= EPSILON) {
        *at = r;
        return true;
    }
    if (backwards && distanceToSegment(p, q, r) <= EPSILON) {
        *at = p;
        return true;
    }
    return false;
}

// Whether edges e and f, of the segments given, cross, with the place in *at.
bool edgesCross(const PreparedOperand& rings, EdgeRef e, EdgeRef f, Segment es, Segment fs,
                Point* at) {
    if (adjacent(rings, e, f)) {
        return foldsBack(rings, e, f, at);
    }
    const Meeting meeting = meetSegments(es, fs, at);
    if (meeting == Meeting::None) {
        return false;
    }
    if (e.ring == f.ring || meeting != Meeting::Touch) {
        return true;
    }
    const int64_t ev = vertexAtPoint(rings, e, *at);
    const int64_t fv = vertexAtPoint(rings, f, *at);
    return fv >= 0 ? passesThrough(rings, e, ev, f.ring, fv, *at)
                   : passesThrough(rings, f, fv, e.ring, ev, *at);
}

}  // namespace

bool findRingCrossing(const PreparedOperand& rings, RingCrossing* crossing) {
    const EdgeGrid grid(rings);
    return grid.anyPair([&](EdgeRef e, EdgeRef f, Segment es, Segment fs) {
        Point at;
        if (!edgesCross(rings, e, f, es, fs, &at)) {
            return false;
        }
        // The edge that comes first in the operand is named first.
        if (f.ring < e.ring || (f.ring == e.ring && f.edge < e.edge)) {
            std::swap(e, f);
        }
        *crossing = {{e.ring, f.ring}, {e.edge, f.edge}, at};
        return true;
    });
}
