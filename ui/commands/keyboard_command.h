#pragma once

// The menu's Keyboard item: the pair typed on the text screen becomes the workspace's pair.

void keyboardCommand();
