// Key input: getch, kbhit and the line reader, over the key queue the host fills.

#include "platform/console.h"
#include "platform/console_screen.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/key_codes.h"

namespace {

// A key already queued is asked for too, without waiting: the host learns that the keys are
// being read (see HostRequest).
int readKeyCode(HostRequest request) {
    do {
        hostWait(request);
    } while (!keyQueued());
    return takeKey();
}

// Where the index-th character of a line that began at (column, row) stands now, after the
// screen has scrolled since; false when it has scrolled off the top.
bool placeOfCharacter(int startColumn, int startRow, unsigned startScrolls, int index, int* column,
                      int* row) {
    const long cell = static_cast<long>(startRow) * TEXT_COLUMNS + startColumn + index -
                      static_cast<long>(textScreen.scrolls - startScrolls) * TEXT_COLUMNS;
    if (cell < 0) {
        return false;
    }
    *column = static_cast<int>(cell % TEXT_COLUMNS);
    *row = static_cast<int>(cell / TEXT_COLUMNS);
    return true;
}

}  // namespace

int getch() {
    return readKeyCode(REQUEST_KEY);
}

int kbhit() {
    hostWait(REQUEST_KEY_POLL);
    return keyQueued() ? 1 : 0;
}

// Characters are echoed as typed; keys beyond the room in buffer are ignored, so a long
// line never overruns it. Extended keys are ignored. The end of input (Ctrl+D or Ctrl+Z in
// the window, the end of a script) makes the line read as empty.
void consoleReadLine(char* buffer, int size) {
    if (size <= 0) {
        return;
    }
    const int startColumn = textScreen.column;
    const int startRow = textScreen.row;
    const unsigned startScrolls = textScreen.scrolls;
    int length = 0;
    for (;;) {
        const int code = readKeyCode(REQUEST_LINE_KEY);
        if (code == 0) {
            readKeyCode(REQUEST_LINE_KEY);
        } else if (code == KEY_CODE_ENTER) {
            break;
        } else if (code == KEY_CODE_END_OF_INPUT || code == KEY_CODE_CTRL_Z) {
            length = 0;
            break;
        } else if (code == KEY_CODE_BACKSPACE) {
            if (length == 0) {
                continue;
            }
            --length;
            int column = 0;
            int row = 0;
            if (placeOfCharacter(startColumn, startRow, startScrolls, length, &column, &row)) {
                textScreen.cells[row][column] = TextCell{};
                gotoxy(column + 1, row + 1);
            }
        } else if ((code >= ' ' || code == KEY_CODE_ESC) && length < size - 1) {
            buffer[length++] = static_cast<char>(code);
            putConsoleCharacter(static_cast<unsigned char>(code), TEXT_DEFAULT_COLOUR);
        }
    }
    buffer[length] = '\0';
    putConsoleCharacter('\n', TEXT_DEFAULT_COLOUR);
}
