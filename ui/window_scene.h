#pragma once

// Tells the window which screen is up, with where the current pair came from, for its title.

#include "platform/scene.h"

void announceScene(Scene scene);
