#pragma once

// GeoJSON (RFC 7946) as operands: a Polygon, a MultiPolygon, or a Feature of one; a pair as a
// FeatureCollection of exactly two such features, A then B; a line of a stream as one object
// {"id": ..., "a": operand, "b": operand}. Positions are [x, y], an altitude after them is
// ignored. Every other geometry type, a missing member or a value of the wrong type is refused
// with a one-line reason. One reader keeps its parser's buffers for the next text, so a worker
// that reads many lines keeps one.

#include <memory>
#include <string>
#include <string_view>

#include "formats/shape.h"

class GeoJsonReader {
  public:
    GeoJsonReader();
    ~GeoJsonReader();
    GeoJsonReader(const GeoJsonReader&) = delete;
    GeoJsonReader& operator=(const GeoJsonReader&) = delete;

    bool readPair(std::string_view text, ShapePair* pair, std::string* problem);
    bool readShape(std::string_view text, Shape* shape, std::string* problem);
    // *id is the line's "id" as its JSON text (a string or a number), "null" without one; it
    // is filled in whenever the line's id can be read, also when the rest is refused.
    bool readStreamLine(std::string_view line, std::string* id, ShapePair* pair,
                        std::string* problem);

    struct Work;

  private:
    std::unique_ptr<Work> work;
};
