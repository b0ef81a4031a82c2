/*
 * Builds random polygons, points and polygon pairs that lie on or just beside the cases where
 * geometry code has to decide: coincident vertices, nearly vertical sides, shared edges, tiny
 * areas. The shapes are drawn from the Random passed in, so adding or reordering a draw changes
 * those that follow. Star polygons are the common base: used alone, copied with small changes, or
 * paired with a second star.
 */
#include "adversarial_inputs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/polygon_shape.h"

double nearOffset(Random* random) {
    static const double offsets[] = {0,       3e-8,   5e-8, 9.9e-8, 1e-7,
                                     1.01e-7, 1.5e-7, 2e-7, 1e-6,   1e-5};
    // The range of the index must match the ten entries. They crowd around 1e-7, on both sides of
    // it, and 0 gives an exact coincidence.
    double d = offsets[random->below(10)];
    return random->below(2) == 0 ? d : -d;
}

namespace {

// Gives the nearest multiple of step, which must not be 0: 0.34 with step 0.05 is 6.8 steps,
// rounded to 7, so 0.35.
double snap(double v, double step) {
    return std::round(v / step) * step;
}

}  // namespace

// Sorted angles around one centre, with a fresh radius for each, make the outline. Before snapping
// it stays between 0.02 and 0.98, as the centre lies within 0.3 to 0.7 and a radius is at most
// 0.28. Snapping can put neighbours on the same point.
Polygon starPolygon(Random* random, int maxVertices, double gridStep) {
    Polygon poly = {};
    // For maxVertices 30 this is 3 + below(28), so 3 to 30 vertices; maxVertices must be at least
    // 3 and fit the arrays of Polygon.
    const int n = 3 + random->below(maxVertices - 2);
    const double cx = random->uniform(0.3, 0.7);
    const double cy = random->uniform(0.3, 0.7);
    std::vector<double> angles;
    for (int i = 0; i < n; i++) {
        angles.push_back(random->uniform(0, 2 * M_PI));
    }
    std::sort(angles.begin(), angles.end());
    for (int i = 0; i < n; i++) {
        const double r = random->uniform(0.05, 0.28);
        double x = cx + r * std::cos(angles[static_cast<size_t>(i)]);
        double y = cy + r * std::sin(angles[static_cast<size_t>(i)]);
        if (gridStep > 0) {
            x = snap(x, gridStep);
            y = snap(y, gridStep);
        }
        poly.x[poly.count] = x;
        poly.y[poly.count] = y;
        poly.count++;
    }
    // About half of the polygons run the other way round; both arrays are reversed so that x and y
    // stay paired.
    if (random->below(2) == 1) {
        std::reverse(poly.x, poly.x + poly.count);
        std::reverse(poly.y, poly.y + poly.count);
    }
    return poly;
}

Polygon adversarialPolygon(Random* random, int maxVertices) {
    const int kind = random->below(6);
    if (kind == 0) {
        return starPolygon(random, maxVertices, random->below(2) == 0 ? 0.0 : 0.05);
    }
    Polygon poly = {};
    const int n = 3 + random->below(maxVertices - 2);
    // Kept across the loop because kind 3 offsets the previous vertex; the other kinds overwrite
    // both.
    double x = random->uniform(0, 1);
    double y = random->uniform(0, 1);
    for (int i = 0; i < n; i++) {
        switch (kind) {
            case 1:  // anywhere, also far outside the unit square
                x = random->uniform(-10, 10);
                y = random->uniform(-10, 10);
                break;
            case 2:  // on a coarse grid: shared heights, collinear runs, repeated vertices
                x = snap(random->uniform(0, 1), 0.125);
                y = snap(random->uniform(0, 1), 0.125);
                break;
            case 3:  // each edge nearly vertical or nearly horizontal
                if (random->below(2) == 0) {
                    x += nearOffset(random);
                    y = random->uniform(0, 1);
                } else {
                    x = random->uniform(0, 1);
                    y += nearOffset(random);
                }
                break;
            case 4:  // all within a tiny box, where cross products fall under the tolerance
                // The box is 2e-4 wide, so a cross product of two differences is at most about 2 *
                // (2e-4 * 2e-4) = 8e-8.
                x = 0.5 + random->uniform(-1e-4, 1e-4);
                y = 0.5 + random->uniform(-1e-4, 1e-4);
                break;
            default:  // in the unit square
                x = random->uniform(0, 1);
                y = random->uniform(0, 1);
                break;
        }
        poly.x[i] = x;
        poly.y[i] = y;
    }
    poly.count = static_cast<int16_t>(n);
    return poly;
}

