#pragma once

// Which format a text is in, told from its first character past blanks: '{' GeoJSON, a
// letter WKT, a number the polygon data file.

#include <string_view>

enum class InputKind { Empty, PairFile, GeoJson, Wkt, Unknown };

InputKind detectInputKind(std::string_view text);

// A blank, tab, line end, form feed or vertical tab: what separates numbers and tokens.
bool isBlank(char c);

// The text from its first character that is not a blank, tab or line end.
std::string_view skipBlanks(std::string_view text);
