#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The one decoder of scripts, typed text and the batch tool's JSON and SVG: well-formed
// sequences of one to four bytes give their code point; anything else takes one byte and
// is refused, so that nothing malformed passes for another character.
TEST(Utf8, DecodesWellFormedSequencesAndRefusesTheRestByteByByte) {
    const struct {
        const char* name;
        const char* bytes;
        int32_t codePoint;
        int length;
    } cases[] = {
        {"ASCII", "A", 'A', 1},
        {"two bytes", "\xc3\xa9", 0xE9, 2},
        {"three bytes", "\xe2\x94\x80", 0x2500, 3},
        {"four bytes", "\xf0\x9f\x98\x80", 0x1F600, 4},
        {"the last code point", "\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
        {"lone continuation byte", "\x80", INVALID_UTF8, 1},
        {"overlong slash", "\xc0\xaf", INVALID_UTF8, 1},
        {"overlong three bytes", "\xe0\x80\xaf", INVALID_UTF8, 1},
        {"surrogate", "\xed\xa0\x80", INVALID_UTF8, 1},
        {"above U+10FFFF", "\xf4\x90\x80\x80", INVALID_UTF8, 1},
        {"lead byte beyond F4", "\xf8\x88\x80\x80", INVALID_UTF8, 1},
        {"cut short by the terminator", "\xe2\x94", INVALID_UTF8, 1},
        {"cut short by another lead byte", "\xc3\xc3\xa9", INVALID_UTF8, 1},
    };
    for (const auto& c : cases) {
        int32_t codePoint = 0;
        EXPECT_EQ(decodeUtf8(c.bytes, &codePoint), c.length) << c.name;
        EXPECT_EQ(codePoint, c.codePoint) << c.name;

        size_t at = 0;
        EXPECT_EQ(decodeUtf8(std::string(c.bytes), &at), c.codePoint < 0 ? -1 : c.codePoint)
            << c.name;
        EXPECT_EQ(at, c.codePoint < 0 ? 0u : static_cast<size_t>(c.length)) << c.name;
    }
}

TEST(Utf8, EncodingAndDecodingAgreeOnTheBasicPlane) {
    for (char32_t codePoint : {U'a', U'\u00e9', U'\u2591', U'\uffff'}) {
        std::string text;
        appendUtf8(codePoint, &text);
        size_t at = 0;
        EXPECT_EQ(decodeUtf8(text, &at), static_cast<long>(codePoint));
        EXPECT_EQ(at, text.size());
    }
}

}  // namespace
