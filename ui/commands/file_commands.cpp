/*
 * Prompts for a file name and loads or saves the polygon pair under it. The name stays in the
 * shared fileNameInput, and the outcome goes into the workspace globals and the menu highlight.
 */
#include "ui/commands/file_commands.h"

#include <cstring>

#include "files/polygon_file.h"
#include "geometry/workspace.h"
#include "ui/colours.h"
#include "ui/commands/refusals.h"
#include "ui/commands/views.h"
#include "ui/menu.h"
#include "ui/message_wait.h"
#include "ui/screen.h"

char fileNameInput[FILE_NAME_INPUT_SIZE];

void resetFileNameInput() {
    memset(fileNameInput, 0, sizeof fileNameInput);
}

void readFileName() {
    // showMessage returns the column after the prompt, where the input field begins.
    int fieldX = showMessage(messageX, messageY, PROMPT_COLOUR, "Enter filename: ");
    promptInput(fieldX, messageY, fileNameInput);
    clearMessage(messageX, messageY);
}

// A failed load leaves the old pair in place but unusable, so that no operation runs on
// a pair the user believes replaced.
void fileCommand() {
    readFileName();
    if (fileNameInput[0] == '\0') {
        return;
    }
    int loaded = loadPolygonFile(fileNameInput);
    // Set before the error checks, so both failure paths below leave the pair marked as not
    // loaded.
    polygonsLoaded = loaded == LOAD_DONE ? 1 : 0;
    if (loaded == LOAD_NOT_FOUND) {
        showMessageAndWait("File not found - Press any key to continue");
        return;
    }
    if (loaded == LOAD_INVALID) {
        showMessageAndWait("Invalid polygon file - Press any key to continue");
        return;
    }
    // The old result was computed from the replaced pair.
    resultCount = 0;
    viewPolysCommand();
    moveHighlight(ITEM_INTERSECTION);
}

void writePolysCommand() {
    if (!requirePolygons()) {
        return;
    }
    readFileName();
    if (savePolygonFile(fileNameInput) == 0) {
        showMessageAndWait("Write failed - bad filename?  Press any key to continue");
    }
    // Reached after a failed save as well as a good one.
    moveHighlight(ITEM_SCREEN);
}
