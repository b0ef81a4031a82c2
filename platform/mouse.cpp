#include "platform/mouse.h"

// The mouse driver's services over the host's pointer. Positions are screen pixels; the
// motion counters count pixels too.

#include <algorithm>
#include <utility>

#include "platform/host.h"
#include "platform/input.h"

namespace {

void placeMouse(int x, int y, bool takePointer) {
    mouseState.x = std::clamp(x, mouseState.leastX, mouseState.greatestX);
    mouseState.y = std::clamp(y, mouseState.leastY, mouseState.greatestY);
    mouseState.pointerMoved = false;
    if (takePointer) {
        mouseState.pointerX = mouseState.x;
        mouseState.pointerY = mouseState.y;
        installedHost().movePointer(mouseState.x, mouseState.y);
    }
}

// Limits given the wrong way round are taken the right way round, as the driver does; they
// never reach beyond the screen, and the mouse is moved inside them.
void setLimits(int a, int b, int size, int* least, int* greatest, int* position) {
    *greatest = std::clamp(std::max(a, b), 0, size - 1);
    *least = std::clamp(std::min(a, b), 0, *greatest);
    *position = std::clamp(*position, *least, *greatest);
}

}  // namespace

// Every host has a pointer. A reset brings back the whole screen as limits, page 0 and
// the mouse at the centre, with the counters at zero; the buttons stay as they are held,
// but a press nobody read is forgotten, as the driver's press counts are: the click that
// brought the page or the window to the front is not the screen entry's first vertex.
int mouseReset() {
    mouseState.leastX = 0;
    mouseState.greatestX = SCREEN_WIDTH - 1;
    mouseState.leastY = 0;
    mouseState.greatestY = SCREEN_HEIGHT - 1;
    mouseState.page = 0;
    placeMouse(MOUSE_HOME_X, MOUSE_HOME_Y, true);
    mouseState.motionX = 0;
    mouseState.motionY = 0;
    mouseState.pressed = 0;
    return -1;
}

void mouseGetState(int* buttons, int* x, int* y) {
    hostWait(REQUEST_MOUSE_STATE);
    *buttons = readMouseButtons();
    *x = mouseState.x;
    *y = mouseState.y;
}

// Following the pointer must not pull it back from beyond the program's limits, or the
// person could never move it out of the window over the margin; any other placing takes it
// along, so that the mouse goes on from the cursor.
void mouseSetPosition(int x, int y) {
    placeMouse(x, y, !mouseState.pointerMoved);
}

void mouseSetColumnLimits(int least, int greatest) {
    setLimits(least, greatest, SCREEN_WIDTH, &mouseState.leastX, &mouseState.greatestX,
              &mouseState.x);
}

void mouseSetRowLimits(int least, int greatest) {
    setLimits(least, greatest, SCREEN_HEIGHT, &mouseState.leastY, &mouseState.greatestY,
              &mouseState.y);
}

void mouseGetMotion(int* dx, int* dy) {
    hostWait(REQUEST_MOUSE_MOTION);
    *dx = std::exchange(mouseState.motionX, 0);
    *dy = std::exchange(mouseState.motionY, 0);
}

// The driver's pointer is never shown, so its page is only remembered.
void mouseSetPage(int page) {
    mouseState.page = page;
}
