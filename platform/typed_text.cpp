/*
 * Turns typed UTF-8 into key codes, decoding one character at a time.
 */
#include "platform/typed_text.h"

#include "platform/cp437.h"
#include "platform/input.h"
#include "platform/utf8.h"

int typedKeyCode(char32_t codePoint) {
    return codePoint < 0x80 ? static_cast<int>(codePoint) : cp437FromUnicode(codePoint);
}

bool queueTypedText(const std::string& text) {
    bool queued = false;
    for (size_t i = 0; i < text.size();) {
        const long codePoint = decodeUtf8(text, &i);
        // A failed decode leaves i unchanged, so going on would loop forever.
        if (codePoint < 0) {
            return queued;
        }
        const int code = typedKeyCode(static_cast<char32_t>(codePoint));
        if (code > 0) {
            // queueKey stands first so that an earlier success cannot skip it.
            queued = queueKey(code) || queued;
        }
    }
    return queued;
}

bool isOneCharacter(const std::string& text) {
    size_t i = 0;
    // After one decode, a second character leaves i short of the size.
    return !text.empty() && decodeUtf8(text, &i) >= 0 && i == text.size();
}
