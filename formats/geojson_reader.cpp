/*
 * Converts GeoJSON text into operand shapes by walking simdjson's on-demand values forward,
 * reading each as it is reached. The public readers copy their text into Work through rootObject,
 * then hand values down through operands, geometries, polygons, rings and positions. Since members
 * may stand in any order, a geometry's are gathered in Members first and checked against its type
 * afterwards. A failure is recorded in a Refusal and travels up as false, and the output may then
 * be partly filled. Calling rootObject again invalidates the document read before.
 */
#include "formats/geojson_reader.h"

#include <simdjson.h>

#include <cmath>

#include "formats/input_kind.h"
#include "formats/pair_file_text.h"

using simdjson::error_code;
namespace ondemand = simdjson::ondemand;

// Buffers kept from one text to the next, so a reader handles one text at a time. Documents and
// values refer to both members, which must stay unchanged while a text is being read.
struct GeoJsonReader::Work {
    ondemand::parser parser;
    std::string padded;  // the text with the padding that the parser reads past its end
};

namespace {

// The reasons for refusing a text. A syntax error the parser finds on the way counts first,
// since it is what a wrong type often comes from.
class Refusal {
  public:
    explicit Refusal(std::string* problem) : problem_(problem) {}

    // Sorts parser errors into two kinds of message: a wrong type or a missing field is a matter
    // of structure, other errors mean the text is not JSON. It returns false, as structure does,
    // so a caller records the reason and fails in one statement.
    bool syntax(error_code error) {
        if (error == simdjson::INCORRECT_TYPE || error == simdjson::NO_SUCH_FIELD) {
            return structure("a value of the wrong type");
        }
        // Numbers are converted only in readPosition (an id stays text), so the message can speak
        // of a coordinate.
        if (error == simdjson::NUMBER_ERROR) {
            return structure("a coordinate that is not a finite number");
        }
        *problem_ = std::string("not JSON: ") + simdjson::error_message(error);
        return false;
    }
    bool structure(const std::string& what) {
        *problem_ = "not GeoJSON: " + what;
        return false;
    }

