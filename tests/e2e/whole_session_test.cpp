#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "geometry/workspace.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_program.h"
#include "ui/entry/entry_cursor.h"
#include "ui/entry/screen_entry.h"
#include "ui/entry/vertex_marking.h"
#include "ui/screen.h"

namespace {

// Two overlapping rectangles marked with step 100:
// A (10,329) (210,329) (210,129) (10,129), B (110,229) (310,229) (310,29) (110,29).
const char* const markRectangles =
    "key s\nkey +\n"
    "key Ins\nkey Right\nkey Right\nkey Ins\nkey Up\nkey Up\nkey Ins\n"
    "key Left\nkey Left\nkey Ins\nkey Enter\n"
    "key Right\nkey Up\nkey Ins\nkey Right\nkey Right\nkey Ins\nkey Up\nkey Up\nkey Ins\n"
    "key Left\nkey Left\nkey Ins\nkey Enter\n"
    "key x\n";

// The data file keeps four decimals; a pixel is over ten times wider than their rounding.
constexpr double FILE_ROUNDING = 0.5e-4;

bool hasVertex(const Polygon& p, int column, int row) {
    for (int i = 0; i < p.count; i++) {
        if (std::fabs(p.x[i] - column / 629.0) <= FILE_ROUNDING &&
            std::fabs(p.y[i] - (1 - row / 329.0)) <= FILE_ROUNDING) {
            return true;
        }
    }
    return false;
}

class WholeSession : public ScratchFolder {};

TEST_F(WholeSession, MarkUniteWriteAndLoadBack) {
    runScriptedProgram(std::string(markRectangles) +
                       "key u\n"
                       "key d\ntype union.txt\nkey Enter\n"
                       "key w\ntype pair.dat\nkey Enter\n"
                       "key f\ntype pair.dat\nkey Enter\nkey x\n"
                       "key u\n"
                       "key Esc\n");
    // Disk File writes only a result that is there.
    ASSERT_TRUE(std::filesystem::exists("union.txt"));
    EXPECT_NE(fileText("union.txt").find("8 vertices"), std::string::npos);

    // The pair came back from the file it was written to.
    EXPECT_EQ(polygonsLoaded, 1);
    EXPECT_STREQ(sourceName, "pair.dat");
    ASSERT_EQ(polygonA.count, 4);
    ASSERT_EQ(polygonB.count, 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(hasVertex(polygonA, screenA.x[i], screenA.y[i])) << "A vertex " << i;
        EXPECT_TRUE(hasVertex(polygonB, screenB.x[i], screenB.y[i])) << "B vertex " << i;
    }

    // The union of the reloaded pair is the L-shaped outline of both.
    ASSERT_EQ(resultCount, 1);
    EXPECT_EQ(resultIsHole[0], 0);
    EXPECT_EQ(resultPolygons[0].count, 8);
    const int corners[8][2] = {{10, 329}, {210, 329}, {210, 229}, {310, 229},
                               {310, 29}, {110, 29},  {110, 129}, {10, 129}};
    for (const auto& c : corners) {
        EXPECT_TRUE(hasVertex(resultPolygons[0], c[0], c[1])) << c[0] << "," << c[1];
    }
}

}  // namespace
