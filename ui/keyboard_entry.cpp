#include "ui/commands.h"

// Not built yet: does nothing.
void keyboardCommand() {}
