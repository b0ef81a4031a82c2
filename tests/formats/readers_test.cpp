// The three input formats read into the same shapes, and every kind of bad text is refused
// with a reason that says what is wrong.

#include <gtest/gtest.h>

#include <string>

#include "formats/geojson_reader.h"
#include "formats/input_kind.h"
#include "formats/pair_file_text.h"
#include "formats/wkt_reader.h"

namespace {

// "2:4+1,3" for two parts, the first of 4 vertices with one hole of 3 vertices: the vertex
// counts as read, closing vertices included.
std::string summary(const Shape& shape) {
    // The part count comes first and the colon always follows, so an empty shape gives "0:" and
    // never an empty string. The tests rely on that to tell an empty shape from a refusal.
    std::string text = std::to_string(shape.size()) + ":";
    for (size_t p = 0; p < shape.size(); ++p) {
        // The comma goes before every part but the first. Part sizes 5 and 5, the second with a
        // hole of 4, come out as "2:5,5+4".
        text += (p ? "," : "") + std::to_string(shape[p].outer.size());
        for (const RingPoints& hole : shape[p].holes) {
            text += "+" + std::to_string(hole.size());
        }
    }
    return text;
}

// Reads a pair in whichever format the text is in, as the batch tool does.
bool readAnyPair(const std::string& text, ShapePair* pair, std::string* problem) {
    GeoJsonReader geoJson;
    // The format is picked from the text alone, so each case also checks the detection: a text
    // taken for another format would fail with that reader's reason or shape.
    switch (detectInputKind(text)) {
        case InputKind::GeoJson:
            return geoJson.readPair(text, pair, problem);
        case InputKind::Wkt:
            return readWktPair(text, pair, problem);
        case InputKind::PairFile:
            return readPairFileText(text, pair, problem);
        // Writing a reason here keeps a text of no known format apart from one that a reader
        // refused.
        default:
            *problem = "no format";
            return false;
    }
}

// Five vertices with the closing one repeated, and the hole below has four, hence the "5+4" in the
// expected summaries.
const std::string square = "[[0,0],[1,0],[1,1],[0,1],[0,0]]";
const std::string hole = "[[0.2,0.2],[0.2,0.4],[0.4,0.4],[0.2,0.2]]";
// Built from the two strings above when the program starts. Constants in one source file are
// initialized in the order they stand, so both must stay above their users.
const std::string polygonWithHole =
    "{\"type\":\"Polygon\",\"coordinates\":[" + square + "," + hole + "]}";
// Here "coordinates" stands before "type", so the reader has to cope with positions whose meaning
// it learns only afterwards.
const std::string multiPolygon =
    "{\"coordinates\":[[" + square + "],[" + square + "," + hole + "]],\"type\":\"MultiPolygon\"}";

// Both arguments are pasted in as raw JSON, which lets a case slip in a malformed geometry. The
// two features order their members differently on purpose of coverage: the second has its geometry
// before its type. The text must go on ending in "]}", because the three_features case inserts
// another feature two characters before the end.
std::string collection(const std::string& first, const std::string& second) {
    return "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{},"
           "\"geometry\":" +
           first + "},{\"geometry\":" + second + ",\"type\":\"Feature\"}]}";
}

struct PairCase {
    // Becomes the last piece of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    std::string a;  // the summary of A, or for a refusal the start of the reason
    std::string b;  // the summary of B; empty for a refusal
};

// GoogleTest finds this by argument lookup and prints the short name for a parameter instead of
// its default dump.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class PairReading : public ::testing::TestWithParam<PairCase> {};

// An empty b selects the refusal branch. No accepted case can fall into it by accident, since the
// summary of an empty shape is "0:".
TEST_P(PairReading, ReadsOrRefuses) {
    const PairCase& c = GetParam();
    ShapePair pair;
    std::string problem;
    const bool read = readAnyPair(c.text, &pair, &problem);
    if (c.b.empty()) {
        EXPECT_FALSE(read);
        // Only the start of the reason is compared, so "not JSON" also matches a reason that goes
        // on with details. A reason shorter than expected still fails, as substr then returns all
        // of it.
        EXPECT_EQ(problem.substr(0, c.a.size()), c.a) << problem;
    } else {
        // Stops the test here on a refusal, so that the summaries are not compared for a pair that
        // was not read.
        ASSERT_TRUE(read) << problem;
        EXPECT_EQ(summary(pair.a), c.a);
        EXPECT_EQ(summary(pair.b), c.b);
    }
}

// Unclosed rings keep their count: in wkt_pair the rings of 3 and 4 vertices give "2:3,4". A
// Polygon whose only ring is empty counts as no part, "0:". Character positions in the WKT reasons
// start at 1: in wkt_three_geometries two "POLYGON EMPTY" of 13 characters and two spaces make 28,
// so the third begins at 29. The cut at 90 in truncated_json falls inside the "type" key of the
// first geometry, which starts after 85 characters.
INSTANTIATE_TEST_SUITE_P(
    Formats, PairReading,
    ::testing::Values(
        PairCase{"pair_file", "3\n0.1 0.9 0.5\n0.1 0.1 0.8\n4 0 1 1 0 0 0 1 1 trailing words",
                 "1:3", "1:4"},
        PairCase{"pair_file_of_many_vertices",
                 "200\n" +
                     std::string(400, '1').replace(0, 400,
                                                   [] {
                                                       std::string s;
                                                       // 400 numbers are the 200 x values followed by the
                                                       // 200 y values of A. They replace the whole filler
                                                       // string, and the "0" after them is B's count.
                                                       for (int i = 0; i < 400; ++i)
                                                           s += "0.5 ";
                                                       return s;
                                                   }()) +
                     "0\n",
                 "1:200", "0:"},
        PairCase{"pair_file_with_plus_and_exponent", "3 +0.1 1e-1 .5 0 0 1 3 0 1 0 0 0 1", "1:3",
                 "1:3"},
        PairCase{"geojson_collection", collection(polygonWithHole, multiPolygon), "1:5+4",
                 "2:5,5+4"},
        PairCase{"geojson_altitude",
                 collection("{\"type\":\"Polygon\",\"coordinates\":[[[0,0,9],[1,0,9],[0,1,9]]]}",
                            polygonWithHole),
                 "1:3", "1:5+4"},
        PairCase{"geojson_empty_geometries",
                 collection("{\"type\":\"MultiPolygon\",\"coordinates\":[]}",
                            "{\"type\":\"Polygon\",\"coordinates\":[[]]}"),
                 "0:", "0:"},
        PairCase{"wkt_pair",
                 "POLYGON ((0 0, 1 0, 1 1, 0 0), (0.5 0.2, 0.9 0.2, 0.9 0.6, 0.5 0.2))\n"
                 "multipolygon (((0 0, 1 0, 0 1)), ((2 2, 3 2, 2 3, 2 2)))",
                 "1:4+4", "2:3,4"},
        PairCase{"wkt_empty", "POLYGON EMPTY\tMULTIPOLYGON EMPTY", "0:", "0:"},
        PairCase{"truncated_json", collection(polygonWithHole, multiPolygon).substr(0, 90),
                 "not JSON", ""},
        PairCase{"trailing_json", collection(polygonWithHole, multiPolygon) + " {}", "not JSON",
                 ""},
        PairCase{"coordinates_of_wrong_type",
                 collection("{\"type\":\"Polygon\",\"coordinates\":\"none\"}", polygonWithHole),
                 "not GeoJSON: coordinates are not an array", ""},
        PairCase{"coordinate_a_string",
                 collection("{\"type\":\"Polygon\",\"coordinates\":[[[0,\"1\"],[1,0],[0,1]]]}",
                            polygonWithHole),
                 "not GeoJSON: a coordinate that is not a number", ""},
        PairCase{"position_of_one_number",
                 collection("{\"type\":\"Polygon\",\"coordinates\":[[[0],[1,0],[0,1]]]}",
                            polygonWithHole),
                 "not GeoJSON: a position of fewer than two numbers", ""},
        PairCase{"polygon_typed_as_multipolygon",
                 collection("{\"type\":\"MultiPolygon\",\"coordinates\":[" + square + "]}",
                            polygonWithHole),
                 "not GeoJSON: the coordinates of a MultiPolygon nest as a Polygon's", ""},
        PairCase{
            "polygon_of_a_line_strings_coordinates",
            collection("{\"type\":\"Polygon\",\"coordinates\":[[0,0],[1,1]]}", polygonWithHole),
            "not GeoJSON: coordinates nest 2 arrays deep", ""},
        PairCase{"point_geometry",
                 collection("{\"type\":\"Point\",\"coordinates\":[[[0,0]]]}", polygonWithHole),
                 "not GeoJSON: a Point is not a Polygon or MultiPolygon", ""},
        PairCase{"three_features",
                 collection(polygonWithHole, multiPolygon)
                     .insert(collection(polygonWithHole, multiPolygon).size() - 2,
                             ",{\"type\":\"Feature\",\"geometry\":" + polygonWithHole + "}"),
                 "not GeoJSON: a FeatureCollection of more than two features", ""},
        PairCase{"one_geometry_for_a_pair", polygonWithHole,
                 "not GeoJSON: a pair is a FeatureCollection of two features, not a Polygon", ""},
        PairCase{"huge_json_number",
                 collection("{\"type\":\"Polygon\",\"coordinates\":[[[0,1e999],[1,0],[0,1]]]}",
                            polygonWithHole),
                 "not GeoJSON: a coordinate that is not a finite number", ""},
        PairCase{"wkt_three_geometries", "POLYGON EMPTY POLYGON EMPTY POLYGON EMPTY",
                 "not WKT: the text goes on after two geometries at character 29", ""},
        PairCase{"wkt_one_geometry", "POLYGON ((0 0, 1 0, 0 1))",
                 "one geometry where a pair needs two", ""},
        PairCase{"wkt_z_coordinates", "POLYGON Z ((0 0 0, 1 0 0, 0 1 0)) POLYGON EMPTY",
                 "not WKT: '(' expected at character 9", ""},
        PairCase{"wkt_nan", "POLYGON ((0 0, nan 0, 0 1)) POLYGON EMPTY",
                 "not WKT: not a finite number: nan at character 16", ""},
        PairCase{"wkt_missing_parenthesis", "POLYGON ((0 0, 1 0, 0 1) POLYGON EMPTY",
                 "not WKT: ')' expected at character 26", ""},
        PairCase{"wkt_point", "POINT (1 2) POLYGON EMPTY",
                 "not WKT: only POLYGON and MULTIPOLYGON are read, not POINT", ""},
        PairCase{"pair_file_infinity", "3\ninf 1 0\n0 0 1\n3 0 1 0 0 0 1",
                 "A's x value 1 is not a finite number", ""},
        PairCase{"pair_file_short", "3\n0 1 0\n0 0 1\n3 0 1 0 0 0", "the file ends within B", ""},
        PairCase{"pair_file_count_beyond_the_text", "99999999999 0 1",
                 "A's count is larger than the file", ""}),
    [](const ::testing::TestParamInfo<PairCase>& c) { return std::string(c.param.name); });

TEST(OperandReading, GeoJsonFeatureAndWktGeometryAlone) {
    GeoJsonReader reader;
    Shape shape;
    std::string problem;
    ASSERT_TRUE(reader.readShape("{\"type\":\"Feature\",\"geometry\":" + multiPolygon + "}", &shape,
                                 &problem))
        << problem;
    EXPECT_EQ(summary(shape), "2:5,5+4");
    // GeoJSON allows a Feature with a null geometry, but an operand needs a shape, so this is
    // refused.
    EXPECT_FALSE(reader.readShape("{\"type\":\"Feature\",\"geometry\":null}", &shape, &problem));
    EXPECT_EQ(problem, "not GeoJSON: a geometry is not an object");
    // Lower case, no space before the parenthesis and blanks at both ends are all accepted. The
    // shape held two parts from the first read, so the summary also shows that they were replaced.
    ASSERT_TRUE(readWktShape(" polygon((0 0,1 0,0 1)) ", &shape, &problem)) << problem;
    EXPECT_EQ(summary(shape), "1:3");
    // The vertex is (1, 0), so this would catch swapped coordinates, which the counts cannot show.
    EXPECT_EQ(shape[0].outer[1].x, 1.0);
}

// The id comes back as written, also when the line is refused, wherever it stands.
TEST(StreamLineReading, KeepsTheIdOfEveryLine) {
    GeoJsonReader reader;
    ShapePair pair;
    // The id and the reason are shared by all the calls below, so a value left over from an
    // earlier line would show up in the later checks.
    std::string id;
    std::string problem;
    ASSERT_TRUE(reader.readStreamLine(
        "{\"id\": \"p\\u00e9 1\", \"a\": " + polygonWithHole + ", \"b\": " + multiPolygon + "}",
        &id, &pair, &problem))
        << problem;
    // The id is kept as JSON text, with its quotes and with the escape undecoded, so it can be
    // written back unchanged.
    EXPECT_EQ(id, "\"p\\u00e9 1\"");
    EXPECT_EQ(summary(pair.a) + " " + summary(pair.b), "1:5+4 2:5,5+4");

    // The bad "a" comes first and the id last: the reader must still find the id after the shape
    // has failed, and report the shape's reason.
    EXPECT_FALSE(reader.readStreamLine(
        "{\"a\": {\"type\": \"Polygon\"}, \"b\": " + multiPolygon + ", \"id\": 17}", &id, &pair,
        &problem));
    EXPECT_EQ(id, "17");
    EXPECT_EQ(problem, "not GeoJSON: a Polygon without \"coordinates\"");

    EXPECT_FALSE(
        reader.readStreamLine("{\"id\": 3, \"a\": " + polygonWithHole + "}", &id, &pair, &problem));
    EXPECT_EQ(problem, "not GeoJSON: a line without \"b\"");
    // This line lacks "a" and "b" too, yet the reason given is the one about the id.
    EXPECT_FALSE(reader.readStreamLine("{\"id\": [3]}", &id, &pair, &problem));
    EXPECT_EQ(problem, "not GeoJSON: an \"id\" that is not a string or a number");
    // The text breaks off after the id, which is still returned although the line as a whole is
    // not valid JSON.
    EXPECT_FALSE(reader.readStreamLine("{\"id\": 4, \"a\": ", &id, &pair, &problem));
    EXPECT_EQ(id, "4");
    // An array has no members, so its "id" string does not count. The id becomes "null", replacing
    // the "4" of the call before.
    EXPECT_FALSE(reader.readStreamLine("[\"id\", 4]", &id, &pair, &problem));
    EXPECT_EQ(id, "null");
}

}  // namespace
