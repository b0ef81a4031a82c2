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
    // A few segments are quicker to look through than to file.
    static constexpr size_t FILED_FROM = 256;

    void prepare(const std::vector<Segment>& segments, double margin) {
        double bottom = 0;
        double top = 0;
        double heights = 0;
        for (size_t i = 0; i < segments.size(); i++) {
            const double low = std::min(segments[i].y1, segments[i].y2);
            const double high = std::max(segments[i].y1, segments[i].y2);
            bottom = i == 0 ? low : std::min(bottom, low);
            top = i == 0 ? high : std::max(top, high);
            heights += high - low + 2 * margin;
        }
        // A band per two segments, fewer where long segments would be filed in too many: a
        // segment reaching a share h of the whole height lies in about 1 + h * count bands, so
        // about 8 filings a segment take count = 7 n / (the shares summed).
        const double span = top - bottom + 2 * margin;
        const double shares = span > 0 ? heights / span : 0;
        const double byShare = shares > 0 ? 7.0 * static_cast<double>(segments.size()) / shares
                                          : static_cast<double>(segments.size());
        const double wanted = segments.size() < FILED_FROM
                                  ? 1.0
                                  : std::min(static_cast<double>(segments.size()) / 2, byShare);
        const int count = static_cast<int>(std::clamp(wanted, 1.0, double{1 << 22}));
        bands = heightBands(bottom - margin, top + margin, count);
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
        fill.assign(start.begin(), start.end() - 1);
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
    std::vector<uint32_t> fill;  // where each band's next segment goes, while filing
};
