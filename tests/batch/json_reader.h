/*
 * Parses a JSON text into a tree of values by recursive descent, so that tests can compare what
 * the tool printed. The parser looks at the next byte to choose a routine for the value, and
 * arrays and objects call back into that choice for their contents. All routines share one
 * position in the text, which moves forward only. The first failure records its reason and offset,
 * and false then passes up through every caller. A reader serves for one read, because neither the
 * position nor the error is reset.
 */
#pragma once

// A strict reader of JSON text for checking the tool's output: any departure from the
// grammar (RFC 8259), including text that is not UTF-8, is an error. Numbers are
// converted with strtod from their own text.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// kind tells which of the other fields counts; those that do not belong to it keep their defaults.
struct JsonValue {
    enum Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Null;
    bool boolean = false;
    double number = 0;
    std::string text;                                        // String, as UTF-8
    std::vector<JsonValue> items;                            // Array
    std::vector<std::pair<std::string, JsonValue>> members;  // Object, in their order

    // The member of that name, or nullptr.
    const JsonValue* member(const std::string& name) const {
        // Members are kept as read, repeated names included, and the first match wins. A value
        // that is not an object has no members and gives nullptr.
        for (const auto& m : members) {
            if (m.first == name) {
                return &m.second;
            }
        }
        return nullptr;
    }
};

class JsonReader {
  public:
    explicit JsonReader(const std::string& text) : text_(text) {}

    // The whole text as one value, blanks around it allowed.
    bool read(JsonValue* value) {
        skipBlanks();
        if (!readValue(value, 0)) {
            return false;
        }
        skipBlanks();
        // Text such as "1 2" fails here, at offset 2, although the first value was read. On
        // failure the caller's value may already hold part of the content.
        return at_ == text_.size() || fail("text after the value");
    }
    const std::string& error() const { return error_; }

