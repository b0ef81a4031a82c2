#include "geometry/exact_predicates.h"

#include <cmath>

namespace {

// An exact sum of doubles as a list of non-overlapping parts (Shewchuk's expansions), the
// largest last: its sign is that of its last non-zero part.
struct Expansion {
    double parts[32];
    int count = 0;

    // Adds v exactly, by two-sum against every part.
    void add(double v) {
        int kept = 0;
        for (int i = 0; i < count; i++) {
            const double sum = v + parts[i];
            const double virtualPart = sum - v;
            const double error = (v - (sum - virtualPart)) + (parts[i] - virtualPart);
            if (error != 0) {
                parts[kept++] = error;
            }
            v = sum;
        }
        parts[kept++] = v;
        count = kept;
    }

    // Adds the product a * b exactly: its rounded value and the error fma recovers.
    void addProduct(double a, double b) {
        const double product = a * b;
        add(std::fma(a, b, -product));
        add(product);
    }

    int sign() const {
        for (int i = count - 1; i >= 0; i--) {
            if (parts[i] != 0) {
                return parts[i] > 0 ? 1 : -1;
            }
        }
        return 0;
    }
};

}  // namespace

int orientationSign(Point a, Point b, Point c) {
    const double left = (b.x - a.x) * (c.y - a.y);
    const double right = (b.y - a.y) * (c.x - a.x);
    const double det = left - right;
    // The rounding of the fast form stays below this bound (Shewchuk's ccwerrboundA, widened
    // for the rounding of the differences): beyond it the sign is certain.
    const double bound = 3.3306690738754716e-16 * (std::fabs(left) + std::fabs(right));
    if (det > bound || -det > bound) {
        return det > 0 ? 1 : -1;
    }
    // Expanded so that no difference is rounded: ax*by - ax*cy - ay*bx + ay*cx + bx*cy - by*cx.
    Expansion exact;
    exact.addProduct(a.x, b.y);
    exact.addProduct(-a.x, c.y);
    exact.addProduct(-a.y, b.x);
    exact.addProduct(a.y, c.x);
    exact.addProduct(b.x, c.y);
    exact.addProduct(-b.y, c.x);
    return exact.sign();
}

int segmentsCrossProperly(Point a1, Point a2, Point b1, Point b2) {
    // Segments with an end in common meet there alone, or along a stretch: neither crosses.
    auto same = [](Point p, Point q) { return p.x == q.x && p.y == q.y; };
    if (same(a1, b1) || same(a1, b2) || same(a2, b1) || same(a2, b2)) {
        return 0;
    }
    const int s1 = orientationSign(a1, a2, b1);
    const int s2 = orientationSign(a1, a2, b2);
    if (s1 == 0 || s2 == 0 || s1 == s2) {
        return 0;
    }
    const int s3 = orientationSign(b1, b2, a1);
    const int s4 = orientationSign(b1, b2, a2);
    return s3 != 0 && s4 != 0 && s3 != s4;
}

namespace {

template <typename VertexAt>
int pointInRing(int count, Point p, VertexAt vertexAt) {
    int inside = 0;
    for (int i = 0; i < count; i++) {
        const Point u = vertexAt(i);
        const Point v = vertexAt(i + 1 < count ? i + 1 : 0);
        if (u.y == p.y && v.y == p.y) {
            if ((u.x <= p.x && p.x <= v.x) || (v.x <= p.x && p.x <= u.x)) {
                return 0;
            }
            continue;
        }
        const bool uAbove = u.y > p.y;
        const bool vAbove = v.y > p.y;
        const bool spans = (u.y <= p.y && p.y <= v.y) || (v.y <= p.y && p.y <= u.y);
        const int side = spans ? orientationSign(u, v, p) : 1;
        if (spans && side == 0) {
            return 0;
        }
        // Half-open: an edge counts when one end is strictly above p and the other not, and
        // it passes p's height to the right of p.
        if (uAbove != vAbove && (vAbove ? side > 0 : side < 0)) {
            inside = !inside;
        }
    }
    return inside ? 1 : -1;
}

}  // namespace

int exactPointInRing(const Point* ring, int count, Point p) {
    return pointInRing(count, p, [&](int i) { return ring[i]; });
}

int exactPointInRing(const double* x, const double* y, int count, Point p) {
    return pointInRing(count, p, [&](int i) { return Point{x[i], y[i]}; });
}
