#pragma once

// A shape as GeoJSON and as WKT, every ring closed by repeating its first vertex and every
// number in its shortest round-trip form. The rings are written in the order and sense they
// have; result_islands.h puts a result into the right-hand rule's order first.

#include <string>
#include <string_view>

#include "formats/shape.h"

// {"type": "MultiPolygon", "coordinates": [...]}
void appendGeoJsonMultiPolygon(std::string* text, const Shape& shape);
// MULTIPOLYGON (((x y, ...), ...), ...), or MULTIPOLYGON EMPTY.
void appendWktMultiPolygon(std::string* text, const Shape& shape);

// A JSON string of any bytes: UTF-8 as it is, a byte that is not part of it as U+FFFD.
void appendJsonString(std::string* text, std::string_view value);
