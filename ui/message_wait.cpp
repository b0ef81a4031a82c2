#include "ui/message_wait.h"

#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {
constexpr int noticeColour = 15;
}

void showMessageAndWait(const char* text) {
    showMessage(messageX, messageY, noticeColour, text);
    readKey();
    clearMessage(messageX, messageY);
}
