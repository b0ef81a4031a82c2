#include "platform/host.h"

// The installed host, opening and closing it, and the wait every input call goes through:
// the picture is presented there when it changed, at most about 60 times a second, and the
// host is asked for input as the wait policy plans.

#include <algorithm>
#include <chrono>

#include "platform/display.h"
#include "platform/graphics_state.h"
#include "platform/input.h"
#include "platform/wait_policy.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FRAME_INTERVAL = std::chrono::milliseconds(16);

bool alwaysOpen() {
    return true;
}
int noInput(HostRequest /*request*/, int /*timeoutMs*/) {
    return HOST_CLOSED;
}
void pointerIgnored(int /*x*/, int /*y*/) {}
void nothingToClose() {}

const Host unseenHost = {"none", alwaysOpen, nullptr, noInput, pointerIgnored, nothingToClose};

const Host* current = &unseenHost;
int state = 0;  // 1 open, 0 not opened yet, -1 no display
int lastAnswer = HOST_IDLE;
bool presentedOnce = false;
uint32_t presentedVersion = 0;
Clock::time_point lastPresent;
uint8_t frame[PAGE_PIXELS];

// Rounded up, so that a wait until then does not end just before it.
int millisecondsUntil(Clock::time_point when) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(when - Clock::now());
    return static_cast<int>(std::max<long long>(0, (left.count() + 999) / 1000));
}

// Presents now if a changed picture is due; otherwise shortens *waitMs to when it will be.
void presentIfDue(int* waitMs) {
    if (current->present == nullptr || pictureCurrent()) {
        return;
    }
    const Clock::time_point due = lastPresent + FRAME_INTERVAL;
    if (!presentedOnce || Clock::now() >= due) {
        composeFrame(frame, true);
        current->present(frame);
        presentedOnce = true;
        presentedVersion = displayVersion;
        lastPresent = Clock::now();
        return;
    }
    const int untilDue = millisecondsUntil(due);
    *waitMs = *waitMs < 0 ? untilDue : std::min(*waitMs, untilDue);
}

// The wait in the host, presenting a changed picture on the way.
int waitInHost(HostRequest request, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int waitMs = timeoutMs < 0 ? -1 : millisecondsUntil(deadline);
        const int wanted = waitMs;
        presentIfDue(&waitMs);
        const int result = current->waitForInput(request, waitMs);
        // A wait cut short only to present a frame goes on waiting afterwards.
        if (result != HOST_IDLE || waitMs == wanted) {
            return result;
        }
    }
}

}  // namespace

void installHost(const Host* host) {
    closeHost();
    current = host != nullptr ? host : &unseenHost;
    lastAnswer = HOST_IDLE;
    resetWaitPolicy();
}

void resetHost() {
    installHost(nullptr);
    presentedOnce = false;
    presentedVersion = 0;
    lastPresent = Clock::time_point{};
}

const Host& installedHost() {
    return *current;
}

int hostState() {
    return state;
}

bool hostOpen() {
    if (state == 0) {
        state = current->open() ? 1 : -1;
        presentedOnce = false;
    }
    return state == 1;
}

void closeHost() {
    if (state == 1) {
        current->close();
    }
    state = 0;
}

bool pictureCurrent() {
    return presentedOnce && presentedVersion == displayVersion;
}

int hostWait(HostRequest request) {
    int result = HOST_CLOSED;
    if (hostOpen()) {
        const HostWaitPlan plan = planHostWait(*current, request);
        if (plan.askHost) {
            lastAnswer = waitInHost(request, plan.timeoutMs);
        }
        result = lastAnswer;
    }
    if (result == HOST_CLOSED && !(isKeyRequest(request) && keyQueued())) {
        throw HostClosed{};
    }
    return result;
}
