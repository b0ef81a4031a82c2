#pragma once

// The menu's Screen item: the pair marked on the drawing page becomes the workspace's pair.

void screenCommand();