  private:
    std::string* problem_;
};

// A position's x and y; an altitude, RFC 7946's third number, is read and dropped.
bool readPosition(ondemand::value value, Point* point, Refusal* refusal) {
    ondemand::array numbers;
    // A wrong type is caught here to name the position; syntax would give its general message.
    // readRing and readPolygonRings do the same.
    if (error_code e = value.get_array().get(numbers)) {
        return e == simdjson::INCORRECT_TYPE ? refusal->structure("a position is not an array")
                                             : refusal->syntax(e);
    }
    double read[3];
    int count = 0;
    for (auto number : numbers) {
        double coordinate;
        if (error_code e = number.get_double().get(coordinate)) {
            return e == simdjson::INCORRECT_TYPE
                       ? refusal->structure("a coordinate that is not a number")
                       : refusal->syntax(e);
        }
        // Checked before the store, since read has room for three: [1, 2, 9] gives the point (1,
        // 2), and a fourth number is refused rather than written past the array.
        if (count == 3) {
            return refusal->structure("a position of more than three numbers");
        }
        read[count++] = coordinate;
    }
    if (count < 2) {
        return refusal->structure("a position of fewer than two numbers");
    }
    if (!std::isfinite(read[0]) || !std::isfinite(read[1])) {
        return refusal->structure("a coordinate that is not a finite number");
    }
    *point = {read[0], read[1]};
    return true;
}

// Appends the positions in the order written. Neither their number nor whether the last repeats
// the first is examined here.
bool readRing(ondemand::value value, RingPoints* ring, Refusal* refusal) {
    ondemand::array positions;
    if (error_code e = value.get_array().get(positions)) {
        return e == simdjson::INCORRECT_TYPE ? refusal->structure("a ring is not an array")
                                             : refusal->syntax(e);
    }
    for (auto position : positions) {
        ondemand::value item;
        if (error_code e = position.get(item)) {
            return refusal->syntax(e);
        }
        Point point;
        if (!readPosition(item, &point, refusal)) {
            return false;
        }
        ring->push_back(point);
    }
    return true;
}

// A Polygon's coordinates: the outer ring, then its holes.
bool readPolygonRings(ondemand::value value, ShapePart* part, Refusal* refusal) {
    ondemand::array rings;
    if (error_code e = value.get_array().get(rings)) {
        return e == simdjson::INCORRECT_TYPE ? refusal->structure("a polygon is not an array")
                                             : refusal->syntax(e);
    }
    bool first = true;
    for (auto ringValue : rings) {
        ondemand::value item;
        if (error_code e = ringValue.get(item)) {
            return refusal->syntax(e);
        }
        // The first array is the outer ring and each later one a new hole, so three rings give one
        // outer and two holes. The pointer is taken afresh each time because adding a hole may
        // move the earlier ones.
        RingPoints* ring = first ? &part->outer : &part->holes.emplace_back();
        if (!readRing(item, ring, refusal)) {
            return false;
        }
        first = false;
    }
    return true;
}

// What a geometry's or feature's members said, gathered in any order.
struct Members {
    std::string type;
    bool haveCoordinates = false;
    int depth = 0;  // 3: the coordinates of a Polygon; 4: of a MultiPolygon; 0: empty
    Shape coordinates;
    bool haveGeometry = false;
    Shape geometry;
};

// Declared early because readMembers and readGeometryObject call each other. The nested call
// passes false for featureAllowed, so a Feature cannot be the geometry of another and the
// recursion ends there.
bool readGeometryObject(ondemand::value value, Shape* shape, Refusal* refusal, bool featureAllowed);

// How many arrays open before the coordinates' first number: 3 for a Polygon's (rings of
// positions), 4 for a MultiPolygon's; 0 when no number comes before the first close. The
// padded buffer ends in zero bytes, so the scan stops there at the latest.
int nestingDepth(const char* at) {
    int depth = 0;
    // In [[[0,0],[4,0]]] three brackets precede the 0, giving 3. In [[],[[1,2]]] the first closing
    // bracket stops the scan after two, and the answer is 0.
    for (; *at == '[' || isBlank(*at); ++at) {
        depth += *at == '[';
    }
    return (*at >= '0' && *at <= '9') || *at == '-' ? depth : 0;
}

// Empty coordinates: arrays in arrays without a number, read as an empty shape.
bool readEmptyCoordinates(ondemand::value value, Refusal* refusal) {
    ondemand::array items;
    if (error_code e = value.get_array().get(items)) {
        return e == simdjson::INCORRECT_TYPE
                   ? refusal->structure("coordinates hold a value that is not a number")
                   : refusal->syntax(e);
    }
    for (auto item : items) {
        ondemand::value inner;
        if (error_code e = item.get(inner)) {
            return refusal->syntax(e);
        }
        // Descends through nested arrays: [[],[]] passes, while the 1 in [[],[1]] is refused
        // because get_array fails on it.
        if (!readEmptyCoordinates(inner, refusal)) {
            return false;
        }
    }
    return true;
}

// Decides by nesting, not by type, how to read the coordinates, because "type" may come later and
// the parser does not go back. A Polygon's rings become one part, a MultiPolygon gives one part
// per polygon, and shapeOfMembers compares depth and type later.
bool readCoordinates(ondemand::value value, Members* members, Refusal* refusal) {
    const char* at;
    // Taken before the array is opened, while the location is still the value's first bracket;
    // later nestingDepth would count too few.
    if (error_code e = value.current_location().get(at)) {
        return refusal->syntax(e);
    }
    ondemand::json_type type;
    if (error_code e = value.type().get(type)) {
        return refusal->syntax(e);
    }
    if (type != ondemand::json_type::array) {
        return refusal->structure("coordinates are not an array");
    }
    members->haveCoordinates = true;
    members->depth = nestingDepth(at);
    if (members->depth == 0) {
        // No part is added, so the shape stays empty; shapeOfMembers accepts depth 0 for both
        // types.
        return readEmptyCoordinates(value, refusal);
    }
    if (members->depth == 3) {
        return readPolygonRings(value, &members->coordinates.emplace_back(), refusal);
    }
    if (members->depth != 4) {
        return true;  // refused once the type is known, which may name the fault better
    }
    ondemand::array polygons;
    if (error_code e = value.get_array().get(polygons)) {
        return refusal->syntax(e);
    }
    for (auto polygon : polygons) {
        ondemand::value item;
        if (error_code e = polygon.get(item)) {
            return refusal->syntax(e);
        }
        if (!readPolygonRings(item, &members->coordinates.emplace_back(), refusal)) {
            return false;
        }
    }
    return true;
}

// Walks the object once and keeps what the known keys say; other members, such as "properties" or
// "bbox", are passed over. Nothing is compared with the type yet.
bool readMembers(ondemand::object object, Members* members, Refusal* refusal, bool featureAllowed) {
    for (auto field : object) {
        std::string_view key;
        if (error_code e = field.unescaped_key().get(key)) {
            return refusal->syntax(e);
        }
        ondemand::value value;
        if (error_code e = field.value().get(value)) {
            return refusal->syntax(e);
        }
        if (key == "type") {
            std::string_view type;
            if (error_code e = value.get_string().get(type)) {
                return e == simdjson::INCORRECT_TYPE
                           ? refusal->structure("\"type\" is not a string")
                           : refusal->syntax(e);
            }
            members->type = type;
        } else if (key == "coordinates") {
            if (!readCoordinates(value, members, refusal)) {
                return false;
            }
        } else if (key == "geometry" && featureAllowed) {
            members->haveGeometry = true;
            if (!readGeometryObject(value, &members->geometry, refusal, false)) {
                return false;
            }
        }
    }
    return true;
}

// The members of a geometry or a feature, checked against its type.
bool shapeOfMembers(Members* members, Shape* shape, Refusal* refusal, bool featureAllowed) {
    // The geometry was checked against its own type when it was read, so it is just moved out.
    // Where no Feature is allowed, the type falls through to the refusal below.
    if (members->type == "Feature" && featureAllowed) {
        if (!members->haveGeometry) {
            return refusal->structure("a Feature without a Polygon or MultiPolygon geometry");
        }
        *shape = std::move(members->geometry);
        return true;
    }
    const bool polygon = members->type == "Polygon";
    // The type is judged before the nesting, so a LineString, whose coordinates [[0,0],[1,1]] have
    // depth 2, is refused by its name and not for its depth.
    if (!polygon && members->type != "MultiPolygon") {
        return refusal->structure(members->type.empty()
                                      ? std::string("an object without \"type\"")
                                      : "a " + members->type + " is not a Polygon or MultiPolygon");
    }
    if (!members->haveCoordinates) {
        return refusal->structure("a " + members->type + " without \"coordinates\"");
    }
    if (members->depth != 0 && members->depth != 3 && members->depth != 4) {
        return refusal->structure("coordinates nest " + std::to_string(members->depth) +
                                  " arrays deep, as no Polygon or MultiPolygon does");
    }
    // A Polygon needs depth 3 and a MultiPolygon 4; a Polygon with depth 4 is told that its
    // coordinates nest as a MultiPolygon's.
    if (members->depth != 0 && members->depth != (polygon ? 3 : 4)) {
        return refusal->structure("the coordinates of a " + members->type + " nest " +
                                  (members->depth == 3 ? "as a Polygon's" : "as a MultiPolygon's"));
    }
    *shape = std::move(members->coordinates);
    return true;
}

// Reads an operand (featureAllowed true) or the geometry inside a Feature (false). shapeOfMembers
// assigns *shape as its last step, so a refusal leaves it as it was. A null geometry is refused as
// not being an object.
bool readGeometryObject(ondemand::value value, Shape* shape, Refusal* refusal,
                        bool featureAllowed) {
    ondemand::object object;
    if (error_code e = value.get_object().get(object)) {
        return e == simdjson::INCORRECT_TYPE
                   ? refusal->structure(featureAllowed ? "an operand is not an object"
                                                       : "a geometry is not an object")
                   : refusal->syntax(e);
    }
    Members members;
    return readMembers(object, &members, refusal, featureAllowed) &&
           shapeOfMembers(&members, shape, refusal, featureAllowed);
}

bool readFeatures(ondemand::value value, ShapePair* pair, Refusal* refusal) {
    ondemand::array features;
    if (error_code e = value.get_array().get(features)) {
        return e == simdjson::INCORRECT_TYPE ? refusal->structure("\"features\" is not an array")
                                             : refusal->syntax(e);
    }
    int count = 0;
    for (auto feature : features) {
        ondemand::value item;
        if (error_code e = feature.get(item)) {
            return refusal->syntax(e);
        }
        // Tested before the read, so a third feature is refused unread and cannot reach B's shape.
        if (count == 2) {
            return refusal->structure("a FeatureCollection of more than two features");
        }
        Shape* shape = count == 0 ? &pair->a : &pair->b;
        // Passing true also lets a bare Polygon or MultiPolygon stand in place of a Feature.
        if (!readGeometryObject(item, shape, refusal, true)) {
            return false;
        }
        ++count;
    }
    if (count < 2) {
        return refusal->structure(count == 0 ? "a FeatureCollection without features"
                                             : "a FeatureCollection of one feature");
    }
    return true;
}

// An id as JSON text: a string as written (its escapes kept), a number, or null.
bool readId(ondemand::value value, std::string* id, Refusal* refusal) {
    ondemand::json_type type;
    if (error_code e = value.type().get(type)) {
        return refusal->syntax(e);
    }
    if (type != ondemand::json_type::string && type != ondemand::json_type::number &&
        type != ondemand::json_type::null) {
        return refusal->structure("an \"id\" that is not a string or a number");
    }
    std::string_view token = value.raw_json_token();
    // The raw token can run on over the blanks before the next token: 17 followed by a space and a
    // comma arrives with that space, which is cut here.
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\r' ||
                              token.back() == '\n')) {
        token.remove_suffix(1);
    }
    if (type == ondemand::json_type::string) {
        // The token is the string's text as written; its parse validates the escapes.
        std::string_view unused;
        if (error_code e = value.get_string().get(unused)) {
            return refusal->syntax(e);
        }
    }
    *id = token;
    return true;
}

}  // namespace

