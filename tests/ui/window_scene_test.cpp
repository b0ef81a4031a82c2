/*
 * Checks the window title and the own-cursor flag that the program announces as its scenes change.
 * The first test runs the whole program under a fake host: whenever the program waits,
 * feedAndRecord notes a changed scene and then queues one scripted key. Because it looks only at
 * waits, a scene replaced before the next wait is not recorded. The second test calls
 * announceScene directly and reads the title, with no host involved.
 */
#include "ui/window_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/workspace.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "tests/support/scratch_folder.h"
#include "ui/program.h"

namespace {

// A host that gives the program one key per wait and records every change of what the
// program says the window shows.
struct SceneRecorder {
    std::vector<int> keys;
    size_t next = 0;
    uint32_t seenVersion = 0;
    std::vector<std::string> titles;
    std::vector<bool> ownCursor;
};
SceneRecorder recorder;

int feedAndRecord(HostRequest /*request*/, int /*timeoutMs*/) {
    // The scene is noted before the key is queued, so the record shows what the user would see
    // while that key is awaited.
    if (sceneVersion() != recorder.seenVersion) {
        recorder.seenVersion = sceneVersion();
        recorder.titles.push_back(sceneTitle());
        recorder.ownCursor.push_back(sceneHasOwnCursor());
    }
    // With the script used up, a closed window is reported, so a program that waits longer than
    // planned is not fed further keys.
    if (recorder.next == recorder.keys.size()) {
        return HOST_CLOSED;
    }
    queueKey(recorder.keys[recorder.next++]);
    return HOST_INPUT;
}

// Only feedAndRecord touches the recorder; the other callbacks do nothing beyond reporting success
// where a result is asked for.
const Host recordingHost = {
    "scene recorder", [] { return true; }, nullptr, feedAndRecord, [](int, int) {}, [] {},
};

class WindowScene : public ScratchFolder {};

}  // namespace

TEST_F(WindowScene, TheTitleSaysWhatIsShownAndTheHostPointerHidesOnlyForTheScreenEntry) {
    std::filesystem::copy_file(VOXTELA_SOURCE_DIR "/data/poly.dat", "poly.dat");
    // The recorder is a global, so keys and titles of an earlier run have to be cleared.
    recorder = SceneRecorder{};
    for (char c : std::string("fpdat1\rx"  // the pair is shown, any key returns
                              "ugx"        // the union, shown
                              "tx"         // listed on the text screen
                              "s\x1b"      // the screen entry, abandoned: no pair any more
                              "k\r")) {    // the keyboard entry, abandoned at the count
        // Through unsigned char, so that no character can turn into a negative key code.
        recorder.keys.push_back(static_cast<unsigned char>(c));
    }
    // By now the program is back on the menu, where Esc ends it.
    recorder.keys.push_back(KEY_CODE_ESC);
    installHost(&recordingHost);
    EXPECT_EQ(runProgram(), 0);

    const std::string dash = " \u2014 ";
    const std::vector<std::string> expected = {
        "VOXTELA" + dash + "no polygons" + dash + "menu",
        "VOXTELA" + dash + "pdat1" + dash + "view",
        "VOXTELA" + dash + "pdat1" + dash + "menu",
        "VOXTELA" + dash + "pdat1" + dash + "view",
        "VOXTELA" + dash + "pdat1" + dash + "menu",
        "VOXTELA" + dash + "pdat1" + dash + "text screen",
        "VOXTELA" + dash + "pdat1" + dash + "menu",
        "VOXTELA" + dash + "pdat1" + dash + "screen entry",
        "VOXTELA" + dash + "no polygons" + dash + "menu",
        "VOXTELA" + dash + "no polygons" + dash + "text screen",
        "VOXTELA" + dash + "no polygons" + dash + "menu",
    };
    EXPECT_EQ(recorder.titles, expected);
    std::vector<bool> cursor(expected.size(), false);
    // Entry 7 is the screen entry, the one scene where the program draws its own cursor.
    cursor[7] = true;
    EXPECT_EQ(recorder.ownCursor, cursor);
}

TEST_F(WindowScene, APairMarkedOrTypedHasNoTitleOfItsOwn) {
    polygonsLoaded = 1;
    // An empty source title with a pair loaded stands for polygons without a file, shown as
    // "entered polygons".
    sourceTitle[0] = '\0';
    announceScene(SCENE_MENU);
    EXPECT_EQ(sceneTitle(), "VOXTELA \u2014 entered polygons \u2014 menu");
    // The stored title is right-aligned in 12 characters, here with two leading blanks, which the
    // window title must drop.
    std::snprintf(sourceTitle, SOURCE_TITLE_SIZE, "%12s", "shapes.dat");
    announceScene(SCENE_VIEW);
    EXPECT_EQ(sceneTitle(), "VOXTELA \u2014 shapes.dat \u2014 view");
}
