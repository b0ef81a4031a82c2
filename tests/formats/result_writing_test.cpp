// A result as the formats write it: holes under the island that holds them, the right-hand
// rule, closed rings, and numbers that read back to the very doubles.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "formats/number_text.h"
#include "formats/result_islands.h"
#include "formats/ring_geometry.h"
#include "formats/shape_writers.h"
#include "tests/support/seeded_random.h"

namespace {

RingPoints square(double left, double bottom, double side, bool counterClockwise) {
    RingPoints ring = {
        {left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
    if (!counterClockwise) {
        std::swap(ring[1], ring[3]);
    }
    return ring;
}

// Islands in a hole of an island, each with a hole of its own, listed in an order that puts
// holes before the islands that hold them; senses mixed.
TEST(ResultIslands, EveryHoleGoesUnderTheSmallestIslandHoldingIt) {
    const RingPoints loops[] = {square(0.45, 0.45, 0.1, true), square(0, 0, 1, false),
                                square(0.4, 0.4, 0.2, true), square(0.1, 0.1, 0.8, true),
                                square(0.05, 0.05, 0.02, false)};
    const bool holes[] = {true, false, false, true, true};
    std::vector<ResultLoop> result;
    for (int i = 0; i < 5; ++i) {
        result.push_back({loops[i], holes[i]});
    }
    const UnitFrame frame = {100, 200, 10};
    const Shape shape = islandsOfLoops(result, frame);
    // Each ring told by its lower-left corner, in the frame's coordinates.
    auto corner = [](const RingPoints& ring) {
        Point low = ring[0];
        for (const Point& p : ring) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        }
        return low.x;
    };
    ASSERT_EQ(shape.size(), 2u);
    EXPECT_EQ(corner(shape[0].outer), 100);
    ASSERT_EQ(shape[0].holes.size(), 2u);
    EXPECT_EQ(corner(shape[0].holes[0]), 101);
    EXPECT_EQ(corner(shape[0].holes[1]), 100.5);
    EXPECT_EQ(corner(shape[1].outer), 104);
    ASSERT_EQ(shape[1].holes.size(), 1u);
    EXPECT_EQ(corner(shape[1].holes[0]), 104.5);
    for (const ShapePart& part : shape) {
        EXPECT_GT(ringTwiceArea(part.outer), 0);
        for (const RingPoints& hole : part.holes) {
            EXPECT_LT(ringTwiceArea(hole), 0);
        }
    }
}

TEST(ShapeWriters, ClosedRingsInBothFormats) {
    const Shape shape = {{square(0, 0, 1, true), {square(0.25, 0.25, 0.5, false)}},
                         {{{2, 2}, {3, 2}, {2, 3}}, {}}};
    std::string geoJson;
    appendGeoJsonMultiPolygon(&geoJson, shape);
    EXPECT_EQ(geoJson,
              "{\"type\": \"MultiPolygon\", \"coordinates\": [[[[0, 0], [1, 0], [1, 1], [0, 1], "
              "[0, 0]], [[0.25, 0.25], [0.25, 0.75], [0.75, 0.75], [0.75, 0.25], [0.25, 0.25]]], "
              "[[[2, 2], [3, 2], [2, 3], [2, 2]]]]}");
    std::string wkt;
    appendWktMultiPolygon(&wkt, shape);
    EXPECT_EQ(wkt,
              "MULTIPOLYGON (((0 0, 1 0, 1 1, 0 1, 0 0), (0.25 0.25, 0.25 0.75, 0.75 0.75, "
              "0.75 0.25, 0.25 0.25)), ((2 2, 3 2, 2 3, 2 2)))");
    std::string empty;
    appendWktMultiPolygon(&empty, {});
    appendGeoJsonMultiPolygon(&empty, {});
    EXPECT_EQ(empty, "MULTIPOLYGON EMPTY{\"type\": \"MultiPolygon\", \"coordinates\": []}");
}

TEST(ShapeWriters, JsonStringsOfAnyBytes) {
    std::string text;
    appendJsonString(&text, "a\"b\\c\n\x01 \xc3\xa9 \xff");
    EXPECT_EQ(text, "\"a\\\"b\\\\c\\u000a\\u0001 \xc3\xa9 \\ufffd\"");
}

// The shortest text of a double reads back to it, for short and for long decimals alike.
TEST(NumberText, ShortestFormReadsBack) {
    std::string text;
    appendNumber(&text, 0.1);
    text += ' ';
    appendNumber(&text, 1e-7);
    text += ' ';
    appendNumber(&text, 0.1 + 0.2);
    EXPECT_EQ(text, "0.1 1e-07 0.30000000000000004");
    Random random{7};
    for (int i = 0; i < 10000; ++i) {
        const double value = random.uniform(-1, 1) * std::pow(10.0, random.below(40) - 20);
        std::string written;
        appendNumber(&written, value);
        double read = 0;
        std::from_chars(written.data(), written.data() + written.size(), read);
        ASSERT_EQ(read, value) << written;
    }
}

}  // namespace
