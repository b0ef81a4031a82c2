#pragma once

// Pairs of any size for the unbound mode, each drawn from a seed:
//  - smooth: two wavy closed outlines around nearby centres, crossing each other about twice
//    on each of their n / 64 waves;
//  - combs: a comb with its teeth up and one with its teeth down, interleaved, each tooth of
//    one crossing the other's back;
//  - stars: random star-shaped polygons around nearby centres, crossing about 0.003 n^2 times.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/point.h"
#include "tests/support/seeded_random.h"

enum class LargeFamily { Smooth, Combs, Stars };

struct LargePair {
    std::vector<Point> a;
    std::vector<Point> b;
};

// A circle of radius 0.3 with n / 64 waves along it, each as tall as a sixth of its length,
// so that its sides turn smoothly at any n.
inline std::vector<Point> wavyOutline(int n, double cx, double cy, double phase) {
    std::vector<Point> ring;
    const int waves = std::max(3, n / 64);
    const double amplitude = 0.3 * 2 * M_PI / waves / 6;
    for (int i = 0; i < n; i++) {
        const double angle = 2 * M_PI * i / n;
        const double r = 0.3 + amplitude * std::sin(waves * angle + phase);
        ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return ring;
}

// teeth teeth between x = 0.1 and 0.9, up from a back at `back` (down when `down`).
inline std::vector<Point> comb(int teeth, double offset, bool down) {
    const double sign = down ? -1 : 1;
    const double back = down ? 0.7 : 0.3;
    const double width = 0.8 / teeth;
    std::vector<Point> ring;
    ring.push_back({0.1 + offset, back - sign * 0.1});
    ring.push_back({0.9 + offset, back - sign * 0.1});
    for (int t = teeth - 1; t >= 0; t--) {
        const double left = 0.1 + offset + t * width;
        ring.push_back({left + width * 0.5, back});
        ring.push_back({left + width * 0.5, back + sign * 0.45});
        ring.push_back({left + width * 0.1, back + sign * 0.45});
        ring.push_back({left + width * 0.1, back});
    }
    if (down) {
        std::reverse(ring.begin(), ring.end());
    }
    return ring;
}

inline std::vector<Point> star(Random* random, int n, double cx, double cy) {
    std::vector<double> angles;
    for (int i = 0; i < n; i++) {
        angles.push_back(random->uniform(0, 2 * M_PI));
    }
    std::sort(angles.begin(), angles.end());
    std::vector<Point> ring;
    for (double angle : angles) {
        const double r = random->uniform(0.05, 0.4);
        ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return ring;
}

// A pair of about `vertices` vertices each.
inline LargePair largePair(LargeFamily family, int vertices, uint64_t seed) {
    Random random = {seed};
    switch (family) {
        case LargeFamily::Smooth: {
            // B's centre off A's by a fraction of a wave's height: the two cross on every wave.
            const int waves = std::max(3, vertices / 64);
            const double reach = 0.3 * 2 * M_PI / waves / 6 * 0.5;
            return {wavyOutline(vertices, 0.5, 0.5, 0),
                    wavyOutline(vertices, 0.5 + random.uniform(-reach, reach),
                                0.5 + random.uniform(-reach, reach), random.uniform(1, 5))};
        }
        case LargeFamily::Combs: {
            const int teeth = std::max(1, (vertices - 2) / 4);
            const double offset = 0.8 / teeth * random.uniform(0.45, 0.55);
            return {comb(teeth, 0, false), comb(teeth, offset, true)};
        }
        default:
            return {
                star(&random, vertices, 0.5, 0.5),
                star(&random, vertices, random.uniform(0.45, 0.55), random.uniform(0.45, 0.55))};
    }
}
