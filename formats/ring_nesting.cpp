/*
 * Sends a horizontal ray from one probe point of each ring, counts the edges of other rings it
 * crosses, and reads the nesting from whether the count is odd. The edges are first filed by
 * height, so that a probe looks through one band and not the whole operand. One probe can speak
 * for its whole ring only when the rings do not cross, so crossings have to be ruled out first.
 */
#include "formats/ring_nesting.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_in_polygon.h"

namespace {

struct BandedEdge {
    size_t ring;
    Segment segment;
};

// Edges filed by the bands of height they span, so that a horizontal ray meets only the
// edges of its own band.
class HeightBands {
  public:
    explicit HeightBands(const PreparedOperand& rings) {
        size_t edgeCount = 0;
        double minY = INFINITY, maxY = -INFINITY;
        for (const PreparedRing& ring : rings) {
            edgeCount += ring.vertices.size();
            for (const Point& p : ring.vertices) {
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        }
        // About four edges to a band, within 1 and 65536 bands: 40 edges make 10.
        count_ = std::max<size_t>(1, std::min<size_t>(edgeCount / 4, 1 << 16));
        minY_ = minY;
        // Kept above zero because bandOf divides by it, and rings lying all at one y would make it
        // 0.
        height_ = std::max((maxY - minY) / static_cast<double>(count_), 1e-300);
        bands_.resize(count_);
        for (size_t r = 0; r < rings.size(); ++r) {
            const RingPoints& v = rings[r].vertices;
            for (size_t i = 0; i < v.size(); ++i) {
                const Point& a = v[i];
                const Point& b = v[(i + 1) % v.size()];
                // An edge goes once into every band it reaches, so the single band of a probe
                // holds each edge its ray can cross and counts none twice.
                for (size_t band = bandOf(std::min(a.y, b.y)); band <= bandOf(std::max(a.y, b.y));
                     ++band) {
                    bands_[band].push_back({r, {a.x, a.y, b.x, b.y}});
                }
            }
        }
    }

    const std::vector<BandedEdge>& bandAt(double y) const { return bands_[bandOf(y)]; }

  private:
    size_t bandOf(double y) const {
        // The topmost y can come out as band count_, one past the end, and is brought back into
        // the last band.
        const double band = std::floor((y - minY_) / height_);
        return static_cast<size_t>(std::clamp(band, 0.0, static_cast<double>(count_ - 1)));
    }

    size_t count_;
    double minY_;
    double height_;
    std::vector<std::vector<BandedEdge>> bands_;
};

}  // namespace

NestingFault findNestingFault(const PreparedOperand& rings, size_t* ring) {
    if (rings.size() < 2) {
        return NestingFault::None;  // one outer ring nests right by itself
    }
    const HeightBands bands(rings);
    for (size_t r = 0; r < rings.size(); ++r) {
        const RingPoints& v = rings[r].vertices;
        const Point probe = {(v[0].x + v[1].x) / 2, (v[0].y + v[1].y) / 2};
        int crossingsAll = 0;
        int crossingsOuter = 0;
        for (const BandedEdge& edge : bands.bandAt(probe.y)) {
            if (edge.ring == r) {
                continue;
            }
            const int crossing = halfOpenCrossing(probe, edge.segment);
            crossingsAll += crossing;
            crossingsOuter += edge.ring == static_cast<size_t>(rings[r].outer) ? crossing : 0;
        }
        *ring = r;
        // An outer ring in another part's hole counts that part's outer ring and the hole, 2 in
        // all, and passes. A hole within a sibling hole has crossingsOuter 1 but crossingsAll 2,
        // so only the last test finds it.
        if (rings[r].hole && crossingsOuter % 2 == 0) {
            return NestingFault::HoleOutsideItsOuterRing;
        }
        if (!rings[r].hole && crossingsAll % 2 == 1) {
            return NestingFault::OuterRingInsideAnother;
        }
        if (rings[r].hole && crossingsAll % 2 == 0) {
            return NestingFault::HoleInsideAHole;
        }
    }
    return NestingFault::None;
}