GeoJsonReader::GeoJsonReader() : work(new Work) {}
// Defined where Work is complete, because unique_ptr needs the full type to delete it.
GeoJsonReader::~GeoJsonReader() = default;

namespace {

// The document's root object, with the parser's padding after a copy of the text.
bool rootObject(GeoJsonReader::Work* work, std::string_view text, ondemand::document* document,
                ondemand::object* object, Refusal* refusal) {
    work->padded.assign(text);
    // The added bytes are zeros, which nestingDepth relies on to stop. The parser is given
    // text.size() as the length, so it does not take the padding for content.
    work->padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    if (error_code e = work->parser.iterate(work->padded.data(), text.size(), work->padded.size())
                           .get(*document)) {
        return refusal->syntax(e);
    }
    if (error_code e = document->get_object().get(*object)) {
        return e == simdjson::INCORRECT_TYPE ? refusal->structure("the text is not an object")
                                             : refusal->syntax(e);
    }
    return true;
}

// The parser has a location left only while text follows what it read.
bool atDocumentEnd(ondemand::document* document, Refusal* refusal) {
    const char* unused;
    // If text is left, syntax records the reason and supplies the false. Call this after the root
    // object has been walked to its end, or its own remaining members would count as trailing
    // text.
    return document->current_location().get(unused) == simdjson::OUT_OF_BOUNDS ||
           refusal->syntax(simdjson::TRAILING_CONTENT);
}

// The id of a line that is not JSON, where the line starts as an answer can name it:
// {"id": then a number or a string without escapes; "null" otherwise.
std::string idOfText(std::string_view line) {
    // Works on the raw line: {"id": 17, "a" is cut step by step to "id": 17, then to : 17, then to
    // 17, and the number is returned as text.
    line = skipBlanks(line);
    if (line.empty() || line[0] != '{') {
        return "null";
    }
    line = skipBlanks(line.substr(1));
    if (line.substr(0, 4) != "\"id\"") {
        return "null";
    }
    line = skipBlanks(line.substr(4));
    if (line.empty() || line[0] != ':') {
        return "null";
    }
    line = skipBlanks(line.substr(1));
    size_t end = 0;
    if (!line.empty() && line[0] == '"') {
        // Stops at the first quote or backslash; a backslash, or no closing quote at all, gives
        // "null".
        end = line.find_first_of("\"\\", 1);
        return end != std::string_view::npos && line[end] == '"'
                   ? std::string(line.substr(0, end + 1))
                   : "null";
    }
    while (end < line.size() &&
           ((line[end] >= '0' && line[end] <= '9') || line[end] == '-' || line[end] == '.' ||
            line[end] == 'e' || line[end] == 'E' || line[end] == '+')) {
        ++end;
    }
    double unused;
    // The loop takes number characters in any arrangement, so parseCoordinate must accept the
    // piece before it serves as an id.
    return end > 0 && parseCoordinate(line.substr(0, end), &unused)
               ? std::string(line.substr(0, end))
               : "null";
}

}  // namespace

