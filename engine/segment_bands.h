#pragma once

// Segments filed by height bands, each in the bands its heights reach widened by a margin, as
// many bands as keep the filing near-linear: the segments that may matter at a height are
// those of its band.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/height_bands.h"
#include "geometry/point.h"

class SegmentBands {
  public:
    void prepare(const std::vector<Segment>& segments, double margin) {
        double bottom = 0;
        double top = 0;
        for (size_t i = 0; i < segments.size(); i++) {
            const double low = std::min(segments[i].y1, segments[i].y2);
            const double high = std::max(segments[i].y1, segments[i].y2);
            bottom = i == 0 ? low : std::min(bottom, low);
            top = i == 0 ? high : std::max(top, high);
        }
        // A band per two segments, fewer where long segments would be filed in too many.
        int count = static_cast<int>(std::clamp<size_t>(segments.size() / 2, 1, 1 << 22));
        for (;;) {
            bands = heightBands(bottom - margin, top + margin, count);
            size_t filings = 0;
            for (const Segment& s : segments) {
                filings += static_cast<size_t>(last(s, margin) - first(s, margin) + 1);
            }
            if (count == 1 || filings <= 8 * segments.size() + 64) {
                break;
            }
            count /= 2;
        }
        start.assign(static_cast<size_t>(count) + 1, 0);
        for (const Segment& s : segments) {
            for (int b = first(s, margin); b <= last(s, margin); b++) {
                start[static_cast<size_t>(b) + 1]++;
            }
        }
        for (int b = 0; b < count; b++) {
            start[static_cast<size_t>(b) + 1] += start[static_cast<size_t>(b)];
        }
        filed.resize(start.back());
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (uint32_t i = 0; i < segments.size(); i++) {
            for (int b = first(segments[i], margin); b <= last(segments[i], margin); b++) {
                filed[fill[static_cast<size_t>(b)]++] = i;
            }
        }
    }

    // Calls visit(i) for every segment filed in the band of height y.
    template <typename Visit>
    void visitAt(double y, Visit visit) const {
        const size_t band = static_cast<size_t>(bandOf(bands, y));
        for (uint32_t k = start[band]; k < start[band + 1]; k++) {
            visit(filed[k]);
        }
    }

    // How many segments are filed in the band of height y.
    size_t sizeAt(double y) const {
        const size_t band = static_cast<size_t>(bandOf(bands, y));
        return start[band + 1] - start[band];
    }

  private:
    int first(const Segment& s, double margin) const {
        return bandOf(bands, std::min(s.y1, s.y2) - margin);
    }
    int last(const Segment& s, double margin) const {
        return bandOf(bands, std::max(s.y1, s.y2) + margin);
    }

    HeightBands bands = {0, 0, 1};
    std::vector<uint32_t> start;
    std::vector<uint32_t> filed;
};
