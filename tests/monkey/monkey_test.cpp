// The whole program on seeded streams of random keys and mouse events, as script lines of
// one key each fed to the headless back-end, in a folder of its own with data files and a
// "poly.dat". Each time the menu waits for a key it must be on
// show with the drawing page blank and exactly one valid item highlighted; the program
// must never crash or hang (the sanitizer build and the watchdog see to those), must come
// home to the menu and end on Esc, and must change no file outside its folder nor leave a
// temporary file behind, and no line of the stream may be reported lost.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "file_guard.h"
#include "geometry/workspace.h"
#include "monkey_script.h"
#include "platform/graphics.h"
#include "platform/graphics_state.h"
#include "platform/script_host.h"
#include "tests/support/menu_pixels.h"
#include "tests/support/scratch_folder.h"
#include "ui/colours.h"
#include "ui/menu.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace {

constexpr int EVENTS_PER_SEED = 6000;
constexpr uint32_t DEFAULT_SEEDS = 6;
constexpr unsigned WATCHDOG_SECONDS = 240;
constexpr int MAX_REPORTED_PROBLEMS = 5;

uint32_t currentSeed = 0;
int menuVisits = 0;
int problems = 0;

void onWatchdog(int /*signal*/) {
    static const char text[] = "monkey: the program stopped asking for input (hang)\n";
    (void)!write(STDERR_FILENO, text, sizeof text - 1);
    abort();
}

void problem(const std::string& what) {
    if (++problems <= MAX_REPORTED_PROBLEMS) {
        ADD_FAILURE() << "seed " << currentSeed << ", after event " << monkeyEventsSent()
                      << ", menu visit " << menuVisits << ": " << what
                      << "\n  recent events: " << monkeyRecentEvents();
    }
}

bool drawingPageBlank() {
    const uint8_t* pixels = pagePixels(DRAWING_PAGE);
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) {
        if (pixels[i] != 0) {
            return false;
        }
    }
    return true;
}

// What every command leaves behind when it returns to the menu.
void observeMenu() {
    ++menuVisits;
    monkeyAtMenu();
    if (!graphicsActive() || getgraphmode() != graphMode) {
        problem("the menu waits with graphics off");
        return;
    }
    if (visualPage() != MENU_PAGE || ega.activePage != MENU_PAGE) {
        problem("the menu waits on page " + std::to_string(visualPage()) + " (drawing on " +
                std::to_string(ega.activePage) + ")");
    }
    if (!drawingPageBlank()) {
        problem("the drawing page is not blank");
    }
    if (selectedItem < 0 || selectedItem >= ITEM_COUNT) {
        problem("selectedItem " + std::to_string(selectedItem) + " is no item");
        return;
    }
    if (selectedColumn < 0 || selectedColumn >= COLUMN_COUNT ||
        selectedItem < columnFirstItem[selectedColumn] ||
        selectedItem > columnLastItem[selectedColumn]) {
        problem("selectedColumn " + std::to_string(selectedColumn) + " does not hold item " +
                std::to_string(selectedItem));
    }
    for (int16_t item = 0; item < ITEM_COUNT; ++item) {
        const bool lit = itemPixels(item, highlightColor) > 0;
        if (lit != (item == selectedItem)) {
            problem("item " + std::to_string(item) + (lit ? " is lit" : " is not lit") +
                    " with item " + std::to_string(selectedItem) + " selected");
        }
    }
    if (resultCount < -1 || resultCount > MAX_RESULTS) {
        problem("resultCount " + std::to_string(resultCount));
    }
}

class MonkeyTest : public ScratchFolder, public ::testing::WithParamInterface<uint32_t> {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        const std::string samples = VOXTELA_SOURCE_DIR "/data/poly.dat";
        std::filesystem::copy_file(samples, "poly.dat");
        writeText("pair.dat", "4\n0.2 0.6 0.6 0.2\n0.2 0.2 0.6 0.6\n3\n0.4 0.9 0.4\n0.4 0.5 0.9\n");
        writeText("bad.dat", "3\n0.1 0.2\n");
    }
};

TEST_P(MonkeyTest, EveryCommandComesHomeAndNothingOutsideTheFolderChanges) {
    currentSeed = GetParam();
    signal(SIGALRM, onWatchdog);
    alarm(WATCHDOG_SECONDS);
    setMenuIdleObserver(observeMenu);
    installMonkeyScript(currentSeed, EVENTS_PER_SEED);
    watchFileChanges(folder.string());

    // An Esc typed ahead into a command may outlast it and end the program at the menu, as
    // keys typed ahead do; the stream then goes on in a new run until it is spent.
    do {
        const int status = runProgram();
        EXPECT_EQ(status, 0) << "seed " << currentSeed;
        EXPECT_FALSE(monkeyGaveUp())
            << "seed " << currentSeed << ": the program did not come home to the menu\n"
            << "  recent events: " << monkeyRecentEvents();
        EXPECT_FALSE(graphicsActive()) << "seed " << currentSeed << ": ended away from the menu";
        // One key a line never fills the key queue, so no line may be reported lost.
        EXPECT_TRUE(scriptFailures().empty()) << "seed " << currentSeed << ": a line was lost";
        EXPECT_EQ(monkeyLinesAskedTooSoon(), 0) << "seed " << currentSeed;
    } while (!monkeyGaveUp() && monkeyEventsSent() < EVENTS_PER_SEED && problems == 0);

    stopWatchingFileChanges();
    alarm(0);
    setMenuIdleObserver(nullptr);
    // A stream that never left the menu would prove nothing about the commands.
    EXPECT_GT(menuVisits, 100) << "seed " << currentSeed;
    for (const std::string& path : filesChangedOutside()) {
        ADD_FAILURE() << "seed " << currentSeed << ": changed outside the folder: " << path;
    }
    for (const std::string& path : temporariesLeftBehind()) {
        ADD_FAILURE() << "seed " << currentSeed << ": temporary file left behind: " << path;
    }
}

// Seeds 1 to VOXTELA_MONKEY_SEEDS, for a longer run by hand.
uint32_t seedCount() {
    const char* text = getenv("VOXTELA_MONKEY_SEEDS");
    const long count = text != nullptr ? strtol(text, nullptr, 10) : 0;
    return count > 0 ? static_cast<uint32_t>(count) : DEFAULT_SEEDS;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1u, seedCount() + 1));

}  // namespace
