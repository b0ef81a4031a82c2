/*
 * Holds the window's title and cursor choice with a counter that describeScene raises only when
 * either differs. The window compares the counter with the value it last followed, so repeating a
 * description causes no work there.
 */
#include "platform/scene.h"

namespace {

constexpr const char* PROGRAM_NAME = "VOXTELA";
constexpr const char* SEPARATOR = " \u2014 ";
// Indexed by Scene, so the order must match the enum.
constexpr const char* sceneNames[] = {"menu", "view", "screen entry", "text screen"};

std::string title = PROGRAM_NAME;
bool ownCursor = false;
uint32_t version = 0;

}  // namespace

void describeScene(const std::string& source, Scene scene) {
    std::string described =
        std::string(PROGRAM_NAME) + SEPARATOR + source + SEPARATOR + sceneNames[scene];
    const bool cursor = scene == SCENE_SCREEN_ENTRY;
    if (described != title || cursor != ownCursor) {
        title = std::move(described);
        ownCursor = cursor;
        ++version;
    }
}

const std::string& sceneTitle() {
    return title;
}

bool sceneHasOwnCursor() {
    return ownCursor;
}

uint32_t sceneVersion() {
    return version;
}

void resetScene() {
    title = PROGRAM_NAME;
    ownCursor = false;
    version = 0;
}
