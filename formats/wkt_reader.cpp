/*
 * Reads WKT by recursive descent in one pass: a geometry reads its polygons, a polygon its rings,
 * a ring its numbers, each taking its text off the front of what is left. The first failure
 * records a message with its place and returns false, and every caller passes that false straight
 * up, so the message stays the one for the first fault. A pair is read by one reader used twice,
 * which keeps the character count running across both geometries.
 */
#include "formats/wkt_reader.h"

#include <strings.h>

#include "formats/input_kind.h"
#include "formats/pair_file_text.h"

namespace {

// Reads geometries from text, keeping the place reached for its messages.
class WktReader {
  public:
    // Only a view is kept, so the text has to outlive the reader.
    explicit WktReader(std::string_view text) : text_(text) {}

    // On failure the shape keeps whatever was read before the fault, so only the return value says
    // whether it can be used.
    bool readGeometry(Shape* shape) {
        shape->clear();
        const std::string_view word = readWord();
        // strncasecmp looks at word.size() characters only, so "MULTI" and even an empty word
        // compare equal here. The length test is what turns them away.
        const bool multi =
            strncasecmp(word.data(), "MULTIPOLYGON", word.size()) == 0 && word.size() == 12;
        if (!multi && !(word.size() == 7 && strncasecmp(word.data(), "POLYGON", 7) == 0)) {
            return fail(word.empty()
                            ? "POLYGON or MULTIPOLYGON expected"
                            : "only POLYGON and MULTIPOLYGON are read, not " + std::string(word));
        }
        if (peekWordIsEmpty()) {
            readWord();
            return true;
        }
        // A POLYGON becomes a shape of one part and has one level of parentheses less than a
        // MULTIPOLYGON.
        if (!multi) {
            shape->emplace_back();
            return readPolygon(&shape->back());
        }
        if (!take('(')) {
            return false;
        }
        do {
            shape->emplace_back();
            if (!readPolygon(&shape->back())) {
                return false;
            }
        } while (takeIf(','));
        return take(')');
    }

    bool atEnd() {
        skip();
        return text_.empty();
    }

    bool expectEnd(const char* what) { return atEnd() || fail(what); }

    const std::string& problem() const { return problem_; }

  private:
    bool readPolygon(ShapePart* part) {
        if (!take('(') || !readRing(&part->outer)) {
            return false;
        }
        while (takeIf(',')) {
            part->holes.emplace_back();
            if (!readRing(&part->holes.back())) {
                return false;
            }
        }
        return take(')');
    }

    bool readRing(RingPoints* ring) {
        if (!take('(')) {
            return false;
        }
        do {
            Point point;
            if (!readNumber(&point.x) || !readNumber(&point.y)) {
                return false;
            }
            // A third number in a position is caught after this: neither a comma nor the closing
            // parenthesis matches it. "POLYGON ((0 0 5" fails with ')' expected at character 15.
            ring->push_back(point);
        } while (takeIf(','));
        return take(')');
    }

    bool readNumber(double* value) {
        skip();
        // The number runs to the next blank, comma or parenthesis and is parsed whole, so "2x" is
        // refused and not read as 2. Nothing is consumed until it parses, so the message points at
        // its first character.
        size_t end = 0;
        while (end < text_.size() && !isBlank(text_[end]) && text_[end] != ',' &&
               text_[end] != '(' && text_[end] != ')') {
            ++end;
        }
        if (!parseCoordinate(text_.substr(0, end), value)) {
            return fail(end == 0 ? "a number expected"
                                 : "not a finite number: " + std::string(text_.substr(0, end)));
        }
        consumed_ += end;
        text_.remove_prefix(end);
        return true;
    }

    std::string_view readWord() {
        skip();
        // Setting bit 0x20 folds capitals onto small letters. The word is empty when something
        // else, such as a parenthesis, comes first.
        size_t end = 0;
        // Letters and digits, so that a word that is not a keyword is named whole.
        while (end < text_.size() && (((text_[end] | 0x20) >= 'a' && (text_[end] | 0x20) <= 'z') ||
                                      (text_[end] >= '0' && text_[end] <= '9'))) {
            ++end;
        }
        const std::string_view word = text_.substr(0, end);
        consumed_ += end;
        text_.remove_prefix(end);
        return word;
    }

    bool peekWordIsEmpty() {
        skip();
        return text_.size() >= 5 && strncasecmp(text_.data(), "EMPTY", 5) == 0;
    }

    // Blanks are skipped even when c is not there, but a missing c is no failure. That lets the
    // loops use it to ask whether another item follows.
    bool takeIf(char c) {
        skip();
        if (!text_.empty() && text_[0] == c) {
            ++consumed_;
            text_.remove_prefix(1);
            return true;
        }
        return false;
    }

    bool take(char c) { return takeIf(c) || fail(std::string("'") + c + "' expected"); }

    void skip() {
        const std::string_view rest = skipBlanks(text_);
        consumed_ += text_.size() - rest.size();
        text_ = rest;
    }

    bool fail(const std::string& what) {
        // Characters are counted from 1, hence the one added to those consumed.
        problem_ = "not WKT: " + what + " at character " + std::to_string(consumed_ + 1);
        return false;
    }

    // The part still to be read. Whatever shortens it has to add the same length to consumed_, or
    // the places in messages drift.
    std::string_view text_;
    size_t consumed_ = 0;
    std::string problem_;
};

}  // namespace

bool readWktShape(std::string_view text, Shape* shape, std::string* problem) {
    WktReader reader(text);
    // The end is looked at only after a good read, so its message cannot replace an earlier one.
    // After success the problem is empty.
    const bool read = reader.readGeometry(shape) && reader.expectEnd("the text goes on");
    *problem = reader.problem();
    return read;
}

bool readWktPair(std::string_view text, ShapePair* pair, std::string* problem) {
    WktReader reader(text);
    bool read = reader.readGeometry(&pair->a);
    // Caught here to say that the second geometry is missing. Reading on would only report that a
    // keyword was expected.
    if (read && reader.atEnd()) {
        *problem = "one geometry where a pair needs two";
        return false;
    }
    read = read && reader.readGeometry(&pair->b) &&
           reader.expectEnd("the text goes on after two geometries");
    *problem = reader.problem();
    return read;
}
