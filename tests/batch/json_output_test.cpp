// The JSON of voxtela-batch: well-formed, and every coordinate reads back to the very
// double the engine computed, the unbound engine's or, under --as-program, the program's.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch_tool.h"
#include "engine/engine.h"
#include "engine/program_operation.h"
#include "files/polygon_file.h"
#include "geometry/workspace.h"

namespace {

// Takes just the first count entries of the coordinate arrays, in order, and gives the vector form
// that unboundResult needs; a count of zero gives an empty vector.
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

// One operation named twice: the word goes to the tool's command line, the code to the engine in
// this process. Both must mean the same operation, or the test compares two different results.
struct JsonCase {
    const char* operationWord;
    int16_t operation;
    const char* input;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// JsonCase; without it a failing case is printed as raw bytes.
void PrintTo(const JsonCase& c, std::ostream* os) {
    *os << c.operationWord << " " << c.input;
}

class JsonTool : public BatchTool {
  protected:
    void SetUp() override {
        BatchTool::SetUp();
        writeText("slanted.dat", pairText(slantedA, slantedB));
        // The triangle lies wholly inside the square from 0.1 to 0.9, so A-B is an island with one
        // hole and B-A is empty.
        writeText("hole.dat",
                  pairText(squareAt(0.1, 0.1, 0.8), {{0.3, 0.3}, {0.7, 0.3}, {0.5, 0.7}}));
    }

    // The tool's JSON output, read back with its members in their order; a failure when it
    // is not JSON (UTF-8 included).
    static nlohmann::ordered_json readOutput(const BatchRun& run) {
        EXPECT_TRUE(nlohmann::ordered_json::accept(run.out)) << run.out;
        EXPECT_EQ(run.out.back(), '\n');
        // With exceptions off, bad text gives a discarded value instead of a throw. Callers
        // therefore check is_object or contains before at, which would throw on it.
        return nlohmann::ordered_json::parse(run.out, nullptr, false);
    }
};

class JsonOutput : public JsonTool, public ::testing::WithParamInterface<JsonCase> {};

// The components as the JSON has them: hole flags and vertices.
using JsonComponents = std::vector<std::pair<bool, std::vector<Point>>>;

// Reads the workspace globals, so it has to run after runProgramOperation and before anything else
// in this process changes the result.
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
        // All components share one flat vertex vector, each owning the range from first up to but
        // not including first + count: first 4 and count 3 take vertices 4, 5 and 6.
        components.push_back(
            {c.hole, std::vector<Point>(result.vertices.begin() + c.first,
                                        result.vertices.begin() + c.first + c.count)});
    }
    return components;
}

// Compares by position, so components in another order, or a ring that starts at another vertex,
// fail. A failed ASSERT leaves only this function, and the caller goes on.
void expectComponents(const nlohmann::ordered_json& json, const JsonComponents& expected) {
    ASSERT_TRUE(json.contains("components"));
    const nlohmann::ordered_json& components = json.at("components");
    ASSERT_EQ(components.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("component " + std::to_string(k));
        const nlohmann::ordered_json& component = components[k];
        ASSERT_TRUE(component.contains("hole") && component.contains("vertices"));
        ASSERT_TRUE(component.at("hole").is_boolean());
        EXPECT_EQ(component.at("hole").get<bool>(), expected[k].first);
        const nlohmann::ordered_json& vertices = component.at("vertices");
        // The sizes must agree before the loop, because indexing a const JSON array past its end
        // is undefined.
        ASSERT_EQ(vertices.size(), expected[k].second.size());
        for (size_t i = 0; i < expected[k].second.size(); ++i) {
            const nlohmann::ordered_json& pair = vertices[i];
            // The exact comparison catches lost digits: 0.7000000000000001 cut to 15 significant
            // digits would read back as 0.7, the neighbouring double.
            ASSERT_EQ(pair.size(), 2u);
            // Exact: the text must read back to the same double.
            EXPECT_EQ(pair[0].get<double>(), expected[k].second[i].x) << "vertex " << i;
            EXPECT_EQ(pair[1].get<double>(), expected[k].second[i].y) << "vertex " << i;
        }
    }
}

