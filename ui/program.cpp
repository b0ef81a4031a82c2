#include "ui/program.h"

#include "platform/graphics.h"
#include "platform/host.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/keyboard_command.h"
#include "ui/commands/listing_commands.h"
#include "ui/commands/operation_command.h"
#include "ui/commands/screen_command.h"
#include "ui/commands/views.h"
#include "ui/diagnostics.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/window_scene.h"

const MenuCommand itemCommands[ITEM_COUNT] = {
    screenCommand,     keyboardCommand,       fileCommand,       operationCommand,
    operationCommand,  operationCommand,      operationCommand,  viewPolysCommand,
    writePolysCommand, graphicsScreenCommand, textScreenCommand, diskFileCommand,
};

namespace {

MenuIdleObserver menuIdleObserver = nullptr;

int16_t readMenuKey() {
    announceScene(SCENE_MENU);
    if (menuIdleObserver != nullptr) {
        menuIdleObserver();
    }
    return readKey();
}

// Draws the menu with the highlight, then reads keys and runs the items' commands until Esc.
void runMenu() {
    drawMenu();
    highlightItem(selectedItem);
    for (int16_t key = readMenuKey(); key != KEY_ESC; key = readMenuKey()) {
        const int16_t item = applyMenuKey(key);
        if (item >= 0) {
            itemCommands[item]();
        }
    }
}

}  // namespace

void setMenuIdleObserver(MenuIdleObserver observer) {
    menuIdleObserver = observer;
}

int runProgram() {
    // The host ends the run by throwing HostClosed from whatever input call is waiting
    // when its window closes or its script runs out; that is a normal end, not a failure.
    showFileNotes();
    try {
        if (!setupGraphics()) {
            return 1;
        }
        runMenu();
        restorecrtmode();
        return 0;
    } catch (const HostClosed&) {
        return 0;
    }
}
