/*
 * Lists the result on the text screen or saves it to a file, once requireResult has agreed. For
 * the screen, two callbacks go to writeListing: one prints text, the other pauses when too few
 * rows are left.
 */
#include "ui/commands/listing_commands.h"

#include "files/result_listing.h"
#include "geometry/workspace.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/refusals.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_wait.h"
#include "ui/window_scene.h"

namespace {

constexpr int MORE_COLUMN = 70;
constexpr int LAST_FREE_ROW = 23;  // a vertex pair goes no lower without a pause

void writeToConsole(const char* text, void*) {
    consoleWrite(text);
}

void pageBeforePair(void*) {
    // A cursor on row 23 may go on; on row 24 the pause comes first.
    if (wherey() > LAST_FREE_ROW) {
        pauseForMore();
    }
}

}  // namespace

void pauseForMore() {
    int row = wherey();
    // The last row has none below it, so the prompt then starts at the cursor.
    if (row < TEXT_ROWS) {
        gotoxy(MORE_COLUMN, row + 1);
    }
    cputs("More...");
    readKey();
    clrscr();
}

void listResultsOnScreen() {
    ListingOutput output = {writeToConsole, pageBeforePair, nullptr};
    writeListing(SCREEN_LISTING, &output);
    readKey();
}

void textScreenCommand() {
    if (!requireResult()) {
        return;
    }
    restorecrtmode();
    announceScene(SCENE_TEXT_SCREEN);
    listResultsOnScreen();
    returnFromTextScreen();
}

void diskFileCommand() {
    if (!requireResult()) {
        return;
    }
    readFileName();
    if (writeResultListing(fileNameInput) == 0) {
        showMessageAndWait("Save failed. Press any key to continue.");
    }
    // The highlight moves whether or not the save worked.
    moveHighlight(ITEM_INTERSECTION);
}