TEST_P(JsonOutput, CarriesTheEngineResultExactly) {
    const JsonCase& c = GetParam();
    ASSERT_EQ(loadPolygonFile(c.input), LOAD_DONE);
    // The load has filled the global polygons; these copies hand the unbound engine the same
    // doubles that the program operation works on.
    const std::vector<Point> a = pointsOf(polygonA);
    const std::vector<Point> b = pointsOf(polygonB);
    Engine engine(EngineMode::Program);
    runProgramOperation(engine, c.operation);
    // Without this an empty result would match an empty components array and the case would prove
    // nothing about coordinates.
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
        const nlohmann::ordered_json json = readOutput(run);
        ASSERT_TRUE(json.is_object());
        std::vector<std::string> names;
        for (const auto& member : json.items()) {
            names.push_back(member.key());
        }
        // Compares the order of the members too, which works because ordered_json keeps them as
        // written, while plain json would sort them by name.
        ASSERT_EQ(names, (std::vector<std::string>{"operation", "input", "components"}));
        EXPECT_EQ(json.at("operation"), c.operationWord);
        EXPECT_EQ(json.at("input"), c.input);
        expectComponents(json, asProgram ? programComponents() : unboundComponents(unbound));
    }
}

// The slanted pair exercises computed crossings under four operations; the last case adds a
// component whose hole flag is true.
INSTANTIATE_TEST_SUITE_P(Operations, JsonOutput,
                         ::testing::Values(JsonCase{"intersection", OP_INTERSECTION, "slanted.dat"},
                                           JsonCase{"union", OP_UNION, "slanted.dat"},
                                           JsonCase{"a-b", OP_A_MINUS_B, "slanted.dat"},
                                           JsonCase{"b-a", OP_B_MINUS_A, "slanted.dat"},
                                           JsonCase{"a-b", OP_A_MINUS_B, "hole.dat"}));

// A file name may hold any bytes but '/' and NUL; the JSON string must still be valid and
// give back the name, with U+FFFD for a byte that is not UTF-8.
TEST_F(JsonTool, InputNameIsEscaped) {
    // The bytes c3 a9 are one valid UTF-8 character and must survive, as must the control
    // character 01 once unescaped. The byte ff never occurs in UTF-8, so it comes back as ef bf
    // bd, the encoding of U+FFFD.
    const std::string name = "we\"ird\\na\tme \xc3\xa9\x01\xff.dat";
    writeText(name, pairText(slantedA, slantedB));
    BatchRun run = runBatchTool({"union", name, "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    const nlohmann::ordered_json json = readOutput(run);
    ASSERT_TRUE(json.contains("input"));
    EXPECT_EQ(json.at("input").get<std::string>(), "we\"ird\\na\tme \xc3\xa9\x01\xef\xbf\xbd.dat");
}

// An empty result is still an answer: the object with no components, and status 1.
TEST_F(JsonTool, EmptyResultHasNoComponents) {
    BatchRun run = runBatchTool({"b-a", "hole.dat", "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "voxtela-batch: B-A not found\n");
    // Compares the raw text, so spacing, member order and the final line end are fixed here as
    // well.
    EXPECT_EQ(run.out, "{\"operation\": \"b-a\", \"input\": \"hole.dat\", \"components\": []}\n");
}

TEST_F(JsonTool, ListingFileAndJsonTogether) {
    BatchRun run = runBatchTool({"--json", "a-b", "hole.dat", "--listing", "listing.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Standard output must hold the JSON alone; listing text mixed into it would make the parse
    // fail.
    const nlohmann::ordered_json json = readOutput(run);
    ASSERT_TRUE(json.contains("components"));
    EXPECT_EQ(json.at("components").size(), 2u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // file begins with this heading.
    EXPECT_EQ(fileText("listing.txt").rfind("HOLE.DAT A-B          : 2 output polygons", 0), 0u);
}

}  // namespace
