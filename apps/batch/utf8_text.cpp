/*
 * Decodes one UTF-8 character per call; the returned length is at least 1, so a caller stepping by
 * it always advances.
 */
#include "apps/batch/utf8_text.h"

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

int decodeUtf8(const char* text, int32_t* codePoint) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    unsigned char lead = bytes[0];
    *codePoint = INVALID_UTF8;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    int length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
    if (length == 1 || lead > 0xF4) {
        return 1;
    }
    // Keeps the lead byte's value bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. C3 A9 gives 3,
    // then 3 * 64 + 41 = 233, U+00E9.
    int32_t value = lead & (0x7F >> length);
    // A terminator is no continuation byte, so the loop never reads past the string.
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i])) {
            return 1;
        }
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    // Indexed by length: C0 80 decodes to 0, below 0x80, and is refused as overlong.
    const int32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 1;
    }
    *codePoint = value;
    return length;
}