Point adversarialPoint(Random* random, const Polygon& poly) {
    // poly needs at least one vertex, for the draw and for the remainder below, which joins the
    // last vertex to vertex 0.
    const int i = random->below(poly.count);
    const int j = (i + 1) % poly.count;
    switch (random->below(5)) {
        case 0:  // near a vertex
            return {poly.x[i] + nearOffset(random), poly.y[i] + nearOffset(random)};
        case 1: {  // near an edge, also just beyond its ends, shifted along either axis
            const double t = random->uniform(-1e-6, 1 + 1e-6);
            // One time in four this is exactly 0 or 1, an end of the edge; otherwise it is t,
            // which may overshoot either end by a millionth of the length.
            const double along = random->below(4) == 0 ? random->below(2) : t;
            const double px = poly.x[i] + along * (poly.x[j] - poly.x[i]);
            const double py = poly.y[i] + along * (poly.y[j] - poly.y[i]);
            return random->below(2) == 0 ? Point{px + nearOffset(random), py}
                                         : Point{px, py + nearOffset(random)};
        }
        case 2:  // on a vertex's height, so that the ray passes through it
            return {poly.x[random->below(poly.count)] + random->uniform(-1.5, 0.5), poly.y[i]};
        case 3: {  // anywhere around the polygon
            double minX = poly.x[0], maxX = poly.x[0], minY = poly.y[0], maxY = poly.y[0];
            for (int k = 1; k < poly.count; k++) {
                minX = std::min(minX, poly.x[k]);
                maxX = std::max(maxX, poly.x[k]);
                minY = std::min(minY, poly.y[k]);
                maxY = std::max(maxY, poly.y[k]);
            }
            // The fixed 1e-6 keeps the range from being empty when the polygon is flat along an
            // axis.
            const double padX = 0.1 * (maxX - minX) + 1e-6;
            const double padY = 0.1 * (maxY - minY) + 1e-6;
            return {random->uniform(minX - padX, maxX + padX),
                    random->uniform(minY - padY, maxY + padY)};
        }
        default:  // above or below a steep edge's ends, where its band is widest
            return {poly.x[j] + nearOffset(random), poly.y[j] + random->uniform(-0.05, 0.05)};
    }
}

namespace {

// Moves each vertex by a fraction of the tolerance or just past it, now and then.
Polygon nearCopy(Random* random, Polygon poly) {
    for (int i = 0; i < poly.count; i++) {
        if (random->below(2) == 0) {
            poly.x[i] += nearOffset(random);
            poly.y[i] += nearOffset(random);
        }
    }
    return poly;
}

void stretch(Polygon* poly, double scale, double shift) {
    for (int i = 0; i < poly->count; i++) {
        poly->x[i] = poly->x[i] * scale + shift;
        poly->y[i] = poly->y[i] * scale + shift;
    }
}

}  // namespace

// Kinds 0 and 4 give two unrelated stars; kind 1 puts both on the same 0.05 grid, so that vertices
// and sides can meet.
void hostilePair(Random* random, Polygon* a, Polygon* b) {
    const int kind = random->below(5);
    const double grid = kind == 1 ? 0.05 : 0.0;
    *a = starPolygon(random, 30, grid);
    if (kind == 2) {
        *b = nearCopy(random, *a);
        if (random->below(2) == 0) {
            reversePolygon(b);
        }
    } else if (kind == 3) {
        // A shifted copy with some vertices kept: sides and vertices in common.
        *b = *a;
        // The shift is 0, 0.05 or 0.1 on each axis; when both are 0, b stays an exact copy of a.
        const double dx = 0.05 * random->below(3);
        const double dy = 0.05 * random->below(3);
        for (int i = 0; i < b->count; i++) {
            if (random->below(3) != 0) {
                b->x[i] += dx;
                b->y[i] += dy;
            }
        }
    } else {
        *b = starPolygon(random, 30, grid);
    }
    if (random->below(4) == 0) {
        // Maps 0 to -8, 0.5 to 0 and 1 to 8. Both polygons take the same map, so equal coordinates
        // stay equal, while a gap of 1e-7 grows to about 1.6e-6.
        stretch(a, 16, -8);
        stretch(b, 16, -8);
    }
}
