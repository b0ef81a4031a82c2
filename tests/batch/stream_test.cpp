// A stream of seeded pairs with bad lines among them: every line answered in order with its
// id, good lines as the single-pair run answers them, bad lines with their error, the same
// bytes on one core and on many, and the same lines when GNU parallel splits the stream.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "batch_tool.h"
#include "tests/support/seeded_random.h"

namespace {

std::string number(double value) {
    char text[40];
    snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A star of n points around (cx, cy), as GeoJSON coordinates of one closed ring.
std::string starRing(Random* random, int n, double cx, double cy) {
    std::string text = "[";
    std::string first;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * M_PI * i / n;
        const double radius = random->uniform(10, 40);
        const std::string point = "[" + number(cx + radius * std::cos(angle)) + ", " +
                                  number(cy + radius * std::sin(angle)) + "]";
        text += (i ? ", " : "") + point;
        first = i == 0 ? point : first;
    }
    return text + ", " + first + "]";
}

const size_t PAIRS = 3000;
// Lines that are no pair, each with the error it gets, at the places they stand.
const struct {
    size_t line;
    const char* text;
    const char* error;
} badLines[] = {
    {17,
     "{\"id\": 17, \"a\": {\"type\": \"Polygon\", \"coordinates\": [[[0,0],[1,1],[1,0],[0,1]]]}, "
     "\"b\": {\"type\": \"Polygon\", \"coordinates\": [[[0,0],[1,0],[0,1]]]}}",
     "A: ring 1 crosses itself: edge 1 (0 0, 1 1) and edge 3 (1 0, 0 1) meet at 0.5 0.5"},
    {500, "{\"id\": 500, \"a\": {\"type\": \"Polygon\", \"coordinates\": [[[0,0],[1,0],[0,1]]]}}",
     "not GeoJSON: a line without \"b\""},
    {1234, "{\"id\": 1234, \"a\": [",
     "not JSON: JSON document ended early in the middle of an object or array."},
    {2999, "{\"a\": {\"type\": \"Point\", \"coordinates\": [0, 0]}, \"id\": 2999, \"b\": null}",
     "not GeoJSON: a Point is not a Polygon or MultiPolygon"},
};

// The stream's text: seeded star pairs, one in ten with a square hole in A, and the bad lines.
std::string streamText() {
    Random random{2024};
    std::string text;
    for (size_t id = 1; id <= PAIRS; ++id) {
        bool bad = false;
        for (const auto& line : badLines) {
            if (line.line == id) {
                text += std::string(line.text) + "\n";
                bad = true;
            }
        }
        if (bad) {
            continue;
        }
        const double x = random.uniform(-1000, 1000);
        const double y = random.uniform(-1000, 1000);
        std::string a = "[" + starRing(&random, 20, x, y);
        if (id % 10 == 0) {
            a += ", [[" + number(x - 2) + ", " + number(y - 2) + "], [" + number(x - 2) + ", " +
                 number(y + 2) + "], [" + number(x + 2) + ", " + number(y + 2) + "], [" +
                 number(x + 2) + ", " + number(y - 2) + "], [" + number(x - 2) + ", " +
                 number(y - 2) + "]]";
        }
        a += "]";
        text += "{\"id\": " + std::to_string(id) +
                ", \"a\": {\"type\": \"Polygon\", \"coordinates\": " + a +
                "}, \"b\": {\"type\": \"Polygon\", \"coordinates\": [" +
                starRing(&random, 20, x + random.uniform(-20, 20), y + random.uniform(-20, 20)) +
                "]}}\n";
        if (id == 100) {
            text += "\n";  // a blank line is no pair and gets no answer
        }
    }
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The id of an answer line: the number after {"id": .
int idOf(const std::string& line) {
    return std::atoi(line.c_str() + line.find(':') + 1);
}

class Stream : public BatchTool {
  protected:
    void SetUp() override {
        BatchTool::SetUp();
        writeText("pairs.ndjson", streamText());
    }
};

TEST_F(Stream, AnswersEveryLineInOrder) {
    const BatchRun run = runBatchTool({"union", "--stream", "pairs.ndjson", "--jobs", "4"});
    EXPECT_EQ(run.status, 4) << "some lines had errors";
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), static_cast<size_t>(PAIRS));
    for (size_t id = 1; id <= PAIRS; ++id) {
        ASSERT_EQ(static_cast<size_t>(idOf(lines[id - 1])), id) << lines[id - 1];
    }
    for (const auto& bad : badLines) {
        std::string error;
        for (const char* c = bad.error; *c != '\0'; ++c) {
            error += *c == '"' ? std::string("\\\"") : std::string(1, *c);
        }
        EXPECT_EQ(lines[bad.line - 1],
                  "{\"id\": " + std::to_string(bad.line) + ", \"error\": \"" + error + "\"}");
    }
    EXPECT_EQ(run.err, "voxtela-batch: 3000 lines: 2996 results (0 of them empty), 4 errors; " +
                           run.err.substr(run.err.find("errors; ") + 8));
    EXPECT_EQ(run.err.find('\r'), std::string::npos) << "no progress bar off a terminal";
}

// Every good line holds what the single-pair run of that pair computes: a sample of lines
// across the stream, each written out as a pair of its own.
TEST_F(Stream, GoodLinesAreTheSinglePairRun) {
    const BatchRun run = runBatchTool({"xor", "--stream", "pairs.ndjson"});
    const std::vector<std::string> input = linesOf(fileText("pairs.ndjson"));
    const std::vector<std::string> output = linesOf(run.out);
    ASSERT_EQ(output.size(), static_cast<size_t>(PAIRS));
    std::vector<std::string> pairLines;
    for (const std::string& line : input) {
        if (!line.empty()) {
            pairLines.push_back(line);
        }
    }
    for (size_t id = 3; id <= PAIRS; id += 97) {
        const std::string& line = pairLines[id - 1];
        const size_t a = line.find("\"a\": ") + 5;
        const size_t b = line.find(", \"b\": ");
        writeText("a.json", line.substr(a, b - a));
        writeText("b.json", line.substr(b + 7, line.size() - b - 8));
        const BatchRun single =
            runBatchTool({"xor", "--a", "a.json", "--b", "b.json", "--geojson"});
        ASSERT_EQ(single.status, 0) << single.err;
        const std::string geometry = single.out.substr(single.out.find("\"geometry\": ") + 12);
        EXPECT_EQ("{\"id\": " + std::to_string(id) + ", \"result\": " + geometry,
                  output[id - 1] + "\n")
            << "line " << id;
    }
}

TEST_F(Stream, OneCoreAndManyGiveTheSameBytes) {
    const BatchRun one = runBatchTool({"a-b", "--stream", "--jobs", "1"}, nullptr, "pairs.ndjson");
    const BatchRun many =
        runBatchTool({"a-b", "--stream", "--jobs", "13"}, nullptr, "pairs.ndjson");
    const BatchRun all = runBatchTool({"a-b", "--stream", "-"}, nullptr, "pairs.ndjson");
    EXPECT_EQ(one.status, 4);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(all.out, one.out);
}

// Lines are independent, so GNU parallel may split the stream among processes (or machines):
// the same lines come back, in another order.
TEST_F(Stream, GnuParallelGivesTheSameLines) {
    const BatchRun single = runBatchTool({"intersection", "--stream", "pairs.ndjson"});
    const BatchRun split = runExecutable("parallel",
                                         {"--will-cite", "--pipe", "-N", "250", "-j", "4",
                                          VOXTELA_BATCH, "intersection", "--stream", "--jobs", "2"},
                                         nullptr, "pairs.ndjson");
    EXPECT_EQ(split.status, 4) << "parallel's status is the failed jobs' count: " << split.err;
    std::vector<std::string> expected = linesOf(single.out);
    std::vector<std::string> lines = linesOf(split.out);
    auto byId = [](const std::string& a, const std::string& b) { return idOf(a) < idOf(b); };
    std::stable_sort(expected.begin(), expected.end(), byId);
    std::stable_sort(lines.begin(), lines.end(), byId);
    EXPECT_EQ(lines.size(), static_cast<size_t>(PAIRS));
    EXPECT_TRUE(lines == expected);
}

// On a terminal, standard error shows the progress, with the share done and the time left
// for a file, redrawn in place and cleared before the summary; script(1) gives the tool a
// terminal. The stream is long enough on one core for the bar's first tenth of a second.
TEST_F(Stream, ShowsProgressOnATerminal) {
    std::string longer;
    const std::string once = fileText("pairs.ndjson");
    for (int copy = 0; copy < 4; ++copy) {
        longer += once;
    }
    writeText("longer.ndjson", longer);
    const std::string command =
        std::string(VOXTELA_BATCH) + " union --stream longer.ndjson --jobs 1 > answers.ndjson";
    const BatchRun run = runExecutable("script", {"-q", "-e", "-c", command, "/dev/null"});
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_NE(run.out.find(" pairs/s, "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("% [#"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" s left"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\r\033[Kvoxtela-batch: 12000 lines: "), std::string::npos) << run.out;
    EXPECT_EQ(linesOf(fileText("answers.ndjson")).size(), 4 * PAIRS);
}

// WKT lines, with their own ids or numbered, answered as WKT; a bad line does not stop them.
TEST_F(BatchTool, WktStreamWithIds) {
    writeText("pairs.tsv",
              "p1\tPOLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))\tPOLYGON ((1 1, 3 1, 3 3, 1 3, 1 1))\n"
              "POLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))\tPOLYGON ((5 5, 6 5, 6 6, 5 5))\n"
              "p3\tPOLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))\n"
              "p4\tPOLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))\tPOLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))\n");
    const BatchRun run = runBatchTool({"intersection", "--stream", "pairs.tsv"});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.out,
              "p1\tMULTIPOLYGON (((2 1, 2 2, 1 2, 1 1, 2 1)))\n"
              "2\tMULTIPOLYGON EMPTY\n"
              "3\terror: not WKT: only POLYGON and MULTIPOLYGON are read, not p3 at character 3\n"
              "p4\tMULTIPOLYGON (((0 0, 2 0, 2 2, 0 2, 0 0)))\n");
    const BatchRun json = runBatchTool({"intersection", "--stream", "pairs.tsv", "--geojson"});
    EXPECT_EQ(linesOf(json.out)[1],
              "{\"id\": 2, \"result\": {\"type\": \"MultiPolygon\", \"coordinates\": []}}");
    EXPECT_EQ(linesOf(json.out)[0].substr(0, 13), "{\"id\": \"p1\", ");
}

}  // namespace
