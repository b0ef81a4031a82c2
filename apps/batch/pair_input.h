#pragma once

// An input's text as a pair, or with --a and --b as one operand, in the format its content
// shows (formats/input_kind.h).

#include <string>

#include "formats/geojson_reader.h"
#include "formats/shape.h"

// *pairFile tells whether the text was a polygon data file, whose unit square the computation
// keeps as it is.
bool readPairText(const std::string& text, GeoJsonReader* reader, ShapePair* pair, bool* pairFile,
                  std::string* problem);
bool readOperandText(const std::string& text, GeoJsonReader* reader, Shape* shape,
                     std::string* problem);
