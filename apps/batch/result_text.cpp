/*
 * Builds each format by appending to one string. The listing and the JSON walk the answer's loops
 * in their order, while GeoJSON and WKT are written from its islands. The listing's content is
 * prepared once for both its text and its file form, and the shared listing writer does the rest.
 */
#include "apps/batch/result_text.h"

#include "files/result_listing.h"
#include "formats/number_text.h"
#include "formats/shape_writers.h"

namespace {

// Holds the components next to the content made from them, so that both last until the writer
// returns. The content is set after the loop, when the components are complete.
struct ListingOfAnswer {
    std::vector<ListedComponent> components;
    ListingContent content;

    ListingOfAnswer(const PairAnswer& answer, const AnswerNames& names) {
        for (const AnswerLoop& loop : answer.loops) {
            components.push_back({loop.hole, loop.vertices});
        }
        content = {names.heading, names.operation->listingName, components};
    }
};

// The listing writer's callback: context is the string that listingText put last in its
// ListingOutput, and each piece is added to its end.
void appendToString(const char* text, void* context) {
    *static_cast<std::string*>(context) += text;
}

// Adds the two members without braces, since JSON sets them in the top object and GeoJSON inside
// "properties".
void appendNames(std::string* text, const AnswerNames& names) {
    *text += "\"operation\": ";
    appendJsonString(text, names.operation->word);
    *text += ", \"input\": ";
    appendJsonString(text, names.input);
}

}  // namespace

std::string listingText(const PairAnswer& answer, const AnswerNames& names) {
    const ListingOfAnswer listing(answer, names);
    std::string text;
    const ListingOutput output = {appendToString, nullptr, &text};
    writeListingOf(DISK_LISTING, listing.content, &output);
    return text;
}

bool writeListingFileOf(const char* file, const PairAnswer& answer, const AnswerNames& names) {
    const ListingOfAnswer listing(answer, names);
    return writeListingFile(file, listing.content) == 1;
}

std::string jsonText(const PairAnswer& answer, const AnswerNames& names) {
    std::string text = "{";
    appendNames(&text, names);
    text += ", \"components\": [";
    for (size_t k = 0; k < answer.loops.size(); ++k) {
        const AnswerLoop& loop = answer.loops[k];
        // The separator goes before each item except the first, so an answer without loops gives
        // "components": [].
        text += k == 0 ? "{\"hole\": " : ", {\"hole\": ";
        text += loop.hole ? "true" : "false";
        text += ", \"vertices\": [";
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            text += i == 0 ? "[" : ", [";
            appendNumber(&text, loop.vertices[i].x);
            text += ", ";
            appendNumber(&text, loop.vertices[i].y);
            text += ']';
        }
        text += "]}";
    }
    return text + "]}\n";
}

std::string geoJsonFeatureText(const PairAnswer& answer, const AnswerNames& names) {
    std::string text = "{\"type\": \"Feature\", \"properties\": {";
    appendNames(&text, names);
    text += "}, \"geometry\": ";
    appendGeoJsonMultiPolygon(&text, answer.islands);
    return text + "}\n";
}

std::string wktText(const PairAnswer& answer) {
    std::string text;
    appendWktMultiPolygon(&text, answer.islands);
    return text + "\n";
}
