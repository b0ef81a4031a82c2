#pragma once

// Polygons placed in the workspace by hand: one from its vertices, and the pair that is
// already there when a test's command or entry is to replace it or leave it alone.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "geometry/point.h"
#include "geometry/workspace.h"

// The vertices in boundary order; entries past them keep what they held.
inline void setPolygon(Polygon* polygon, const std::vector<Point>& vertices) {
    polygon->count = static_cast<int16_t>(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        polygon->x[i] = vertices[i].x;
        polygon->y[i] = vertices[i].y;
    }
}

// The same as a value, with the entries past the vertices poisoned so that a read past
// count shows.
inline Polygon makePolygon(std::initializer_list<Point> vertices) {
    Polygon polygon;
    for (int i = 0; i < MAX_VERTICES; ++i) {
        polygon.x[i] = -777.0;
        polygon.y[i] = -777.0;
    }
    setPolygon(&polygon, vertices);
    return polygon;
}

// A and B in place and marked loaded, as an entry leaves them.
inline void loadPair(const std::vector<Point>& a, const std::vector<Point>& b) {
    setPolygon(&polygonA, a);
    setPolygon(&polygonB, b);
    polygonsLoaded = 1;
}

// A pair loaded from "old.dat" with a result of two polygons; no file or entry of the
// tests gives these vertices.
inline void setPreviousPair() {
    setPolygon(&polygonA, {{0.25, 0.1}, {0.6, 0.2}, {0.7, 0.3}});
    setPolygon(&polygonB, {{0.75, 0.4}, {0.8, 0.3}, {0.7, 0.2}, {0.6, 0.1}});
    strcpy(sourceName, "old.dat");
    strcpy(sourceTitle, "     old.dat");
    polygonsLoaded = 1;
    resultCount = 2;
}

// The previous pair is there still, with the name it came from.
inline void expectPreviousPair() {
    EXPECT_EQ(polygonA.count, 3);
    EXPECT_EQ(polygonA.x[0], 0.25);
    EXPECT_EQ(polygonA.y[2], 0.3);
    EXPECT_EQ(polygonB.count, 4);
    EXPECT_EQ(polygonB.x[0], 0.75);
    EXPECT_EQ(polygonB.y[3], 0.1);
    EXPECT_STREQ(sourceName, "old.dat");
    EXPECT_STREQ(sourceTitle, "     old.dat");
}
