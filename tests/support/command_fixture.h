#pragma once

// Menu commands called directly on the headless back-end, in a scratch folder of their
// own: the script feeds their key reads, the menu page is drawn as the menu loop leaves
// it, and the state the commands read starts from nothing in every test (ScratchFolder
// starts it fresh).

#include <gtest/gtest.h>

#include <string>

#include "geometry/workspace.h"
#include "tests/support/page_pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_program.h"
#include "ui/menu.h"
#include "ui/screen.h"

class CommandTest : public ScratchFolder {
  protected:
    // Installs the script and draws the menu with selectedItem highlighted.
    void start(const std::string& script) {
        ASSERT_TRUE(startScriptedScreen(script));
        drawMenu();
        highlightItem(selectedItem);
    }
    void expectMessageLineClear() {
        EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, 0),
                  (640 - messageX) * 9);
    }
};
