#include "ui/program.h"

// Every module's reset in one place, so that the programs and the tests start alike.

#include "files/files_reset.h"
#include "geometry/workspace.h"
#include "platform/platform_reset.h"
#include "ui/commands/file_commands.h"
#include "ui/entry/entry_cursor.h"
#include "ui/entry/number_parsing.h"
#include "ui/entry/screen_entry.h"
#include "ui/entry/vertex_marking.h"
#include "ui/menu.h"
#include "ui/screen.h"

void resetProgram() {
    resetWorkspace();
    resetFiles();

    resetMenu();
    resetScreen();
    resetCursor();
    resetMarking();
    resetScreenPolygons();
    resetParsedNumbers();
    resetFileNameInput();
    setMenuIdleObserver(nullptr);

    resetPlatform();
}
