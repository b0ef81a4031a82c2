#pragma once

// Items with a point filed by a grid of square cells much wider than the tolerance, so that
// every item at the same point as a query (samePoint) is among those of the 2 x 2 cells around
// the query's tolerance box. Cells are hashed into a table sized to the items.

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/point.h"
#include "geometry/tolerance.h"

class PointGrid {
  public:
    // Empties the grid for up to `capacity` items.
    void reset(size_t capacity) {
        size_t buckets = 16;
        while (buckets < capacity * 2) {
            buckets *= 2;
        }
        first.assign(buckets, 0);
        next.clear();
        next.reserve(capacity);
        mask = buckets - 1;
    }

    // Files item (the number of items added so far) at p.
    void add(Point p) {
        const size_t bucket = bucketOf(cellOf(p.x), cellOf(p.y));
        next.push_back(first[bucket]);
        first[bucket] = static_cast<uint32_t>(next.size());
    }

    // Calls visit(item) for every item that may be at the same point as p; visit returns
    // false to stop.
    template <typename Visit>
    void visitNear(Point p, Visit visit) const {
        visitWithin(p, 2 * EPSILON, visit);
    }

    // The same for every item within `reach` of p in each coordinate (reach well below a cell).
    template <typename Visit>
    void visitWithin(Point p, double reach, Visit visit) const {
        const int64_t x0 = cellOf(p.x - reach);
        const int64_t x1 = cellOf(p.x + reach);
        const int64_t y0 = cellOf(p.y - reach);
        const int64_t y1 = cellOf(p.y + reach);
        for (int64_t cx = x0; cx <= x1; cx++) {
            for (int64_t cy = y0; cy <= y1; cy++) {
                // Two cells may share a bucket; its items are then visited twice, which
                // the callers' tests do not mind.
                for (uint32_t link = first[bucketOf(cx, cy)]; link != 0; link = next[link - 1]) {
                    if (!visit(link - 1)) {
                        return;
                    }
                }
            }
        }
    }

  private:
    // Cells of 2^-16: wide against the tolerance, narrow against a polygon.
    static int64_t cellOf(double v) {
        const double scaled = std::floor(v * 65536.0);
        return scaled > 4e18    ? INT64_MAX
               : scaled < -4e18 ? INT64_MIN
                                : static_cast<int64_t>(scaled);
    }
    size_t bucketOf(int64_t cx, int64_t cy) const {
        const uint64_t h =
            static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^
            (static_cast<uint64_t>(cy) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<size_t>(h >> 20) & mask;
    }

    std::vector<uint32_t> first;  // per bucket: its last item filed, plus one; 0 when none
    std::vector<uint32_t> next;   // per item: the item filed before it in its bucket, plus one
    size_t mask = 0;
};
