#pragma once

// Heights from bottom to top cut into equal bands, for filing edges by the heights they
// reach. bandOf is monotone in y (rounding keeps order, and so do floor and the clamping to
// the outer bands), so an edge filed in the bands of both ends of a height range is found
// from every height within it, also for heights outside bottom .. top.

#include <algorithm>
#include <cmath>

struct HeightBands {
    double base;
    double scale;
    int count;
};

inline HeightBands heightBands(double bottom, double top, int count) {
    const double scale = count / (top - bottom);
    return {bottom, std::isfinite(scale) ? scale : 0.0, count};
}

inline int bandOf(const HeightBands& bands, double y) {
    const double v = (y - bands.base) * bands.scale;
    if (!(v > 0)) {
        return 0;
    }
    return v >= bands.count - 1 ? bands.count - 1 : static_cast<int>(v);
}
