/*
 * Returns the program's modules to their starting state and keeps the process settings a test may
 * change. SetUp records those settings before it resets the modules, and TearDown writes the
 * recorded values back, so the two must run as a pair around the test body.
 */
#include "tests/support/fresh_start.h"

#include <unistd.h>

#include "engine/engine_state.h"
#include "engine/report.h"
#include "engine/second_pass.h"
#include "geometry/workspace.h"
#include "platform/console_screen.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "ui/commands/file_commands.h"
#include "ui/entry/entry_cursor.h"
#include "ui/entry/number_parsing.h"
#include "ui/entry/screen_entry.h"
#include "ui/entry/vertex_marking.h"
#include "ui/menu.h"
#include "ui/program.h"
#include "ui/screen.h"

void resetProgramState() {
    resetWorkspace();
    resetEngineState();
    resetSecondPass();
    resetReports();

    resetMenu();
    resetScreen();
    resetCursor();
    resetMarking();
    resetScreenPolygons();
    resetParsedNumbers();
    resetFileNameInput();
    setMenuIdleObserver(nullptr);

    resetHost();
    resetGraphics();
    resetTextScreen();
    resetMouse();
    resetScene();
    clearKeyQueue();
}

void FreshStart::SetUp() {
    workingFolder = std::filesystem::current_path();
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &fileSizeLimit), 0);
    for (int i = 0; i < SIGNAL_COUNT; ++i) {
        ASSERT_EQ(sigaction(SIGNALS_KEPT[i], nullptr, &handlers[i]), 0);
    }
    resetProgramState();
}

void FreshStart::TearDown() {
    // Cancelled before the handlers go back, or a late SIGALRM could reach the restored handler,
    // whose default is to end the process.
    alarm(0);
    for (int i = 0; i < SIGNAL_COUNT; ++i) {
        sigaction(SIGNALS_KEPT[i], &handlers[i], nullptr);
    }
    setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
    // With an error code the call does not throw if the folder is gone.
    std::error_code ignored;
    std::filesystem::current_path(workingFolder, ignored);
}
