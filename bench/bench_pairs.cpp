#include "bench_pairs.h"

#include <cmath>

namespace {

struct Corner {
    double x;
    double y;
    double weight;  // how densely the side that starts here takes points
};

constexpr int CORNERS = 8;
// Both counter-clockwise. The sides that form the union's outline take no points or few,
// the sides that end up in its holes or inside the other bracket the most.
constexpr Corner bracketA[CORNERS] = {{0.2, 0.2, 0}, {0.3, 0.2, 1}, {0.3, 0.7, 3}, {0.5, 0.7, 1},
                                      {0.5, 0.2, 0}, {0.6, 0.2, 1}, {0.6, 0.8, 0}, {0.2, 0.8, 1}};
constexpr Corner bracketB[CORNERS] = {{0.1, 0.3, 1}, {0.85, 0.3, 0}, {0.85, 0.6, 1}, {0.1, 0.6, 0},
                                      {0.1, 0.5, 1}, {0.75, 0.5, 3}, {0.75, 0.4, 1}, {0.1, 0.4, 0}};

// Spreads the points over the sides by length and weight; each side bows out
// by a small arc (to the right of its direction, outward for a counter-clockwise outline).
void bracket(const Corner (&corners)[CORNERS], int vertices, Polygon* poly) {
    double length[CORNERS];
    double total = 0;
    for (int i = 0; i < CORNERS; i++) {
        const Corner& p = corners[i];
        const Corner& q = corners[(i + 1) % CORNERS];
        length[i] = std::hypot(q.x - p.x, q.y - p.y);
        total += p.weight * length[i];
    }
    const int extra = vertices - CORNERS;
    double cumulative = 0;
    int placed = 0;
    poly->count = 0;
    for (int i = 0; i < CORNERS; i++) {
        const Corner& p = corners[i];
        const Corner& q = corners[(i + 1) % CORNERS];
        cumulative += extra * p.weight * length[i] / total;
        int points = static_cast<int>(std::lround(cumulative)) - placed;
        placed += points;
        double dx = q.x - p.x;
        double dy = q.y - p.y;
        poly->x[poly->count] = p.x;
        poly->y[poly->count] = p.y;
        poly->count++;
        for (int k = 1; k <= points; k++) {
            double t = static_cast<double>(k) / (points + 1);
            double bow = 0.004 * std::sin(M_PI * t);
            poly->x[poly->count] = p.x + t * dx + bow * dy / length[i];
            poly->y[poly->count] = p.y + t * dy - bow * dx / length[i];
            poly->count++;
        }
    }
}

}  // namespace

void bracketPair(int vertices, Polygon* a, Polygon* b) {
    bracket(bracketA, vertices, a);
    bracket(bracketB, vertices, b);
}
