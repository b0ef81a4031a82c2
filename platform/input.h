#pragma once

// What the hosts deliver and the console and mouse services read: a queue of DOS key codes
// and the state of the mouse.

#include "platform/graphics.h"
#include "platform/key_codes.h"

constexpr int KEY_QUEUE_SIZE = 1024;

// False when the queue is full; the key is then lost, as on a full keyboard buffer.
bool queueKey(int code);
bool queueExtendedKey(int scanCode);  // both codes or neither
bool keyQueued();
int keyQueueRoom();  // how many more codes fit
int takeKey();       // the oldest code; call only when keyQueued()
void clearKeyQueue();

constexpr int BUTTON_LEFT_BIT = 1;
constexpr int BUTTON_RIGHT_BIT = 2;

constexpr int MOUSE_HOME_X = SCREEN_WIDTH / 2;  // where a reset puts the mouse
constexpr int MOUSE_HOME_Y = SCREEN_HEIGHT / 2;

struct MouseState {
    int buttons = 0;       // held now
    int pressed = 0;       // pressed since the program last read the buttons
    int x = MOUSE_HOME_X;  // the driver's position, within the limits
    int y = MOUSE_HOME_Y;
    int leastX = 0;
    int greatestX = SCREEN_WIDTH - 1;
    int leastY = 0;
    int greatestY = SCREEN_HEIGHT - 1;
    int motionX = 0;  // since the last motion query
    int motionY = 0;
    int pointerX = MOUSE_HOME_X;  // the host's pointer, which the limits do not hold
    int pointerY = MOUSE_HOME_Y;
    int page = 0;
    // The person moved the pointer since the program last placed the mouse (mouse.h).
    bool pointerMoved = false;
};

extern MouseState mouseState;

// No button held, the mouse and the pointer at home, the whole screen as limits.
void resetMouse();

// The person moved the host's pointer to (x, y) in screen pixels: the motion counters grow
// by the step and the driver's position follows within its limits.
void pointerMovedTo(int x, int y);
void setMouseButton(int bit, bool down);
// The buttons as the program reads them: those held, and those pressed since it last read
// them, so that a click that came and went between two reads is still seen once.
int readMouseButtons();
