#pragma once

// Text typed on a host's keyboard, in UTF-8, as keys of the screen's character set.

#include <string>

// The key that types a character: ASCII as itself, any other character by the code page
// 437 byte that shows it; 0 or less when the screen has none.
int typedKeyCode(char32_t codePoint);

// Queues each character as its code page 437 code; characters the screen cannot show are
// dropped, and so is the rest of text that is not UTF-8. False when nothing was queued.
bool queueTypedText(const std::string& text);

// True for text of exactly one character, such as the name of a key that types it.
bool isOneCharacter(const std::string& text);
