// Adapter detection, opening graphics and switching between graphics and the text screen.
// There is one mode, 640 x 350 with two pages; the host's display is the adapter.

#include "platform/console.h"
#include "platform/display.h"
#include "platform/graphics_state.h"
#include "platform/host.h"

namespace {

// Mode switches clear all of video memory, both pages, and start from the adapter's
// settings as at program start.
void openMode() {
    resetGraphics();
    ega.graphicsOn = true;
}

}  // namespace

// A display that opens is a VGA, which proposes its 640 x 480 one-page mode.
void detectgraph(int* adapter, int* mode) {
    if (!hostOpen()) {
        *adapter = ADAPTER_NONE;
        *mode = 0;
        return;
    }
    *adapter = ADAPTER_VGA;
    *mode = MODE_640X480;
}

// The driver is part of the program; registering it cannot fail.
int registerEgaVgaDriver() {
    return 0;
}

// Whatever mode is asked for, the 640 x 350 two-page mode is the one this adapter has,
// and its number is what comes back.
void initgraph(int* adapter, int* mode, const char* /*driverPath*/) {
    if (!hostOpen()) {
        *adapter = ADAPTER_NONE;
        return;
    }
    openMode();
    *mode = ega.mode;
}

int getmaxx() {
    return SCREEN_WIDTH - 1;
}
int getmaxy() {
    return SCREEN_HEIGHT - 1;
}

// The mode in force, or -1 on the text screen.
int getgraphmode() {
    return ega.graphicsOn ? ega.mode : -1;
}

void setgraphmode(int /*mode*/) {
    openMode();
}

void restorecrtmode() {
    ega.graphicsOn = false;
    clrscr();
    noteDisplayChange();
}