// Features are read when met, perhaps before the collection's type is known, so a fault inside
// them is reported ahead of a wrong type.
bool GeoJsonReader::readPair(std::string_view text, ShapePair* pair, std::string* problem) {
    Refusal refusal(problem);
    ondemand::document document;
    ondemand::object object;
    if (!rootObject(work.get(), text, &document, &object, &refusal)) {
        return false;
    }
    std::string type;
    bool haveFeatures = false;
    for (auto field : object) {
        std::string_view key;
        ondemand::value value;
        if (error_code e = field.unescaped_key().get(key)) {
            return refusal.syntax(e);
        }
        if (error_code e = field.value().get(value)) {
            return refusal.syntax(e);
        }
        if (key == "type") {
            std::string_view read;
            if (error_code e = value.get_string().get(read)) {
                return refusal.syntax(e);
            }
            type = read;
        } else if (key == "features") {
            haveFeatures = true;
            if (!readFeatures(value, pair, &refusal)) {
                return false;
            }
        }
    }
    if (type != "FeatureCollection") {
        return refusal.structure(
            type.empty() ? std::string("an object without \"type\"")
                         : "a pair is a FeatureCollection of two features, not a " + type);
    }
    if (!haveFeatures) {
        return refusal.structure("a FeatureCollection without \"features\"");
    }
    return atDocumentEnd(&document, &refusal);
}

