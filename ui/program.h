#pragma once

// The interactive program on whatever host back-end is installed: sets up the screen,
// runs the menu loop until Esc or until the host closes, and returns the exit status.

#include "ui/menu.h"

int runProgram();

// Every module of the program as at its start: the workspace, the engine, the file layer,
// the front end and the platform, with no host installed. The programs call it before installing
// their host, the tests before each test.
void resetProgram();

// The command of each menu item, in item order (operationCommand serves items 3 to 6).
using MenuCommand = void (*)();
extern const MenuCommand itemCommands[ITEM_COUNT];

// Called each time the menu loop is about to read a key: the menu is drawn and no command
// is running, so whatever a command must leave behind can be looked at. None by default.
using MenuIdleObserver = void (*)();
void setMenuIdleObserver(MenuIdleObserver observer);
