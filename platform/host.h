#pragma once

// The narrow interface between the platform and whatever shows the screen and supplies the
// input: a window, a page, or a replay script. A back-end fills one Host table and installs
// it; the platform opens it when graphics is detected, hands it a frame when the picture
// changed, and has it deliver input whenever the program asks for some, for as long as the
// platform's wait policy (wait_policy.h) gives the request.

#include <cstdint>

// Thrown by the input calls (getch, kbhit, the mouse queries, the line reader) once the host
// has closed and nothing queued can answer the call: the window was closed or the script ran
// out. A queued key still answers a key request; nothing answers a mouse query, so a wait for
// a button's release ends even with keys typed ahead. runProgram catches it; it is the one
// exception in the system.
struct HostClosed {};

// What the program is asking for. A key call asks the host even when a queued key answers
// it, and a back-end that sees every request gets every mouse query too, so that the
// script back-end can tell a loop that reads keys from one that watches the mouse alone,
// and consumes its lines by it.
enum HostRequest {
    REQUEST_KEY,           // getch: a key is needed
    REQUEST_KEY_POLL,      // kbhit: is a key there?
    REQUEST_MOUSE_STATE,   // buttons and position
    REQUEST_MOUSE_MOTION,  // motion counters
    REQUEST_LINE_KEY,      // a key for the line reader, where the end of input is a key too
};

inline bool isKeyRequest(HostRequest request) {
    return request != REQUEST_MOUSE_STATE && request != REQUEST_MOUSE_MOTION;
}

constexpr int HOST_INPUT = 1;    // something arrived: keys queued or the mouse changed
constexpr int HOST_IDLE = 0;     // the time-out passed with nothing new
constexpr int HOST_CLOSED = -1;  // the host has closed; nothing more will come

struct Host {
    const char* name;
    bool (*open)();  // false when there is no display
    // The visible screen, SCREEN_WIDTH x SCREEN_HEIGHT colour indices row by row; null for
    // a back-end that shows nothing.
    void (*present)(const uint8_t* frame);
    // Delivers pending events into the key queue and the mouse state, waiting at most
    // timeoutMs for one (negative: without limit; 0: not at all).
    int (*waitForInput)(HostRequest request, int timeoutMs);
    void (*movePointer)(int x, int y);  // screen pixels
    void (*close)();
    // True for a back-end whose input answers the program's requests, as a replay's lines
    // do: every request reaches it. A back-end of events as they come is spared the mouse
    // queries that its last delivery answers.
    bool seesEveryRequest = false;
};

// Until a back-end is installed the platform runs on a host with a display that nobody sees
// and no input at all.
void installHost(const Host* host);
const Host& installedHost();

// Closes the installed host and goes back to the unseen one, with nothing presented yet:
// the platform as at program start.
void resetHost();

// Opens the host on first use; false when it has no display.
bool hostOpen();
void closeHost();

// True once the host shows the screen as it is now: a frame was presented and nothing on
// screen changed since.
bool pictureCurrent();

// Has the host deliver input for the request as the wait policy plans, presenting the
// screen first if it changed (at most about 60 frames a second); a request the policy
// answers without the host gets the host's last answer. Throws HostClosed once the host has
// closed, unless the request is for a key and a key is queued.
int hostWait(HostRequest request);
