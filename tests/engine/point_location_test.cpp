#include "engine/point_location.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_test_support.h"
#include "geometry/point_in_polygon.h"

namespace {

// A nearly vertical oblique side: the point-on-segment test accepts points up to
// EPSILON / 2e-6 = 0.05 above its upper end.
const std::vector<Point> steepTriangle = {{0.5, 0.2}, {0.5 + 2e-6, 0.8}, {0.2, 0.5}};

TEST(LocatePoint, PointInTheBandAboveASteepSideIsStillOnIt) {
    Polygon poly;
    setPolygon(&poly, steepTriangle);
    const Point above = {0.5 + 2e-6, 0.81};
    ASSERT_EQ(pointInPolygon(poly, above), 0);
    EXPECT_EQ(locatePoint(poly, outsideLimits(poly), above), 0);
}

// Wherever the short cut answers, it answers as the full classification does.
TEST(LocatePoint, AgreesWithTheFullClassificationAroundEachPolygon) {
    const std::vector<std::vector<Point>> shapes = {steepTriangle, square(0.2, 0.2, 0.6), comb(5),
                                                    regularPolygon(17, 0.3)};
    for (const std::vector<Point>& shape : shapes) {
        Polygon poly;
        setPolygon(&poly, shape);
        const OutsideLimits limits = outsideLimits(poly);
        std::vector<Point> points;
        for (int i = 0; i <= 56; i++) {
            for (int j = 0; j <= 56; j++) {
                points.push_back({-0.2 + i * 0.025, -0.2 + j * 0.025});
            }
        }
        for (int k = 0; k < poly.count; k++) {
            for (double d : {-2e-7, -5e-8, 0.0, 5e-8, 2e-7}) {
                points.push_back({poly.x[k] + d, poly.y[k]});
                points.push_back({poly.x[k], poly.y[k] + d});
            }
        }
        for (const Point& p : points) {
            ASSERT_EQ(locatePoint(poly, limits, p), pointInPolygon(poly, p))
                << "(" << p.x << ", " << p.y << ") against " << describe(shape);
        }
    }
}

}  // namespace