bool GeoJsonReader::readShape(std::string_view text, Shape* shape, std::string* problem) {
    Refusal refusal(problem);
    ondemand::document document;
    ondemand::object object;
    if (!rootObject(work.get(), text, &document, &object, &refusal)) {
        return false;
    }
    Members members;
    // Members are gathered, then checked, then the end of the text is tested. By that last test
    // *shape is already assigned, so callers must go by the return value.
    return readMembers(object, &members, &refusal, true) &&
           shapeOfMembers(&members, shape, &refusal, true) && atDocumentEnd(&document, &refusal);
}

// Reads one line of a stream, its members in any order. A refusal inside the loop breaks out
// instead of returning, so that the id can still be looked for and the answer can name its line.
bool GeoJsonReader::readStreamLine(std::string_view line, std::string* id, ShapePair* pair,
                                   std::string* problem) {
    Refusal refusal(problem);
    *id = "null";
    ondemand::document document;
    ondemand::object object;
    if (!rootObject(work.get(), line, &document, &object, &refusal)) {
        *id = idOfText(line);
        return false;
    }
    bool have[2] = {false, false};
    bool read = true;
    for (auto field : object) {
        std::string_view key;
        ondemand::value value;
        if (error_code e = field.unescaped_key().get(key)) {
            read = refusal.syntax(e);
            break;
        }
        if (error_code e = field.value().get(value)) {
            read = refusal.syntax(e);
            break;
        }
        if (key == "id") {
            read = readId(value, id, &refusal);
        } else if (key == "a" || key == "b") {
            have[key == "b"] = true;
            read = readGeometryObject(value, key == "a" ? &pair->a : &pair->b, &refusal, true);
        }
        if (!read) {
            break;
        }
    }
    if (!read && *id == "null") {
        // The id may stand after the member that was refused: look for it alone, and in a
        // line that is no JSON at all, as the text that follows "id":.
        std::string unused;
        // Reasons met during this search go to a discarded string, so *problem keeps the one that
        // refused the line.
        Refusal quiet(&unused);
        ondemand::value value;
        // The first walk stopped partway, so the line is parsed again from its start, replacing
        // document and object.
        if (rootObject(work.get(), line, &document, &object, &quiet) &&
            !object.find_field_unordered("id").get(value)) {
            // The result can be ignored: readId assigns *id on success alone, so an unusable id
            // stays "null".
            readId(value, id, &quiet);
        } else {
            *id = idOfText(line);
        }
    }
    if (!read) {
        return false;
    }
    if (!have[0] || !have[1]) {
        return refusal.structure(!have[0] ? "a line without \"a\"" : "a line without \"b\"");
    }
    return atDocumentEnd(&document, &refusal);
}