  private:
    // Returns false so that callers can fail in one statement. The first message stays: an outer
    // routine may report its own failure afterwards without hiding the more exact cause.
    bool fail(const std::string& what) {
        if (error_.empty()) {
            error_ = what + " at offset " + std::to_string(at_);
        }
        return false;
    }
    // Gives -1 at the end of the text. Going through unsigned char keeps bytes from 0x80 up
    // positive, so 0xFF is not mistaken for the end.
    int peek() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1; }
    bool take(char c) {
        if (peek() == static_cast<unsigned char>(c)) {
            ++at_;
            return true;
        }
        return false;
    }
    void skipBlanks() {
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r') {
            ++at_;
        }
    }
    bool takeWord(const char* word) {
        std::string w = word;
        // Looks no further than the word itself: of "truex" it takes "true" and leaves the x for
        // the caller to refuse.
        if (text_.compare(at_, w.size(), w) != 0) {
            return fail("unknown word");
        }
        at_ += w.size();
        return true;
    }
    bool readValue(JsonValue* value, int depth) {
        // The outermost value has depth 0, so 65 arrays inside one another still pass and a value
        // within the innermost is refused. This bounds the recursion.
        if (depth > 64) {
            return fail("nesting too deep");
        }
        int c = peek();
        if (c == '{') {
            return readObject(value, depth);
        }
        if (c == '[') {
            return readArray(value, depth);
        }
        if (c == '"') {
            value->kind = JsonValue::String;
            return readString(&value->text);
        }
        if (c == 't' || c == 'f') {
            value->kind = JsonValue::Boolean;
            value->boolean = c == 't';
            return takeWord(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            value->kind = JsonValue::Null;
            return takeWord("null");
        }
        // Whatever else comes, the end of the text included, is tried as a number and fails there
        // with "value expected".
        return readNumber(value);
    }
    bool readObject(JsonValue* value, int depth) {
        value->kind = JsonValue::Object;
        ++at_;
        skipBlanks();
        if (take('}')) {
            return true;
        }
        for (;;) {
            std::string name;
            skipBlanks();
            // The quote is checked first because readString skips its first byte unseen. A comma
            // before the closing brace, as in {"a":1,}, also fails here.
            if (peek() != '"' || !readString(&name)) {
                return fail("member name expected");
            }
            skipBlanks();
            if (!take(':')) {
                return fail("':' expected");
            }
            skipBlanks();
            JsonValue member;
            if (!readValue(&member, depth + 1)) {
                return false;
            }
            value->members.emplace_back(name, member);
            skipBlanks();
            if (take('}')) {
                return true;
            }
            if (!take(',')) {
                return fail("',' or '}' expected");
            }
        }
    }
    bool readArray(JsonValue* value, int depth) {
        value->kind = JsonValue::Array;
        ++at_;
        skipBlanks();
        // An empty array is recognised only here. After a comma the loop demands a value, so [1,]
        // is refused.
        if (take(']')) {
            return true;
        }
        for (;;) {
            skipBlanks();
            JsonValue item;
            if (!readValue(&item, depth + 1)) {
                return false;
            }
            value->items.push_back(item);
            skipBlanks();
            if (take(']')) {
                return true;
            }
            if (!take(',')) {
                return fail("',' or ']' expected");
            }
        }
    }
    bool digits() {
        size_t start = at_;
        while (peek() >= '0' && peek() <= '9') {
            ++at_;
        }
        return at_ > start;
    }
    bool readNumber(JsonValue* value) {
        size_t start = at_;
        take('-');
        // A leading zero stands alone: of "012" only the 0 is taken, and the caller then fails on
        // the 1. The order matters, as digits() would take all three.
        if (!take('0') && !digits()) {
            return fail("value expected");
        }
        if (take('.') && !digits()) {
            return fail("digits after '.' expected");
        }
        if (take('e') || take('E')) {
            if (!take('+')) {
                take('-');
            }
            if (!digits()) {
                return fail("exponent digits expected");
            }
        }
        value->kind = JsonValue::Number;
        // The text was checked above, so strtod sees nothing but JSON's number form. It gives
        // infinity for a number too large, such as 1e999, and that is not an error here.
        value->number = strtod(text_.substr(start, at_ - start).c_str(), nullptr);
        return true;
    }
    static void appendUtf8(unsigned codePoint, std::string* out) {
        if (codePoint < 0x80) {
            *out += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            *out += static_cast<char>(0xC0 | (codePoint >> 6));
            *out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            *out += static_cast<char>(0xE0 | (codePoint >> 12));
            *out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            *out += static_cast<char>(0xF0 | (codePoint >> 18));
            *out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            *out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    bool readHex4(unsigned* value) {
        if (at_ + 4 > text_.size()) {
            return fail("four hex digits expected");
        }
        const std::string hex = text_.substr(at_, 4);
        char* end;
        *value = static_cast<unsigned>(strtoul(hex.c_str(), &end, 16));
        // strtoul stops at the first character that is no hex digit, so for "12g4" end falls short
        // of the fourth character.
        if (end != hex.c_str() + 4 || hex.find_first_of("+- x") != std::string::npos) {
            return fail("four hex digits expected");
        }
        at_ += 4;
        return true;
    }
    bool readEscape(std::string* out) {
        // The two strings run in parallel: n stands at index 5 of the first, and index 5 of the
        // second is the newline.
        const std::string simple = "\"\\/bfnrt";
        const std::string meaning = "\"\\/\b\f\n\r\t";
        int c = peek();
        ++at_;
        size_t k = c < 0 ? std::string::npos : simple.find(static_cast<char>(c));
        if (k != std::string::npos) {
            *out += meaning[k];
            return true;
        }
        unsigned codePoint;
        if (c != 'u' || !readHex4(&codePoint)) {
            return fail("bad escape");
        }
        // A code point above 0xFFFF is written as two escapes, a high surrogate and then a low
        // one; either without the other is refused.
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            unsigned low;
            if (!take('\\') || !take('u') || !readHex4(&low) || low < 0xDC00 || low > 0xDFFF) {
                return fail("lone surrogate");
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return fail("lone surrogate");
        }
        appendUtf8(codePoint, out);
        return true;
    }
    // One well-formed UTF-8 sequence copied to out.
    bool readUtf8(std::string* out) {
        int lead = peek();
        // Length of the sequence by its first byte. 0 marks a byte that cannot begin one:
        // continuation bytes, 0xC0 and 0xC1, which could only start overlong forms, and 0xF5
        // upwards, which would exceed 0x10FFFF.
        int length = lead < 0x80   ? 1
                     : lead < 0xC2 ? 0
                     : lead < 0xE0 ? 2
                     : lead < 0xF0 ? 3
                     : lead < 0xF5 ? 4
                                   : 0;
        if (length == 0 || at_ + length > text_.size()) {
            return fail("not UTF-8");
        }
        // Strips the length bits from the first byte. For C3 A9 it leaves 3, and the loop makes (3
        // << 6) | 0x29 = 0xE9. The value serves the checks below; what goes to out is the bytes of
        // the text.
        unsigned codePoint = lead & (0xFF >> (length + 1));
        for (int i = 1; i < length; ++i) {
            unsigned char next = static_cast<unsigned char>(text_[at_ + i]);
            if ((next & 0xC0) != 0x80) {
                return fail("not UTF-8");
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length. E0 80 80 decodes to
        // 0, below 0x800, and is refused as overlong.
        const unsigned smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return fail("not UTF-8");
        }
        out->append(text_, at_, length);
        at_ += length;
        return true;
    }
    bool readString(std::string* out) {
        // Steps over the opening quote, which the caller has already seen. Characters are appended
        // to out, so it should come in empty.
        ++at_;
        for (;;) {
            int c = peek();
            if (c < 0) {
                return fail("unterminated string");
            }
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) {
                return fail("control character in a string");
            }
            if (c == '\\') {
                ++at_;
                if (!readEscape(out)) {
                    return false;
                }
            } else if (!readUtf8(out)) {
                return false;
            }
        }
    }

    std::string text_;
    // Offset in bytes of the next character to read; error messages quote it.
    size_t at_ = 0;
    std::string error_;
};
