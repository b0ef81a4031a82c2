/*
 * Tests saving and loading a polygon pair as text. The functions under test exchange data through
 * the globals polygonA and polygonB, so each test fills, clears or marks these before a call and
 * inspects them after it. Covered are the exact output, rounding, the freedom allowed in number
 * layout, rejected content, the limits of the vertex count and names that cannot be opened.
 */
#include "files/polygon_file.h"

#include <cstring>

#include "geometry/workspace.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/scratch_folder.h"

namespace {

class PolygonFile : public ScratchFolder {};

// For each polygon a count, a line of x and a line of y. The blank before each line end is part of
// the written format, and the byte comparison fails without it.
const char* const triangleAndSquare =
    "3\n"
    "0.1000 0.9000 0.5000 \n"
    "0.1000 0.1000 0.8000 \n"
    "4\n"
    "0.2000 0.6000 0.6000 0.2000 \n"
    "0.2000 0.2000 0.6000 0.6000 \n";

TEST_F(PolygonFile, WritesTheSixLineFormat) {
    setPolygon(&polygonA, {{0.1, 0.1}, {0.9, 0.1}, {0.5, 0.8}});
    setPolygon(&polygonB, {{0.2, 0.2}, {0.6, 0.2}, {0.6, 0.6}, {0.2, 0.6}});
    ASSERT_EQ(savePolygonFile("pair.dat"), 1);
    EXPECT_EQ(fileText("pair.dat"), triangleAndSquare);
}

TEST_F(PolygonFile, RoundTripKeepsFourDecimals) {
    // The inputs have more digits than the file keeps: 0.123456 comes back as 0.1235, and 0.00004
    // as 0, while 0.00005 rounds up to 0.0001.
    setPolygon(&polygonA, {{0.123456, 0.00004}, {0.98765, 0.00005}, {0.5, 1.0}});
    setPolygon(&polygonB, {{0.33333, 0.2}, {0.66666, 0.2}, {0.6, 0.61116}, {0.2, 0.6}});
    ASSERT_EQ(savePolygonFile("round.dat"), 1);
    // Clearing both polygons makes sure that the values checked come from the file and not from
    // the setup above.
    memset(&polygonA, 0, sizeof polygonA);
    memset(&polygonB, 0, sizeof polygonB);

    ASSERT_EQ(loadPolygonFile("round.dat"), LOAD_DONE);
    const double ax[] = {0.1235, 0.9877, 0.5}, ay[] = {0.0000, 0.0001, 1.0};
    const double bx[] = {0.3333, 0.6667, 0.6, 0.2}, by[] = {0.2, 0.2, 0.6112, 0.6};
    ASSERT_EQ(polygonA.count, 3);
    ASSERT_EQ(polygonB.count, 4);
    for (int i = 0; i < 3; ++i) {
        // The tolerance absorbs only floating-point noise; it is far smaller than the 0.0001 step
        // of the file, so a wrongly rounded digit still fails.
        EXPECT_NEAR(polygonA.x[i], ax[i], 1e-12) << i;
        EXPECT_NEAR(polygonA.y[i], ay[i], 1e-12) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(polygonB.x[i], bx[i], 1e-12) << i;
        EXPECT_NEAR(polygonB.y[i], by[i], 1e-12) << i;
    }
    EXPECT_STREQ(sourceName, "round.dat");
    EXPECT_STREQ(sourceTitle, "   round.dat");
}

TEST_F(PolygonFile, SeparatorsInAnyMixLoadTheSame) {
    // All four texts hold the same pair. The last one mixes plus signs, a leading zero in a count,
    // exponents and points with no digit on one side, and shows that text after the final number
    // is ignored.
    const char* const layouts[] = {
        triangleAndSquare,
        "3 0.1 0.9 0.5 0.1 0.1 0.8 4 0.2 0.6 0.6 0.2 0.2 0.2 0.6 0.6",
        "3\t0.1\t\t0.9 \t0.5\r\n0.1\r\n0.1\n\n0.8\r\n  4\n0.2 0.6\n0.6 0.2\t0.2 0.2 0.6 0.6\r\n",
        "+3\n1e-1 9E-1 .5\n0.1e0 +0.1 8.0e-1\n04\n0.2 6e-1 0.6 2.e-1\n2e-1 0.2 0.6 0.6 and more",
    };
    for (const char* text : layouts) {
        writeText("mixed.dat", text);
        // Without this, values left by the previous layout could satisfy the checks.
        memset(&polygonA, 0, sizeof polygonA);
        memset(&polygonB, 0, sizeof polygonB);
        ASSERT_EQ(loadPolygonFile("mixed.dat"), LOAD_DONE) << text;
        EXPECT_EQ(polygonA.count, 3) << text;
        EXPECT_DOUBLE_EQ(polygonA.x[1], 0.9) << text;
        EXPECT_DOUBLE_EQ(polygonA.y[2], 0.8) << text;
        EXPECT_EQ(polygonB.count, 4) << text;
        EXPECT_DOUBLE_EQ(polygonB.x[3], 0.2) << text;
        EXPECT_DOUBLE_EQ(polygonB.y[0], 0.2) << text;
        EXPECT_DOUBLE_EQ(polygonB.y[3], 0.6) << text;
    }
}

TEST_F(PolygonFile, MalformedContentIsRejectedAndChangesNothing) {
    // Several entries are ones that strtod would accept, such as hexadecimal, inf and nan, so the
    // loader has to be stricter. Others break the count: negative, above 100, too large for an
    // integer, or written as 3.0.
    const char* const malformed[] = {
        "",                                 // nothing at all
        "3 0.1 0.9 0.5 0.1 0.1 0.8 4 0.2",  // ends early
        "3 0.1 0.9 0.5 0.1 0.1 0.8",        // no B
        "3 0.1 0.9 x 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "3 0.1 0.9 0.5x 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "3 0.1,0.9,0.5 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "3 0x1 0.9 0.5 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "3 0.1 0.9 0.5 0.1 0.1 1e 3 0 1 0 0 0 1",
        "3 0.1 0.9 0.5 0.1 0.1 . 3 0 1 0 0 0 1",
        "3 inf 0.9 0.5 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "3 0.1 nan 0.5 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "3 0.1 0.9 1e999 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "-1 3 0 1 0 0 0 1",
        "101 0.5",
        "3 0.1 0.9 0.5 0.1 0.1 0.8 99999999999999999999 0",
        "3.0 0.1 0.9 0.5 0.1 0.1 0.8 3 0 1 0 0 0 1",
        "three 0.1 0.9 0.5 0.1 0.1 0.8 3 0 1 0 0 0 1",
    };
    for (const char* text : malformed) {
        // The pair is set afresh for each text, so a load that overwrites it is reported with the
        // text that caused it.
        setPreviousPair();
        polygonsLoaded = 1;
        writeText("bad.dat", text);
        EXPECT_EQ(loadPolygonFile("bad.dat"), LOAD_INVALID) << '"' << text << '"';
        expectPreviousPair();
    }
}

TEST_F(PolygonFile, SmallAndFullCountsLoad) {
    // A count of 0 is valid and leaves the x and y lines empty, so the next number read is B's
    // count.
    writeText("zero.dat", "0\n\n\n2\n0.1 0.2\n0.3 0.4\n");
    ASSERT_EQ(loadPolygonFile("zero.dat"), LOAD_DONE);
    EXPECT_EQ(polygonA.count, 0);
    EXPECT_EQ(polygonB.count, 2);
    EXPECT_DOUBLE_EQ(polygonB.y[1], 0.4);

    std::string full = "100\n";
    // The 200 numbers are 100 x followed by 100 y, each i / 1000. The last x is therefore number
    // 99, or 0.099, and the last y number 199, or 0.199.
    for (int i = 0; i < 200; ++i)
        full += std::to_string(i / 1000.0) + " ";
    full += "\n1 0.5 0.5\n";
    writeText("full.dat", full);
    ASSERT_EQ(loadPolygonFile("full.dat"), LOAD_DONE);
    EXPECT_EQ(polygonA.count, 100);
    EXPECT_DOUBLE_EQ(polygonA.x[99], 0.099);
    EXPECT_DOUBLE_EQ(polygonA.y[99], 0.199);
    EXPECT_EQ(polygonB.count, 1);
}

TEST_F(PolygonFile, MissingFileOrFolderIsNotFound) {
    // A directory is a case of its own, since some platforms let fopen open one and fail only on
    // reading.
    std::filesystem::create_directory("folder");
    for (const char* name : {"absent.dat", "folder", "", "nowhere/pair.dat"}) {
        setPreviousPair();
        EXPECT_EQ(loadPolygonFile(name), LOAD_NOT_FOUND) << name;
        expectPreviousPair();
    }
}

}  // namespace
