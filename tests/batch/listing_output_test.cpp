// The listing of voxtela-batch is the Disk File listing of the interactive program, byte
// for byte, in a file; on standard output a line end follows it. Under --as-program it lists
// the program's own result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_tool.h"
#include "engine/engine.h"
#include "engine/program_operation.h"
#include "files/polygon_file.h"
#include "files/result_listing.h"
#include "geometry/workspace.h"

namespace {

struct ListingCase {
    const char* operationWord;
    int16_t operation;
    const char* input;
};

void PrintTo(const ListingCase& c, std::ostream* os) {
    *os << c.operationWord << " " << c.input;
}

const std::vector<Point> outer = squareAt(0.1, 0.1, 0.8);
const std::vector<Point> inner = {{0.3, 0.3}, {0.7, 0.3}, {0.5, 0.7}};

// What the Disk File command writes for this pair and operation, computed in this process.
std::string diskFileListing(const ListingCase& c) {
    EXPECT_EQ(loadPolygonFile(c.input), LOAD_DONE);
    Engine engine(EngineMode::Program);
    runProgramOperation(engine, c.operation);
    EXPECT_GT(resultCount, 0);
    EXPECT_EQ(writeResultListing("expected.txt"), 1);
    return fileText("expected.txt");
}

// Datasets and a file in a folder of its own, whose name the heading shows in upper case.
class ListingTool : public BatchTool {
  protected:
    void SetUp() override {
        BatchTool::SetUp();
        writeText("poly.dat", "overlapping squares\npdat1\n" +
                                  pairText(squareAt(0.2, 0.2, 0.4), squareAt(0.4, 0.4, 0.4)) +
                                  "B inside A\npdat2\n" + pairText(outer, inner));
        std::filesystem::create_directory("Pairs");
        writeText("Pairs/b-inside-a.dat", pairText(outer, inner));
    }
};

class ListingOutput : public ListingTool, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ListingOutput, IsTheDiskFileListing) {
    const ListingCase& c = GetParam();
    const std::string expected = diskFileListing(c);

    BatchRun toStandardOutput = runBatchTool({c.operationWord, c.input, "--as-program"});
    EXPECT_EQ(toStandardOutput.status, 0) << toStandardOutput.err;
    EXPECT_EQ(toStandardOutput.out, expected + "\n");

    BatchRun toFile =
        runBatchTool({c.operationWord, c.input, "--listing", "listing.txt", "--as-program"});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(fileText("listing.txt"), expected);
}

INSTANTIATE_TEST_SUITE_P(Operations, ListingOutput,
                         ::testing::Values(ListingCase{"intersection", OP_INTERSECTION, "pdat1"},
                                           ListingCase{"union", OP_UNION, "pdat1"},
                                           ListingCase{"a-b", OP_A_MINUS_B, "pdat2"},
                                           ListingCase{"b-a", OP_B_MINUS_A, "pdat1"},
                                           ListingCase{"a-b", OP_A_MINUS_B,
                                                       "Pairs/b-inside-a.dat"}));

// Checks the expected text itself once, so that a fault shared by the tool and the
// library cannot hide: the heading holds the name as typed, upper-cased.
TEST_F(ListingTool, HeadingAndBlocks) {
    BatchRun run = runBatchTool({"a-b", "Pairs/b-inside-a.dat"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "PAIRS/B-INSIDE-A.DAT A-B          : 2 output polygons found.\n"
              "\n"
              "P0 : island : 4 vertices\n"
              "(0.1000,0.1000) (0.9000,0.1000) (0.9000,0.9000) (0.1000,0.9000) \n"
              "P1 : hole : 3 vertices\n"
              "(0.5000,0.7000) (0.7000,0.3000) (0.3000,0.3000) \n");
}

TEST_F(ListingTool, FileIsReplacedWhole) {
    writeText("listing.txt", std::string(5000, 'x'));
    BatchRun run = runBatchTool({"union", "pdat1", "--listing", "listing.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fileText("listing.txt")
                  .rfind("PDAT1 Union        : One output polygon found:\n"
                         "\nP0 : island : 8 vertices\n",
                         0),
              0u);
    EXPECT_EQ(fileText("listing.txt").find('x'), std::string::npos);
}

// An empty result has no listing: an existing file keeps what it had.
TEST_F(ListingTool, EmptyResultWritesNoListing) {
    writeText("listing.txt", "earlier listing");
    BatchRun run = runBatchTool({"b-a", "pdat2", "--listing", "listing.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(fileText("listing.txt"), "earlier listing");
}

#ifdef VOXTELA_REPLAY
// The interactive program itself: File pdat1, any key past the view, Union, Disk File.
TEST_F(ListingTool, IsWhatTheInteractiveDiskFileWrites) {
    writeText("script.txt",
              "key f\ntype pdat1\nkey Enter\nkey Esc\n"
              "key u\n"
              "key d\ntype interactive.txt\nkey Enter\n"
              "key Esc\n");
    BatchRun interactive = runExecutable(VOXTELA_REPLAY, {"script.txt"});
    ASSERT_EQ(interactive.status, 0) << interactive.err;
    const std::string expected = fileText("interactive.txt");
    ASSERT_NE(expected, "") << "the interactive program wrote no listing";

    for (const char* mode : {"--as-program", "--verbose"}) {
        BatchRun batch = runBatchTool({"union", "pdat1", mode});
        EXPECT_EQ(batch.status, 0) << batch.err;
        EXPECT_EQ(batch.out, expected + "\n") << mode;
    }
}
#endif

}  // namespace
