// Exit statuses and the one-line reasons on standard error, one row per way a run ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_tool.h"
#include "tests/support/comb.h"

namespace {

// A strip over the full width of the unit square, 0.2 high. It is operand B for both comb files,
// so the two rows that use them differ just in the comb.
const std::vector<Point> band = {{0.0, 0.4}, {1.0, 0.4}, {1.0, 0.6}, {0.0, 0.6}};
// Edge 1 runs from (0.1, 0.1) to (0.9, 0.9) and edge 3 from (0.9, 0.1) to (0.1, 0.9), so they meet
// at (0.5, 0.5). The expected messages spell out these edge numbers and coordinates, so a change
// of vertex or order here must be carried into the rows.
const std::vector<Point> bowTie = {{0.1, 0.1}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.9}};

// One run of the tool and what must come of it. The arguments go to the tool unchanged, and file
// names in them refer to what SetUp writes, except where a row wants a missing file or a folder.
struct ExitCase {
    std::string name;
    std::vector<std::string> arguments;
    // In the rows below, 0 means a result, 1 an empty result, 2 a refused input, argument or
    // output file, and 3 too many components under --as-program.
    int status;
    std::string err;  // the whole of standard error
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ExitCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the scratch folder of BatchTool with a table row as parameter. The whole set of files is
// written anew for each row, so no row depends on what another one left behind.
class ExitStatus : public BatchTool, public ::testing::WithParamInterface<ExitCase> {
  protected:
    void SetUp() override {
        // The base class goes first, so that the files below land in this test's own scratch
        // folder.
        BatchTool::SetUp();
        // The squares cover 0.2 to 0.6 and 0.4 to 0.8 on both axes and share the square from 0.4
        // to 0.6, so their union is a single polygon.
        writeText("overlap.dat", pairText(squareAt(0.2, 0.2, 0.4), squareAt(0.4, 0.4, 0.4)));
        // The squares end at 0.3 and begin at 0.6, so nothing is shared and the intersection row
        // must end with status 1.
        writeText("disjoint.dat", pairText(squareAt(0.1, 0.1, 0.2), squareAt(0.6, 0.6, 0.2)));
        // The only dataset here is pdat1, so asking for pdat2 must fail. Its two squares are
        // identical, which makes B-A empty.
        writeText("poly.dat",
                  "pdat1\n" + pairText(squareAt(0.1, 0.1, 0.5), squareAt(0.1, 0.1, 0.5)));
        writeText("bow-tie-a.dat", pairText(bowTie, squareAt(0.2, 0.2, 0.4)));
        writeText("bow-tie-b.dat", pairText(squareAt(0.2, 0.2, 0.4), bowTie));
        // A has two vertices and B crosses itself, so both are bad. By default A's ring is dropped
        // with a warning and B is what stops the run; under --as-program the run stops at A.
        writeText("two-then-bow-tie.dat", pairText({{0.1, 0.1}, {0.5, 0.5}}, bowTie));
        // For an empty B, pairText writes a count of 0 followed by two blank coordinate lines. The
        // default mode accepts that as an empty operand, while --as-program refuses it.
        writeText("empty-b.dat", pairText(squareAt(0.2, 0.2, 0.4), {}));
        // The third x value starts like a number but ends in a letter. The expected message names
        // value 3, so a reader that stopped at 0.5 and went on would fail the row.
        writeText("bad-token.dat", "3\n0.1 0.9 0.5x\n0.1 0.1 0.8\n3\n0 1 0\n0 0 1\n");
        // B announces three vertices but its y line holds two values, so the text runs out inside
        // B.
        writeText("short.dat", "3\n0.1 0.9 0.5\n0.1 0.1 0.8\n3\n0 1 0\n0 0\n");
        writeText("count-101.dat", "101\n");
        // Combs of 20 and 21 stand on either side of the component limit of --as-program: the
        // first must succeed, the second must end with status 3.
        writeText("comb-20.dat", pairText(comb(20), band));
        writeText("comb-21.dat", pairText(comb(21), band));
    }
};

// Standard error is compared as a whole, so an additional warning fails a row just as a wrong
// reason does.
TEST_P(ExitStatus, EndsWithItsStatusAndReason) {
    const ExitCase& c = GetParam();
    BatchRun run = runBatchTool(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    if (c.status == 0) {
        // A successful row only has to print something; what it prints is not compared here.
        EXPECT_NE(run.out, "");
    } else {
        EXPECT_EQ(run.out, "") << "nothing goes to standard output without a result";
    }
}

// Ends the messages about missing operands only. The rows for an unknown operation or argument
// expect their text without it.
const std::string usageHint = " (see voxtela-batch --help)\n";

// The unbound computation's answers first, then the program's under --as-program, which keeps
// its limits and messages.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExitStatus,
    ::testing::Values(
        ExitCase{"result", {"union", "overlap.dat"}, 0, ""},
        ExitCase{"empty intersection",
                 {"intersection", "disjoint.dat"},
                 1,
                 "voxtela-batch: Intersection not found\n"},
        ExitCase{
            "empty difference of a dataset", {"b-a", "pdat1"}, 1, "voxtela-batch: B-A not found\n"},
        ExitCase{"missing file",
                 {"union", "nothing.dat"},
                 2,
                 "voxtela-batch: nothing.dat: file not found\n"},
        ExitCase{
            "missing dataset", {"union", "pdat2"}, 2, "voxtela-batch: pdat2: file not found\n"},
        ExitCase{"folder", {"union", "."}, 2, "voxtela-batch: .: is a directory\n"},
        ExitCase{"control characters in the name",
                 {"union", "no\nsuch\x1b"},
                 2,
                 "voxtela-batch: no?such?: file not found\n"},
        ExitCase{"token not a number",
                 {"union", "bad-token.dat"},
                 2,
                 "voxtela-batch: bad-token.dat: not a polygon data file: A's x value 3 is not a "
                 "finite number\n"},
        ExitCase{"file ends early",
                 {"union", "short.dat"},
                 2,
                 "voxtela-batch: short.dat: not a polygon data file: the file ends within B\n"},
        ExitCase{"A crosses itself",
                 {"a-b", "bow-tie-a.dat"},
                 2,
                 "voxtela-batch: bow-tie-a.dat: A: ring 1 crosses itself: edge 1 (0.1 0.1, 0.9 "
                 "0.9) and edge 3 (0.9 0.1, 0.1 0.9) meet at 0.5 0.5\n"},
        ExitCase{"A dropped, then B refused",
                 {"union", "two-then-bow-tie.dat"},
                 2,
                 "voxtela-batch: two-then-bow-tie.dat: warning: A, ring 1 dropped: fewer than 3 "
                 "distinct vertices\nvoxtela-batch: two-then-bow-tie.dat: B: ring 1 crosses "
                 "itself: edge 1 (0.1 0.1, 0.9 0.9) and edge 3 (0.9 0.1, 0.1 0.9) meet at 0.5 "
                 "0.5\n"},
        ExitCase{"B without vertices is empty", {"union", "empty-b.dat"}, 0, ""},
        ExitCase{"no arguments", {}, 2, "voxtela-batch: OPERATION and INPUT missing" + usageHint},
        ExitCase{"no input", {"union"}, 2, "voxtela-batch: INPUT missing" + usageHint},
        ExitCase{"operation in upper case",
                 {"UNION", "overlap.dat"},
                 2,
                 "voxtela-batch: unknown operation: UNION (use intersection, union, a-b, b-a or "
                 "xor)\n"},
        ExitCase{"third operand",
                 {"union", "overlap.dat", "more"},
                 2,
                 "voxtela-batch: unknown argument: more\n"},
        ExitCase{"unknown option",
                 {"union", "overlap.dat", "--xml"},
                 2,
                 "voxtela-batch: unknown argument: --xml\n"},
        ExitCase{"option without its file",
                 {"union", "overlap.dat", "--svg"},
                 2,
                 "voxtela-batch: --svg needs a file name\n"},
        ExitCase{"option given twice",
                 {"--listing", "a.txt", "union", "overlap.dat", "--listing", "b.txt"},
                 2,
                 "voxtela-batch: --listing given twice\n"},
        ExitCase{"two output formats",
                 {"union", "overlap.dat", "--json", "--wkt"},
                 2,
                 "voxtela-batch: --json, --geojson and --wkt exclude each other\n"},
        ExitCase{"--a without --b",
                 {"union", "--a", "overlap.dat"},
                 2,
                 "voxtela-batch: --a needs --b\n"},
        ExitCase{"jobs without a stream",
                 {"union", "overlap.dat", "--jobs", "2"},
                 2,
                 "voxtela-batch: --jobs goes with --stream\n"},
        ExitCase{"jobs of no number",
                 {"union", "--stream", "--jobs", "0"},
                 2,
                 "voxtela-batch: --jobs needs a whole number from 1 to 1024, not 0\n"},
        ExitCase{"more jobs than threads",
                 {"union", "--stream", "--jobs", "100000"},
                 2,
                 "voxtela-batch: --jobs needs a whole number from 1 to 1024, not 100000\n"},
        ExitCase{"listing into a missing folder",
                 {"union", "overlap.dat", "--listing", "no/such/folder/out.txt"},
                 2,
                 "voxtela-batch: cannot write no/such/folder/out.txt: No such file or directory\n"},
        ExitCase{"picture into a folder",
                 {"union", "overlap.dat", "--svg", "."},
                 2,
                 "voxtela-batch: cannot write .: Is a directory\n"},
        ExitCase{
            "program: twenty components", {"intersection", "comb-20.dat", "--as-program"}, 0, ""},
        ExitCase{"program: count above capacity",
                 {"union", "count-101.dat", "--as-program"},
                 2,
                 "voxtela-batch: count-101.dat: not a polygon data file\n"},
        ExitCase{"program: A not simple",
                 {"a-b", "bow-tie-a.dat", "--as-program"},
                 2,
                 "voxtela-batch: bow-tie-a.dat: polygon A is not simple\n"},
        ExitCase{"program: B not simple",
                 {"a-b", "bow-tie-b.dat", "--as-program"},
                 2,
                 "voxtela-batch: bow-tie-b.dat: polygon B is not simple\n"},
        ExitCase{"program: A refused first",
                 {"union", "two-then-bow-tie.dat", "--as-program"},
                 2,
                 "voxtela-batch: two-then-bow-tie.dat: polygon A has fewer than 3 vertices\n"},
        ExitCase{"program: B without vertices",
                 {"union", "empty-b.dat", "--as-program"},
                 2,
                 "voxtela-batch: empty-b.dat: polygon B has fewer than 3 vertices\n"},
        ExitCase{"program: a folder",
                 {"union", ".", "--as-program"},
                 2,
                 "voxtela-batch: .: is a directory\n"},
        ExitCase{"program: too many components",
                 {"intersection", "comb-21.dat", "--as-program"},
                 3,
                 "voxtela-batch: Too many components in result\n"},
        ExitCase{"program: no xor",
                 {"xor", "overlap.dat", "--as-program"},
                 2,
                 "voxtela-batch: the program has no xor; leave out --as-program\n"}),
    [](const ::testing::TestParamInfo<ExitCase>& test) {
        // GoogleTest accepts only ASCII letters, digits and underscores in these names, so every
        // other character becomes an underscore: "--a without --b" turns into "__a_without___b".
        // Names that differ only in punctuation would become equal, and GoogleTest rejects
        // duplicates.
        std::string name;
        for (char c : test.param.name) {
            // The cast is needed because isalnum is undefined for negative values other than EOF,
            // and plain char may be signed.
            name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// "--" lets an INPUT that begins with a dash be named; a lone "-" is standard input.
TEST_F(BatchTool, NamesInputsThatLookLikeOptions) {
    // The file bears the name of a real option, so the run below succeeds only if the tool stops
    // looking for options after "--".
    writeText("--json", pairText(squareAt(0.2, 0.2, 0.4), squareAt(0.4, 0.4, 0.4)));
    writeText("pair.dat", pairText(squareAt(0.2, 0.2, 0.4), squareAt(0.4, 0.4, 0.4)));
    BatchRun dashed = runBatchTool({"union", "--", "--json"});
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // a prefix. The heading carries the input's name in upper case.
    EXPECT_EQ(dashed.out.rfind("--JSON Union        : One output polygon found:\n", 0), 0u)
        << dashed.out;
    // The nullptr keeps standard output captured while pair.dat is fed to standard input. The
    // heading must then show "-", since the tool is never told the file's name.
    BatchRun lone = runBatchTool({"union", "-"}, nullptr, "pair.dat");
    EXPECT_EQ(lone.status, 0) << lone.err;
    EXPECT_EQ(lone.out.rfind("- Union        : One output polygon found:\n", 0), 0u) << lone.out;
    // Without an input file, standard input is empty, and the refusal names the input "-".
    BatchRun empty = runBatchTool({"union", "-"});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "voxtela-batch: -: empty file\n");
}

// The first run has an operation but no INPUT, so it also shows that --help takes precedence over
// the complaint about a missing operand.
TEST_F(BatchTool, HelpAndVersionGoToStandardOutput) {
    BatchRun help = runBatchTool({"union", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: voxtela-batch OPERATION INPUT [--listing FILE]", 0), 0u)
        << help.out;
    EXPECT_EQ(help.out.back(), '\n');
    EXPECT_EQ(help.err, "");
    BatchRun version = runBatchTool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("voxtela-batch ", 0), 0u) << version.out;
    EXPECT_EQ(version.out.back(), '\n');
    EXPECT_EQ(version.err, "");
}

// A full disk must not pass for success, whatever went to standard output.
TEST_F(BatchTool, FullStandardOutputIsAFailure) {
    // This test runs on BatchTool itself, not on ExitStatus, so the files of that fixture do not
    // exist here.
    writeText("overlap.dat", pairText(squareAt(0.2, 0.2, 0.4), squareAt(0.4, 0.4, 0.4)));
    // Listing, JSON and help each have to notice the failed write.
    const std::vector<std::string> runs[] = {
        {"union", "overlap.dat"}, {"union", "overlap.dat", "--json"}, {"--help"}};
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments.back());
        // On Linux every write to /dev/full fails with "no space left". Buffered output may meet
        // that error only when it is flushed, so a tool that ignored the result of the last flush
        // would end with 0 here.
        BatchRun run = runBatchTool(arguments, "/dev/full");
        EXPECT_EQ(run.status, 2);
    }
    // Repeats the listing run to compare its message; the loop above checks the status alone.
    BatchRun listing = runBatchTool({"union", "overlap.dat"}, "/dev/full");
    EXPECT_EQ(listing.err,
              "voxtela-batch: cannot write to standard output: No space left on device\n");
}

}  // namespace
