/*
 * Reads two rings of plain numbers into a pair of shapes. readPairFileText passes one view of the
 * text through both readRing calls, and each token taken shortens it, so B starts where A's last y
 * value ended. The first token that is not a number in full ends the reading with a message naming
 * the ring. *pair is written only after both rings have been read, so a failure leaves it as it
 * was.
 */
#include "formats/pair_file_text.h"

#include <charconv>
#include <cmath>

#include "formats/input_kind.h"

namespace {

// The next token of *text, which then starts after it.
std::string_view nextToken(std::string_view* text) {
    *text = skipBlanks(*text);
    size_t end = 0;
    while (end < text->size() && !isBlank((*text)[end])) {
        ++end;
    }
    std::string_view token = text->substr(0, end);
    text->remove_prefix(end);
    return token;
}

// The whole token must be digits after an optional plus: "+5" gives 5, while "-5", "3.5" and a
// value too large for size_t are refused.
bool parseCount(std::string_view token, size_t* count) {
    if (!token.empty() && token[0] == '+') {
        token.remove_prefix(1);
    }
    const char* end = token.data() + token.size();
    const std::from_chars_result read = std::from_chars(token.data(), end, *count);
    return !token.empty() && read.ec == std::errc() && read.ptr == end;
}

// One ring's count and coordinates; the count is checked against what the text can still
// hold, so that a huge count is refused before anything is reserved for it.
bool readRing(std::string_view* text, char name, RingPoints* ring, std::string* problem) {
    const std::string_view countToken = nextToken(text);
    size_t count = 0;
    if (!parseCount(countToken, &count)) {
        *problem = countToken.empty()
                       ? std::string("the file ends before ") + name + "'s count"
                       : std::string(1, name) + "'s vertex count is not a whole number";
        return false;
    }
    if (count > text->size()) {
        *problem = std::string(1, name) + "'s count is larger than the file";
        return false;
    }
    ring->assign(count, Point{0, 0});
    // The x values all come before the y values, so "3 0 1 0 0 0 1" gives (0 0), (1 0) and (0 1).
    for (int axis = 0; axis < 2; ++axis) {
        for (size_t i = 0; i < count; ++i) {
            const std::string_view token = nextToken(text);
            double value;
            if (!parseCoordinate(token, &value)) {
                *problem = token.empty()
                               ? std::string("the file ends within ") + name
                               : std::string(1, name) + "'s " + (axis == 0 ? "x" : "y") +
                                     " value " + std::to_string(i + 1) + " is not a finite number";
                return false;
            }
            (axis == 0 ? (*ring)[i].x : (*ring)[i].y) = value;
        }
    }
    return true;
}

}  // namespace

bool parseCoordinate(std::string_view token, double* value) {
    // from_chars takes no plus sign, and takes "inf" and "nan", which are no coordinates.
    if (!token.empty() && token[0] == '+') {
        token.remove_prefix(1);
        // Without this, "+-1" would lose its plus and be read as -1.
        if (token.empty() || token[0] == '-' || token[0] == '+') {
            return false;
        }
    }
    const char* end = token.data() + token.size();
    const std::from_chars_result read =
        std::from_chars(token.data(), end, *value, std::chars_format::general);
    // ptr must reach the end, or "1.5x" would pass as 1.5.
    return !token.empty() && read.ec == std::errc() && read.ptr == end && std::isfinite(*value);
}

bool readPairFileText(std::string_view text, ShapePair* pair, std::string* problem) {
    RingPoints rings[2];
    for (int p = 0; p < 2; ++p) {
        if (!readRing(&text, p == 0 ? 'A' : 'B', &rings[p], problem)) {
            return false;
        }
    }
    pair->a.clear();
    pair->b.clear();
    Shape* shapes[2] = {&pair->a, &pair->b};
    for (int p = 0; p < 2; ++p) {
        // A count of 0 leaves the shape without parts, rather than with an empty ring.
        if (!rings[p].empty()) {
            shapes[p]->push_back(ShapePart{std::move(rings[p]), {}});
        }
    }
    return true;
}
