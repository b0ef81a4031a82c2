// Input the tool cannot use: each refusal with its message and status 2, and nothing written,
// neither on standard output nor into the files asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch_tool.h"

namespace {

// One closed ring, its first point repeated at the end. It is not yet a polygon: callers wrap it
// in another pair of brackets, since a GeoJSON Polygon holds a list of rings, and may add a hole
// after it.
const std::string squareRing = "[[0, 0], [4, 0], [4, 4], [0, 4], [0, 0]]";

// The coordinates go in verbatim and unchecked, so a case can put a JSON string where the array
// belongs.
std::string feature(const std::string& coordinates) {
    return "{\"type\": \"Feature\", \"geometry\": {\"type\": \"Polygon\", \"coordinates\": " +
           coordinates + "}}";
}

std::string collection(const std::vector<std::string>& features) {
    std::string text = "{\"type\": \"FeatureCollection\", \"features\": [";
    for (size_t i = 0; i < features.size(); ++i) {
        text += (i ? ", " : "") + features[i];
    }
    return text + "]}";
}

// Built from squareRing during static initialisation, so it must stay below it in this file.
const std::string goodPair =
    collection({feature("[" + squareRing + "]"), feature("[" + squareRing + "]")});

struct BadCase {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string content;  // of input.txt
    std::string reason;   // what follows "voxtela-batch: input.txt: "
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadInput : public BatchTool, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, IsRefusedAndNothingIsWritten) {
    const BadCase& c = GetParam();
    writeText("input.txt", c.content);
    // Two output files are requested so that the checks below would notice either one created
    // before the input was refused.
    const BatchRun run =
        runBatchTool({"union", "input.txt", "--listing", "out.txt", "--svg", "picture.svg"});
    EXPECT_EQ(run.status, 2);
    // The whole error text is compared, so an additional warning or a second message fails the
    // case too.
    EXPECT_EQ(run.err, "voxtela-batch: input.txt: " + c.reason + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    EXPECT_FALSE(std::filesystem::exists("picture.svg"));
}

// Positions in the messages count from 1: each "POLYGON EMPTY" and its newline take 14 characters,
// so the third geometry starts at character 29. Edges and rings do too, and rings are numbered
// through all polygons of a MULTIPOLYGON. The truncated case loses its last 9 characters and so
// stops inside the final point, after "[0,". 1e999 is well-formed JSON but too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInput,
    ::testing::Values(
        BadCase{"empty_file", "", "empty file"},
        BadCase{"truncated_json", goodPair.substr(0, goodPair.size() - 9),
                "not JSON: JSON document ended early in the middle of an object or array."},
        BadCase{"wrong_type", collection({feature("\"[0, 0]\""), feature("[" + squareRing + "]")}),
                "not GeoJSON: coordinates are not an array"},
        BadCase{"three_features",
                collection({feature("[" + squareRing + "]"), feature("[" + squareRing + "]"),
                            feature("[" + squareRing + "]")}),
                "not GeoJSON: a FeatureCollection of more than two features"},
        BadCase{"three_geometries", "POLYGON EMPTY\nPOLYGON EMPTY\nPOLYGON EMPTY\n",
                "not WKT: the text goes on after two geometries at character 29"},
        BadCase{"ring_crossing_itself",
                "POLYGON ((0 0, 4 4, 4 0, 0 4, 0 0)) POLYGON ((0 0, 1 0, 0 1, 0 0))",
                "A: ring 1 crosses itself: edge 1 (0 0, 4 4) and edge 3 (4 0, 0 4) meet at 2 2"},
        BadCase{"hole_outside_its_outer_ring",
                collection({feature("[" + squareRing + ", [[5, 5], [5, 6], [6, 6], [5, 5]]]"),
                            feature("[" + squareRing + "]")}),
                "A: ring 2, a hole, lies outside its outer ring 1"},
        BadCase{"two_crossing_rings",
                "POLYGON ((0 0, 1 0, 0 1, 0 0)) MULTIPOLYGON (((0 0, 4 0, 4 4, 0 4, 0 0)), "
                "((3 1, 6 1, 6 2, 3 2, 3 1)))",
                "B: ring 1 and ring 2 cross: edge 2 (4 0, 4 4) of ring 1 and edge 1 (3 1, 6 1) "
                "of ring 2 meet at 4 1"},
        BadCase{"not_a_number", "POLYGON ((0 0, NaN 0, 0 1, 0 0)) POLYGON EMPTY",
                "not WKT: not a finite number: NaN at character 16"},
        BadCase{"infinity", "3\n0 1 inf\n0 0 1\n3\n0 1 0\n0 0 1\n",
                "not a polygon data file: A's x value 3 is not a finite number"},
        BadCase{"json_number_out_of_range",
                collection({feature("[[[0, 0], [1e999, 0], [0, 1], [0, 0]]]"),
                            feature("[" + squareRing + "]")}),
                "not GeoJSON: a coordinate that is not a finite number"}),
    [](const ::testing::TestParamInfo<BadCase>& test) { return std::string(test.param.name); });

// The same refusal is expected however the input is named: as a plain argument, by --a and --b, or
// by --stream. With the folder given for both --a and --b, it is still reported once.
TEST_F(BatchTool, AFolderIsNoInput) {
    std::filesystem::create_directory("pairs");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"union", "pairs"},
          std::vector<std::string>{"union", "--a", "pairs", "--b", "pairs"},
          std::vector<std::string>{"union", "--stream", "pairs"}}) {
        const BatchRun run = runBatchTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "voxtela-batch: pairs: is a directory\n");
        EXPECT_EQ(run.out, "");
    }
}

// The system's reason when an output cannot be written, and standard output then stays empty.
TEST_F(BatchTool, AnUnwritableOutputSaysWhy) {
    // The input is valid, which leaves the output path as the reason for the failure.
    writeText("pair.json", goodPair);
    std::filesystem::create_directory("folder");
    const BatchRun run = runBatchTool({"union", "pair.json", "--listing", "folder", "--json"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "voxtela-batch: cannot write folder: Is a directory\n");
    EXPECT_EQ(run.out, "");
    const BatchRun missing = runBatchTool({"union", "pair.json", "--svg", "no/such/picture.svg"});
    EXPECT_EQ(missing.err,
              "voxtela-batch: cannot write no/such/picture.svg: No such file or directory\n");
    // The missing parent folders must not be created on the way to the error.
    EXPECT_FALSE(std::filesystem::exists("no"));
}

}  // namespace
