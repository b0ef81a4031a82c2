#include "platform/typed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/support/fresh_start.h"

namespace {

std::vector<int> queuedKeys() {
    std::vector<int> keys;
    while (keyQueued()) {
        keys.push_back(takeKey());
    }
    return keys;
}

class TypedText : public FreshStart {};

struct TypedCase {
    const char* text;
    bool queued;
    std::vector<int> keys;
};

}  // namespace

// What a host hands over as typed text (a window's text event, the name of a page's key)
// arrives as code page 437 codes; what the screen cannot show is dropped.
TEST_F(TypedText, ArrivesAsTheScreensCharacters) {
    const TypedCase cases[] = {
        {"a", true, {'a'}},
        {"(0.1,0.2)", true, {'(', '0', '.', '1', ',', '0', '.', '2', ')'}},
        {"\xC3\xA9", true, {0x82}},                            // é
        {"\xE2\x82\xAC", false, {}},                           // € has no glyph
        {"\xC3\xA9\xE2\x82\xAC\xC3\xBC", true, {0x82, 0x81}},  // é € ü
        {"x\xC3", true, {'x'}},                                // cut short: the rest is not UTF-8
        {"", false, {}},
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(queueTypedText(c.text), c.queued) << c.text;
        EXPECT_EQ(queuedKeys(), c.keys) << c.text;
    }
}

TEST_F(TypedText, KeyNamesOfOneCharacterType) {
    EXPECT_TRUE(isOneCharacter("a"));
    EXPECT_TRUE(isOneCharacter("+"));
    EXPECT_TRUE(isOneCharacter("\xC3\xA9"));
    EXPECT_FALSE(isOneCharacter("Enter"));
    EXPECT_FALSE(isOneCharacter("F1"));
    EXPECT_FALSE(isOneCharacter(""));
    EXPECT_FALSE(isOneCharacter("\xC3"));
}
