#pragma once

// What the program tells the window about itself: where its polygons came from and which
// of its screens is up. The window shows it in its title, and hides the host's pointer only
// while the program draws a cursor of its own (the screen entry).

#include <cstdint>
#include <string>

enum Scene { SCENE_MENU, SCENE_VIEW, SCENE_SCREEN_ENTRY, SCENE_TEXT_SCREEN };

void describeScene(const std::string& source, Scene scene);

// "VOXTELA — source — screen entry" (UTF-8); "VOXTELA" until the program describes itself.
const std::string& sceneTitle();
bool sceneHasOwnCursor();
// Grows with every change of the description, so that the window knows when to follow.
uint32_t sceneVersion();

// Back to "VOXTELA" with the host's pointer shown, as at the start.
void resetScene();
