#pragma once

// Pairs of any size for the unbound mode, each drawn from a seed:
//  - smooth: two wavy closed outlines around nearby centres, crossing each other about twice
//    on each of their n / 64 waves;
//  - combs: a comb with its teeth up and one with its teeth down, interleaved, each tooth of
//    one crossing the other's back;
//  - stars: random star-shaped polygons around nearby centres, crossing about 0.003 n^2 times;
//  - brackets: two chains of interlocking brackets, a band bent into a row of "Π" for A and
//    one of "⊔" for B, each link of one crossing two links of the other: n / 8 meeting points.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/point.h"
#include "tests/support/seeded_random.h"

enum class LargeFamily { Smooth, Combs, Stars, Brackets };

struct LargePair {
    std::vector<Point> a;
    std::vector<Point> b;
};

// The length of a ring's boundary: the unbound mode's areas are held against GEOS's within it
// times the tolerance, for each operand.
inline double perimeter(const std::vector<Point>& ring) {
    double length = 0;
    for (size_t i = 0; i < ring.size(); i++) {
        const Point& p = ring[i];
        const Point& q = ring[(i + 1) % ring.size()];
        length += std::hypot(q.x - p.x, q.y - p.y);
    }
    return length;
}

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

// A band of half-width h along a path of axis-parallel steps, its ends cut square, as one
// counter-clockwise ring: each corner of the path gives a corner on either side, and the sides
// longer than a tenth of the square take the ring's other vertices, bowed outward by h / 2.
inline std::vector<Point> bandAlong(const std::vector<Point>& path, double h, int vertices) {
    std::vector<Point> right;
    std::vector<Point> left;
    const size_t last = path.size() - 1;
    auto direction = [&](size_t i) {
        const double dx = path[i + 1].x - path[i].x;
        const double dy = path[i + 1].y - path[i].y;
        const double length = std::hypot(dx, dy);
        return Point{dx / length, dy / length};
    };
    for (size_t i = 0; i <= last; i++) {
        // The sum of the left normals of the steps on either side of a corner reaches the
        // mitre; an end has its one step's normal, and the square cut a half-width beyond it.
        const Point in = direction(i == 0 ? 0 : i - 1);
        const Point out = direction(i == last ? last - 1 : i);
        Point normal = {-in.y - out.y, in.x + out.x};
        Point beyond = {0, 0};
        if (i == 0 || i == last) {
            const double along = i == 0 ? -1 : 1;
            normal = {-in.y, in.x};
            beyond = {along * in.x, along * in.y};
        }
        right.push_back(
            {path[i].x + h * (beyond.x - normal.x), path[i].y + h * (beyond.y - normal.y)});
        left.push_back(
            {path[i].x + h * (beyond.x + normal.x), path[i].y + h * (beyond.y + normal.y)});
    }
    std::vector<Point> corners = right;
    corners.insert(corners.end(), left.rbegin(), left.rend());

    auto length = [&](size_t i) {
        const Point& p = corners[i];
        const Point& q = corners[(i + 1) % corners.size()];
        return std::hypot(q.x - p.x, q.y - p.y);
    };
    size_t longSides = 0;
    for (size_t i = 0; i < corners.size(); i++) {
        longSides += length(i) > 0.1;
    }
    const long extra =
        std::max(0L, static_cast<long>(vertices) - static_cast<long>(corners.size()));
    std::vector<Point> ring;
    size_t longSeen = 0;
    long placed = 0;
    for (size_t i = 0; i < corners.size(); i++) {
        const Point& p = corners[i];
        const Point& q = corners[(i + 1) % corners.size()];
        ring.push_back(p);
        if (length(i) <= 0.1) {
            continue;
        }
        longSeen++;
        const long points =
            extra * static_cast<long>(longSeen) / static_cast<long>(longSides) - placed;
        placed += points;
        const double dx = (q.x - p.x) / length(i);
        const double dy = (q.y - p.y) / length(i);
        for (long k = 1; k <= points; k++) {
            const double t = static_cast<double>(k) / static_cast<double>(points + 1);
            const double bow = h / 2 * std::sin(M_PI * t);
            ring.push_back({p.x + t * (q.x - p.x) + bow * dy, p.y + t * (q.y - p.y) - bow * dx});
        }
    }
    return ring;
}

// A chain of `links` brackets of width w from x = x0, legs between heights low and high: up,
// across the top, down, and across the foot into the next link. The band is an eighth of a
// link wide, so a leg of the other chain, a quarter of a link away, passes clear of it.
inline std::vector<Point> bracketChain(int links, double x0, double low, double high,
                                       int vertices) {
    const double w = 0.8 / links;
    std::vector<Point> path;
    for (int k = 0; k < links; k++) {
        const double x = x0 + k * w;
        path.push_back({x, low});
        path.push_back({x, high});
        path.push_back({x + w / 2, high});
        path.push_back({x + w / 2, low});
    }
    path.push_back({x0 + links * w, low});
    return bandAlong(path, w / 16, vertices);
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
        case LargeFamily::Brackets: {
            // B's legs a quarter of a link to the right of A's, and lower: B's top crosses
            // A's second leg, B's second leg crosses A's foot, in every link.
            const int links = std::max(2, vertices / 64);
            const double w = 0.8 / links;
            const double lift = random.uniform(-0.01, 0.01);
            return {bracketChain(links, 0.1, 0.3, 0.7, vertices),
                    bracketChain(links, 0.1 + w * random.uniform(0.2, 0.3), 0.25 + lift,
                                 0.65 + lift, vertices)};
        }
        default:
            return {
                star(&random, vertices, 0.5, 0.5),
                star(&random, vertices, random.uniform(0.45, 0.55), random.uniform(0.45, 0.55))};
    }
}
