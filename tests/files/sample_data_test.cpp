/*
 * Loads pdat1 to pdat10 in turn and checks the shape of both polygons. Each load puts its result
 * in the shared polygonA and polygonB, so a dataset is checked before the next one is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/polygon_file.h"
#include "geometry/polygon_shape.h"
#include "geometry/workspace.h"
#include "tests/support/scratch_folder.h"

namespace {

class SampleData : public ScratchFolder {};

// The square's border counts as inside, and a polygon without vertices passes, so the caller
// checks the counts separately.
bool insideUnitSquare(const Polygon& polygon) {
    for (int i = 0; i < polygon.count; ++i) {
        if (polygon.x[i] < 0 || polygon.x[i] > 1 || polygon.y[i] < 0 || polygon.y[i] > 1) {
            return false;
        }
    }
    return true;
}

// The shipped poly.dat: every dataset loads as a pair of simple polygons in the square.
TEST_F(SampleData, EveryDatasetIsASimplePair) {
    std::filesystem::current_path(VOXTELA_SOURCE_DIR "/data");
    for (int number = 1; number <= 10; ++number) {
        const std::string name = "pdat" + std::to_string(number);
        // Stops at a failed load, since the checks below would otherwise judge polygons that are
        // not this dataset's.
        ASSERT_EQ(loadPolygonFile(name.c_str()), LOAD_DONE) << name;
        EXPECT_GE(polygonA.count, 3) << name;
        EXPECT_GE(polygonB.count, 3) << name;
        EXPECT_EQ(isSimple(polygonA), 1) << name;
        EXPECT_EQ(isSimple(polygonB), 1) << name;
        EXPECT_TRUE(insideUnitSquare(polygonA) && insideUnitSquare(polygonB)) << name;
        if (number == 8 || number == 10) {
            EXPECT_EQ(polygonA.count, MAX_VERTICES);
            EXPECT_EQ(polygonB.count, MAX_VERTICES);
        }
    }
    EXPECT_EQ(loadPolygonFile("pdat11"), LOAD_NOT_FOUND);
}

}  // namespace
