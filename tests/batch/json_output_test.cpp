// The JSON of voxtela-batch: well-formed, and every coordinate reads back to the very
// double the engine computed, the unbound engine's or, under --as-program, the program's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_tool.h"
#include "engine/operation.h"
#include "files/polygon_file.h"
#include "geometry/workspace.h"
#include "json_reader.h"

namespace {

std::vector<Point> pointsOf(const Polygon& polygon) {
    std::vector<Point> points;
    for (int i = 0; i < polygon.count; ++i) {
        points.push_back({polygon.x[i], polygon.y[i]});
    }
    return points;
}

// Coordinates that have no short decimal form, and edges that cross at computed points.
const std::vector<Point> slantedA = {
    {0.1, 0.1}, {0.7000000000000001, 0.15}, {0.6, 0.7}, {1.0 / 7, 0.6}};
const std::vector<Point> slantedB = {
    {1.0 / 3, 0.05}, {0.9, 0.3333333333333333}, {0.8, 0.9}, {0.3, 2.0 / 3}};

struct JsonCase {
    const char* operationWord;
    int16_t operation;
    const char* input;
};

void PrintTo(const JsonCase& c, std::ostream* os) {
    *os << c.operationWord << " " << c.input;
}

class JsonTool : public BatchTool {
  protected:
    void SetUp() override {
        BatchTool::SetUp();
        writeText("slanted.dat", pairText(slantedA, slantedB));
        writeText("hole.dat",
                  pairText(squareAt(0.1, 0.1, 0.8), {{0.3, 0.3}, {0.7, 0.3}, {0.5, 0.7}}));
    }

    // The tool's JSON output, read back; a failure when it is not JSON.
    static JsonValue readOutput(const BatchRun& run) {
        JsonValue value;
        JsonReader reader(run.out);
        EXPECT_TRUE(reader.read(&value)) << reader.error() << "\n" << run.out;
        EXPECT_EQ(run.out.back(), '\n');
        return value;
    }
};

class JsonOutput : public JsonTool, public ::testing::WithParamInterface<JsonCase> {};

// The components as the JSON has them: hole flags and vertices.
using JsonComponents = std::vector<std::pair<bool, std::vector<Point>>>;

JsonComponents programComponents() {
    JsonComponents components;
    for (int k = 0; k < resultCount; ++k) {
        std::vector<Point> vertices;
        for (int i = 0; i < resultPolygons[k].count; ++i) {
            vertices.push_back({resultPolygons[k].x[i], resultPolygons[k].y[i]});
        }
        components.push_back({resultIsHole[k] == 1, vertices});
    }
    return components;
}

JsonComponents unboundComponents(const UnboundResult& result) {
    JsonComponents components;
    for (const ResultComponent& c : result.components) {
        components.push_back(
            {c.hole, std::vector<Point>(result.vertices.begin() + c.first,
                                        result.vertices.begin() + c.first + c.count)});
    }
    return components;
}

void expectComponents(const JsonValue& json, const JsonComponents& expected) {
    const JsonValue* listed = json.member("components");
    ASSERT_NE(listed, nullptr);
    const std::vector<JsonValue>& components = listed->items;
    ASSERT_EQ(components.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("component " + std::to_string(k));
        const JsonValue* hole = components[k].member("hole");
        const JsonValue* vertices = components[k].member("vertices");
        ASSERT_TRUE(hole != nullptr && vertices != nullptr);
        EXPECT_EQ(hole->kind, JsonValue::Boolean);
        EXPECT_EQ(hole->boolean, expected[k].first);
        ASSERT_EQ(vertices->items.size(), expected[k].second.size());
        for (size_t i = 0; i < expected[k].second.size(); ++i) {
            const std::vector<JsonValue>& pair = vertices->items[i].items;
            ASSERT_EQ(pair.size(), 2u);
            // Exact: the text must read back to the same double.
            EXPECT_EQ(pair[0].number, expected[k].second[i].x) << "vertex " << i;
            EXPECT_EQ(pair[1].number, expected[k].second[i].y) << "vertex " << i;
        }
    }
}

TEST_P(JsonOutput, CarriesTheEngineResultExactly) {
    const JsonCase& c = GetParam();
    ASSERT_EQ(loadPolygonFile(c.input), LOAD_DONE);
    const std::vector<Point> a = pointsOf(polygonA);
    const std::vector<Point> b = pointsOf(polygonB);
    runOperation(c.operation);
    ASSERT_GT(resultCount, 0);
    const UnboundResult unbound = unboundResult(operationOfCode(c.operation), a, b);
    ASSERT_EQ(unbound.outcome, Outcome::Result);

    for (bool asProgram : {false, true}) {
        SCOPED_TRACE(asProgram ? "as the program" : "unbound");
        std::vector<std::string> arguments = {c.operationWord, c.input, "--json"};
        if (asProgram) {
            arguments.push_back("--as-program");
        }
        BatchRun run = runBatchTool(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        JsonValue json = readOutput(run);
        ASSERT_EQ(json.kind, JsonValue::Object);
        ASSERT_EQ(json.members.size(), 3u);
        EXPECT_EQ(json.members[0].first, "operation");
        EXPECT_EQ(json.members[0].second.text, c.operationWord);
        EXPECT_EQ(json.members[1].first, "input");
        EXPECT_EQ(json.members[1].second.text, c.input);
        EXPECT_EQ(json.members[2].first, "components");
        expectComponents(json, asProgram ? programComponents() : unboundComponents(unbound));
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, JsonOutput,
                         ::testing::Values(JsonCase{"intersection", OP_INTERSECTION, "slanted.dat"},
                                           JsonCase{"union", OP_UNION, "slanted.dat"},
                                           JsonCase{"a-b", OP_A_MINUS_B, "slanted.dat"},
                                           JsonCase{"b-a", OP_B_MINUS_A, "slanted.dat"},
                                           JsonCase{"a-b", OP_A_MINUS_B, "hole.dat"}));

// A file name may hold any bytes but '/' and NUL; the JSON string must still be valid and
// give back the name, with U+FFFD for a byte that is not UTF-8.
TEST_F(JsonTool, InputNameIsEscaped) {
    const std::string name = "we\"ird\\na\tme \xc3\xa9\x01\xff.dat";
    writeText(name, pairText(slantedA, slantedB));
    BatchRun run = runBatchTool({"union", name, "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    const JsonValue json = readOutput(run);
    const JsonValue* input = json.member("input");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text, "we\"ird\\na\tme \xc3\xa9\x01\xef\xbf\xbd.dat");
}

// An empty result is still an answer: the object with no components, and status 1.
TEST_F(JsonTool, EmptyResultHasNoComponents) {
    BatchRun run = runBatchTool({"b-a", "hole.dat", "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "voxtela-batch: B-A not found\n");
    EXPECT_EQ(run.out, "{\"operation\": \"b-a\", \"input\": \"hole.dat\", \"components\": []}\n");
}

TEST_F(JsonTool, ListingFileAndJsonTogether) {
    BatchRun run = runBatchTool({"--json", "a-b", "hole.dat", "--listing", "listing.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    const JsonValue json = readOutput(run);
    const JsonValue* components = json.member("components");
    ASSERT_NE(components, nullptr);
    EXPECT_EQ(components->items.size(), 2u);
    EXPECT_EQ(fileText("listing.txt").rfind("HOLE.DAT A-B          : 2 output polygons", 0), 0u);
}

}  // namespace
