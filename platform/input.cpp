/*
 * Keeps key codes in a fixed ring buffer, oldest out first, and folds pointer and button events
 * into one mouse record. Reading is destructive: takeKey removes the code it returns, and
 * readMouseButtons uses up the remembered presses while held buttons stay set.
 */
#include "platform/input.h"

// The key queue and the mouse state between the hosts and the console and mouse services.

#include <algorithm>

MouseState mouseState;

namespace {

int keyCodes[KEY_QUEUE_SIZE];
int keyHead = 0;  // the oldest code
int keyCount = 0;

}  // namespace

bool queueKey(int code) {
    if (keyCount == KEY_QUEUE_SIZE) {
        return false;
    }
    keyCodes[(keyHead + keyCount) % KEY_QUEUE_SIZE] = code;
    ++keyCount;
    return true;
}

bool queueExtendedKey(int scanCode) {
    // Two slots must be free before either code goes in: at 1023 of 1024 it refuses, so no 0 is
    // queued without its scan code.
    if (keyCount > KEY_QUEUE_SIZE - 2) {
        return false;
    }
    queueKey(0);
    queueKey(scanCode);
    return true;
}

bool keyQueued() {
    return keyCount > 0;
}

int keyQueueRoom() {
    return KEY_QUEUE_SIZE - keyCount;
}

int takeKey() {
    const int code = keyCodes[keyHead];
    keyHead = (keyHead + 1) % KEY_QUEUE_SIZE;
    --keyCount;
    return code;
}

void clearKeyQueue() {
    keyHead = 0;
    keyCount = 0;
}

void resetMouse() {
    mouseState = MouseState{};
}

void pointerMovedTo(int x, int y) {
    if (x != mouseState.pointerX || y != mouseState.pointerY) {
        mouseState.pointerMoved = true;
    }
    // Steps are measured from the unclamped pointer before it is overwritten: with the default
    // limits, 630 to 700 adds 70 although x stops at 639.
    mouseState.motionX += x - mouseState.pointerX;
    mouseState.motionY += y - mouseState.pointerY;
    mouseState.pointerX = x;
    mouseState.pointerY = y;
    mouseState.x = std::clamp(x, mouseState.leastX, mouseState.greatestX);
    mouseState.y = std::clamp(y, mouseState.leastY, mouseState.greatestY);
}

void setMouseButton(int bit, bool down) {
    mouseState.buttons = down ? (mouseState.buttons | bit) : (mouseState.buttons & ~bit);
    if (down) {
        mouseState.pressed |= bit;
    }
}

int readMouseButtons() {
    const int buttons = mouseState.buttons | mouseState.pressed;
    mouseState.pressed = 0;
    return buttons;
}
