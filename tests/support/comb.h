#pragma once

// The comb, the tests' polygon of many components: `teeth` vertical teeth standing on a
// base bar, counter-clockwise, from x = 0.05 to 0.95 and y = 0.1 to 0.9, each tooth half as
// wide as its pitch. A bar across the teeth (y 0.5 to 0.6, say) cuts one intersection
// component out of each tooth, so comb(21) gives one more than a result holds.

#include <vector>

#include "geometry/point.h"

inline std::vector<Point> comb(int teeth) {
    const double left = 0.05;
    const double pitch = 0.9 / teeth;
    const double width = pitch / 2;
    auto toothLeft = [&](int i) { return left + i * pitch; };
    auto toothRight = [&](int i) { return toothLeft(i) + width; };
    std::vector<Point> points = {{left, 0.1}, {toothRight(teeth - 1), 0.1}};
    for (int i = teeth - 1; i >= 0; i--) {
        points.push_back({toothRight(i), 0.9});
        points.push_back({toothLeft(i), 0.9});
        if (i > 0) {
            points.push_back({toothLeft(i), 0.2});
            points.push_back({toothRight(i - 1), 0.2});
        }
    }
    return points;
}
