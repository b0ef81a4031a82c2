// Whatever the data file holds, voxtela-batch ends with one of its statuses, never with a
// crash; text that is no pair is refused, and any answer on standard output is JSON.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch_tool.h"

namespace {

// Scales about the origin, so a square moves as well as grows. With a factor of 1e300 the corner
// 0.2 becomes 2e299, which a double still holds, though the product of two such coordinates
// overflows.
std::vector<Point> scaled(const std::vector<Point>& points, double factor) {
    std::vector<Point> result;
    for (const Point& p : points) {
        result.push_back({p.x * factor, p.y * factor});
    }
    return result;
}

// Places n points around (0.5, 0.5), with turn counted in steps between neighbours. For n = 100 a
// turn of 0.5 is 1.8 degrees, which puts each vertex midway between two of the unturned circle.
std::vector<Point> circle(int n, double radius, double turn) {
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) {
        double angle = 2 * M_PI * (i + turn) / n;
        points.push_back({0.5 + radius * cos(angle), 0.5 + radius * sin(angle)});
    }
    return points;
}

const std::vector<Point> squareA = squareAt(0.2, 0.2, 0.4);
const std::vector<Point> squareB = squareAt(0.4, 0.4, 0.4);
// Ends A's last line and adds a sound triangle as B, so that only A can be the reason for a
// refusal.
const std::string pairTail = "\n3\n0 1 0\n0 0 1\n";
const std::string notPairFile = "not a polygon data file: ";

struct HostileCase {
    std::string name;
    std::string content;
    // When empty, any status from 0 to 3 is accepted.
    std::string refusal;  // not a pair: the reason, with status 2 for every operation
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileInput : public BatchTool, public ::testing::WithParamInterface<HostileCase> {};

// Each row runs under all five operations, since a refusal must not depend on the operation.
TEST_P(HostileInput, EndsWithAStatus) {
    writeText("input.dat", GetParam().content);
    for (const char* operation : {"intersection", "union", "a-b", "b-a", "xor"}) {
        SCOPED_TRACE(operation);
        // Asking for a picture as well sends the same extreme input through the SVG output.
        BatchRun run = runBatchTool({operation, "input.dat", "--json", "--svg", "p.svg"});
        // A negative status stands for a run that did not exit normally. The assertion ends the
        // row there, as the checks below need a real exit status.
        ASSERT_GE(run.status, 0) << "no normal exit: " << run.err;
        ASSERT_LE(run.status, 3) << run.err;
        if (!GetParam().refusal.empty()) {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "voxtela-batch: input.dat: " + GetParam().refusal + "\n");
        }
        // An empty result, status 1, must still print JSON here, because accept() refuses an empty
        // string.
        if (run.status <= 1) {
            EXPECT_TRUE(nlohmann::json::accept(run.out)) << run.out;
        } else {
            EXPECT_EQ(run.out, "");
        }
    }
}

// The binary row passes its length explicitly, as the text begins with a null character and would
// otherwise be cut to nothing. 1e999 is beyond the range of a double, so it must be refused like
// nan and inf. The rows from huge coordinates on are well-formed files with extreme or degenerate
// shapes.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileInput,
    ::testing::Values(HostileCase{"empty", "", "empty file"},
                      HostileCase{"binary", std::string("\0\xff\x13\n7", 5),
                                  "not a polygon data file, GeoJSON or WKT"},
                      HostileCase{"negative count", "-3\n0 1 0\n0 0 1" + pairTail,
                                  notPairFile + "A's vertex count is not a whole number"},
                      HostileCase{"fractional count", "3.5\n0 1 0\n0 0 1" + pairTail,
                                  notPairFile + "A's vertex count is not a whole number"},
                      HostileCase{"overflowing coordinate", "3\n1e999 1 0\n0 0 1" + pairTail,
                                  notPairFile + "A's x value 1 is not a finite number"},
                      HostileCase{"not a number", "3\nnan 1 0\n0 0 1" + pairTail,
                                  notPairFile + "A's x value 1 is not a finite number"},
                      HostileCase{"infinity", "3\ninf 1 0\n0 0 1" + pairTail,
                                  notPairFile + "A's x value 1 is not a finite number"},
                      HostileCase{"huge coordinates",
                                  pairText(scaled(squareA, 1e300), scaled(squareB, 1e300)), ""},
                      HostileCase{"tiny coordinates",
                                  pairText(scaled(squareA, 1e-12), scaled(squareB, 1e-12)), ""},
                      HostileCase{"points on one spot",
                                  pairText({{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}},
                                           {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}}),
                                  ""},
                      HostileCase{"collinear triangles",
                                  pairText({{0.1, 0.1}, {0.9, 0.1}, {0.5, 0.1}},
                                           {{0.2, 0.1}, {0.8, 0.1}, {0.3, 0.1}}),
                                  ""},
                      HostileCase{"full circles crossing at every edge",
                                  pairText(circle(100, 0.4, 0), circle(100, 0.4, 0.5)), ""},
                      HostileCase{"identical full circles",
                                  pairText(circle(100, 0.4, 0), circle(100, 0.4, 0)), ""}),
    [](const ::testing::TestParamInfo<HostileCase>& test) {
        std::string name;
        for (char c : test.param.name) {
            // Spaces are not allowed in GoogleTest names: "negative count" becomes
            // "negative_count". The cast keeps isalnum defined where char is signed.
            name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
