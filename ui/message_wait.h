#pragma once

// The menu page's one-line notices: a text in white on the message line, one whole
// keystroke to acknowledge it, and the line cleared again.

void showMessageAndWait(const char* text);
