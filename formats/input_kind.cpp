/*
 * Classifies a text by its first character that is not a blank, and supplies the blank skipping
 * that the GeoJSON reader shares. Nothing beyond that character is examined, so the answer does
 * not say that the rest is well formed.
 */
#include "formats/input_kind.h"

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view skipBlanks(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && isBlank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

InputKind detectInputKind(std::string_view text) {
    // A byte order mark, as some editors write at the start of a JSON file, says nothing.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // substr stops at the end of the text, so one shorter than the mark compares unequal and stays
    // whole.
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    text = skipBlanks(text);
    if (text.empty()) {
        return InputKind::Empty;
    }
    const char first = text[0];
    if (first == '{') {
        return InputKind::GeoJson;
    }
    if (isLetter(first)) {
        return InputKind::Wkt;
    }
    if ((first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.') {
        return InputKind::PairFile;
    }
    return InputKind::Unknown;
}
