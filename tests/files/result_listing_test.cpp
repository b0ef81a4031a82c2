/*
 * Compares the result listing, on disk and on screen, with its exact text, and checks when the
 * paging hook is called. The writer takes its input from shared variables (the result polygons,
 * their hole flags and count, the source name and the operation), so a test sets these before it
 * writes. Screen output goes through callbacks that gather it in a Collected.
 */
#include "files/result_listing.h"

#include <cstring>

#include "geometry/point.h"
#include "geometry/workspace.h"
#include "tests/support/scratch_folder.h"

namespace {

// Fills one result polygon and its hole flag but not resultCount, which the caller sets to cover
// every index used.
void setResult(int index, int16_t isHole, std::initializer_list<Point> vertices) {
    Polygon& polygon = resultPolygons[index];
    polygon.count = static_cast<int16_t>(vertices.size());
    int i = 0;
    for (Point p : vertices) {
        polygon.x[i] = p.x;
        polygon.y[i] = p.y;
        ++i;
    }
    resultIsHole[index] = isHole;
}

// The union of dataset pdat1: one island of four vertices and one hole of three.
void setUnionOfPdat1() {
    strcpy(sourceName, "pdat1");
    currentOperation = OP_UNION;
    resultCount = 2;
    setResult(0, 0, {{0.2, 0.2}, {0.6, 0.2}, {0.6, 0.6}, {0.2, 0.6}});
    setResult(1, 1, {{0.3, 0.3}, {0.5, 0.3}, {0.4, 0.5}});
}

// Both callbacks get this as their context. pairOffsets holds the length of the text at each hook
// call, each number followed by a space.
struct Collected {
    std::string text;
    std::string pairOffsets;
};

void collect(const char* text, void* context) {
    static_cast<Collected*>(context)->text += text;
}
// The hook runs before the pair is written, so the text's length at that moment is the offset
// where the pair will begin.
void markPair(void* context) {
    auto* collected = static_cast<Collected*>(context);
    collected->pairOffsets += std::to_string(collected->text.size()) + " ";
}

// The null hook stands for a listing without paging.
std::string screenListing() {
    Collected collected;
    ListingOutput output = {collect, nullptr, &collected};
    writeListing(SCREEN_LISTING, &output);
    return collected.text;
}

class ResultListing : public ScratchFolder {};

// The disk form has four decimals and ends right after the last pair's space, with no newline.
TEST_F(ResultListing, DiskListingMatchesTheLayoutByteForByte) {
    setUnionOfPdat1();
    ASSERT_EQ(writeResultListing("union.lst"), 1);
    EXPECT_EQ(fileText("union.lst"),
              "PDAT1 Union        : 2 output polygons found.\n"
              "\n"
              "P0 : island : 4 vertices\n"
              "(0.2000,0.2000) (0.6000,0.2000) (0.6000,0.6000) (0.2000,0.6000) \n"
              "P1 : hole : 3 vertices\n"
              "(0.3000,0.3000) (0.5000,0.3000) (0.4000,0.5000) ");
}

// The screen form has one decimal, two spaces after the name, and the key prompt at the end.
TEST_F(ResultListing, ScreenListingMatchesTheLayoutByteForByte) {
    setUnionOfPdat1();
    EXPECT_EQ(screenListing(),
              "PDAT1  Union        : 2 output polygons.\n"
              "\n"
              "P0 : island : 4 vertices\n"
              "(0.2,0.2) (0.6,0.2) (0.6,0.6) (0.2,0.6) \n"
              "P1 : hole : 3 vertices\n"
              "(0.3,0.3) (0.5,0.3) (0.4,0.5) \n"
              " Press any key to continue");
}

// An empty name leaves its two spaces at the start. 0.25 is exact in binary, so one decimal is a
// tie, which goes to the even digit: 0.2.
TEST_F(ResultListing, OnePolygonHandEntryAndNamesAsPlainText) {
    sourceName[0] = '\0';
    currentOperation = OP_INTERSECTION;
    resultCount = 1;
    setResult(0, 0, {{0.25, 0.5}});
    EXPECT_EQ(screenListing(),
              "  Intersection : One output polygon.\n\nP0 : island : 1 vertices\n(0.2,0.5) "
              "\n Press any key to continue");

    // The percent signs must come out as typed; used as a format, this name would make printf read
    // arguments that are not there.
    strcpy(sourceName, "c:\\%s%d%n-data.dat");
    currentOperation = OP_B_MINUS_A;
    ASSERT_EQ(writeResultListing("one.lst"), 1);
    EXPECT_EQ(fileText("one.lst"),
              "C:\\%S%D%N-DATA.DAT B-A          : One output polygon found:\n\n"
              "P0 : island : 1 vertices\n(0.2500,0.5000) ");
    // Only the listing shows capitals; the stored name keeps its case.
    EXPECT_STREQ(sourceName, "c:\\%s%d%n-data.dat");
}

TEST_F(ResultListing, PagingHookRunsBeforeEveryVertexPairOnly) {
    setUnionOfPdat1();
    Collected collected;
    ListingOutput output = {collect, markPair, &collected};
    writeListing(SCREEN_LISTING, &output);
    // Offsets where the seven pairs begin: after each block's size line, then every 10.
    const std::string& text = collected.text;
    // A pair such as "(0.2,0.2) " takes 10 characters, so the island's four begin at first, +10,
    // +20 and +30. The hole's heading comes between, so its pairs are counted from their own
    // start.
    size_t first = text.find("(0.2,0.2)");
    size_t second = text.find("(0.3,0.3)");
    std::string expected;
    for (size_t i = 0; i < 4; ++i)
        expected += std::to_string(first + 10 * i) + " ";
    for (size_t i = 0; i < 3; ++i)
        expected += std::to_string(second + 10 * i) + " ";
    // Comparing the whole string also shows that the hook did not run for headings or the prompt.
    EXPECT_EQ(collected.pairOffsets, expected);
}

}  // namespace
