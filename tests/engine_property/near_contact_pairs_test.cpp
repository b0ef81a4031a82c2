// Pairs that touch or nearly touch, each showing one way in which the steps of the
// computation, each with its own tolerance band, used to disagree and end in "Computation
// failed" or in a wrong area: every operation now answers, with GEOS's area within the two
// perimeters times the tolerance, no message, and A and B as given (B perhaps reversed).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/program_operation.h"
#include "geometry/polygon_shape.h"
#include "geometry/workspace.h"
#include "result_areas.h"

namespace {

struct NearContactPair {
    const char* name;
    std::vector<double> ax, ay, bx, by;
};

// Squares and triangles with a vertex or a side of B within a few tolerances of A's.
const NearContactPair pairs[] = {
    // A vertex of B in A's tolerance band whose sides do not meet A's side at that vertex.
    {"VertexInTheBandOfASide",
     {0.2, 0.8, 0.8, 0.2},
     {0.2, 0.2, 0.8, 0.8},
     {0.5, 0.9, 0.1},
     {0.79999995, 0.9, 0.9}},
    // B's bottom side, 2e-7 off A's at its ends, is taken as shared with no piece of A's ring.
    {"SideAcrossTheBandOfASide",
     {0.2, 0.8, 0.8, 0.2},
     {0.2, 0.2, 0.8, 0.8},
     {0.3, 0.7, 0.7, 0.3},
     {0.2000002, 0.1999998, 0.5, 0.5}},
    // B's sides meet A's top side 8e-8 apart, on neighbouring edges of B.
    {"MeetingPointsOfNeighbouringEdgesTogether",
     {0.2, 0.8, 0.8, 0.2},
     {0.2, 0.2, 0.8, 0.8},
     {0.5, 0.52, 0.48},
     {0.7999998, 0.9, 0.9}},
    // A vertex of B at the same point as one of A, yet classified inside or outside.
    {"VertexAtTheSamePointAsAVertex",
     {0.6023340865, 0.4493352592, 0.245392138},
     {0.6636246147, 0.3220851873, 0.5781895479},
     {0.3088526862, 0.373430552, 0.3231998348, 0.245392186},
     {0.5295417138, 0.5424470424, 0.6197246213, 0.5781895339}},
    // B's left side is nearly vertical, and its parameter along x takes in points far beyond.
    {"NearlyVerticalSideAlongASide",
     {0.2, 0.8, 0.8, 0.2},
     {0.2, 0.2, 0.8, 0.8},
     {0.79999994, 0.9, 0.9, 0.80000006},
     {0.4, 0.4, 0.6, 0.6}},
    // Disjoint: the ray from A's corner passes 7e-8 above B's vertex.
    {"RayJustAboveAVertex",
     {0.2, 0.8, 0.8, 0.2},
     {0.2, 0.2, 0.7, 0.7},
     {0.9, 0.85, 0.9},
     {0.6, 0.69999993, 0.8}},
    // B's top side crosses A's so shallowly that the two count as parallel.
    {"ShallowCrossing",
     {0.3, 0.5, 0.5, 0.3},
     {0.2, 0.2, 0.8, 0.8},
     {0.35, 0.45, 0.45, 0.35},
     {0.8000002, 0.7999998, 0.6, 0.6}},
    // Two nearly identical triangles, whose intersection came out as both of them.
    {"NearlyIdenticalTriangles",
     {0.41438343363262864, 0.3083714283024398, 0.5966548505428042},
     {0.76208298455316947, 0.56148605939038454, 0.30034687201342269},
     {0.41438353463262861, 0.30837042830243983, 0.5966548505428042},
     {0.76208318455316948, 0.56148610939038457, 0.30034687201342269}},
    // Nearly identical 12-gons a micron apart: a vertex of B snapped onto a side of A next to a
    // vertex of A that had moved onto B, and the two were the same point in one list only.
    {"FootNextToAVertex",
     {0.4706989378230183, 0.52477184444280156, 0.56725953411080932, 0.44816025537348658,
      0.50477951650908848, 0.35392567638381023, 0.32799021841328579, 0.21134770819841969,
      0.35623982825116568, 0.40188294285862386, 0.53762836334496689, 0.53246043439342683},
     {0.37256260828335491, 0.30163956828120059, 0.26628768550887111, 0.31796263579310557,
      0.1412512963731157, 0.25017606017929278, 0.34625360694378038, 0.37721098178785023,
      0.38572498603686523, 0.62997940623959159, 0.51282793530836746, 0.45547777296956959},
     {0.53246126664444104, 0.53762890357226967, 0.40188324365267053, 0.35623933255574641,
      0.21134833576271569, 0.32798999067829648, 0.35392567638381023, 0.50477888584356001,
      0.44815941204208243, 0.56725907431446942, 0.52477105049238681, 0.47069857536869103},
     {0.45547696334953969, 0.51282748805993783, 0.62997968496928369, 0.3857254223846413,
      0.37721001849294195, 0.3462530070601178, 0.25017606017929278, 0.14125196861774741,
      0.31796270324729625, 0.26628773809994177, 0.30163993689622265, 0.37256283856611538}},
    // Clean pairs (sides and clearances of 1e-5 and more) that came out grossly wrong or
    // failed. A vertex of A level with B's top within 5e-8, 0.045 away: the ray from B's top
    // vertex counted one of A's sides.
    {"VertexLevelWithAFarRay",
     {0.7, 0.8, 0.4},
     {0.79999995, 0.2, 0.5},
     {0.2, 0.5, 0.3},
     {0.2, 0.8, 0.8}},
    // Each vertex of B within the tolerance of A's, none the same.
    {"VerticesWithinTheTolerance",
     {0.53, 0.46, 0.47, 0.54},
     {0.54, 0.53, 0.46, 0.47},
     {0.52999994, 0.45999996, 0.47, 0.54000005},
     {0.54, 0.52999993, 0.46, 0.47000005}},
    // A side of 7e-8 at A's leftmost corner turned the corner's test of A's sense round.
    {"TinySideAtTheLeftmostCorner",
     {0.4, 0.40000005, 0.6, 0.5},
     {0.40000005, 0.4, 0.5, 0.6},
     {0.3, 0.7, 0.7, 0.3},
     {0.3, 0.3, 0.7, 0.7}},
    // A square with one corner doubled 7e-8 apart, B 0.1 away.
    {"DoubledCorner",
     {0.2, 0.6, 0.6, 0.59999995, 0.2},
     {0.2, 0.2, 0.6, 0.60000005, 0.6},
     {0.7, 0.9, 0.8},
     {0.7, 0.7, 0.9}},
    // A 3e-4 square inside B: its corners' cross products are below 1e-7, not their distances.
    {"SmallSquareInside",
     {0.5, 0.5003, 0.5003, 0.5},
     {0.5, 0.5, 0.5003, 0.5003},
     {0.1, 0.9, 0.9, 0.1},
     {0.1, 0.1, 0.9, 0.9}},
    // A's apex 7e-7 above B's vertex: beyond the second pass's snapping, so both passes failed.
    {"ApexAboveAVertex",
     {0.36, 0.29, 0.25},
     {0.18, 0.24, 0.7600007},
     {0.36, 0.25, 0.45},
     {0.63, 0.76, 0.67}},
};

void PrintTo(const NearContactPair& pair, std::ostream* os) {
    *os << pair.name;
}

Polygon polygonOf(const std::vector<double>& x, const std::vector<double>& y) {
    Polygon poly = {};
    poly.count = static_cast<int16_t>(x.size());
    std::copy(x.begin(), x.end(), poly.x);
    std::copy(y.begin(), y.end(), poly.y);
    return poly;
}

bool sameVertices(const Polygon& p, const Polygon& q) {
    return p.count == q.count && std::equal(p.x, p.x + p.count, q.x) &&
           std::equal(p.y, p.y + p.count, q.y);
}

class NearContactPairs : public ::testing::TestWithParam<NearContactPair> {};

TEST_P(NearContactPairs, EveryOperationAnswersWithGeosArea) {
    const NearContactPair& pair = GetParam();
    const Polygon a = polygonOf(pair.ax, pair.ay);
    const Polygon b = polygonOf(pair.bx, pair.by);
    Polygon bReversed = b;
    reversePolygon(&bReversed);
    GEOSContextHandle_t geos = GEOS_init_r();
    GEOSGeometry* geosA = toGeos(geos, a);
    GEOSGeometry* geosB = toGeos(geos, b);
    for (int16_t op = 0; op < 4; op++) {
        polygonA = a;
        polygonB = b;
        const std::string label = std::string(pair.name) + " operation " + std::to_string(op);
        const Outcome outcome = runProgramOperation(programEngine(), op);
        EXPECT_GE(resultCount, 0) << label;
        EXPECT_TRUE(outcome == Outcome::Result || outcome == Outcome::Empty) << label;
        EXPECT_LE(shareOfAllowance(geos, geosA, geosB, a, b, op), 1.0)
            << label << ": area " << resultArea() << " against "
            << geosArea(geos, geosA, geosB, op);
        EXPECT_TRUE(sameVertices(polygonA, a)) << label;
        EXPECT_TRUE(sameVertices(polygonB, b) || sameVertices(polygonB, bReversed)) << label;
    }
    GEOSGeom_destroy_r(geos, geosA);
    GEOSGeom_destroy_r(geos, geosB);
    GEOS_finish_r(geos);
}

INSTANTIATE_TEST_SUITE_P(Pairs, NearContactPairs, ::testing::ValuesIn(pairs),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
