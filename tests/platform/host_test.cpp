#include "platform/host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/palette.h"
#include "platform/platform_reset.h"
#include "tests/support/fresh_start.h"

namespace {

// A host that records what the platform asks of it and delivers a key after a given
// number of presented frames.
struct Recorder {
    int presents = 0;
    int keyAfterPresents = 1;
    std::vector<int> timeouts;
    int lastPixel = -1;
};
Recorder recorder;

const Host recordingHost = {
    "recorder",
    [] { return true; },
    [](const uint8_t* frame) {
        ++recorder.presents;
        recorder.lastPixel = frame[0];
    },
    [](HostRequest, int timeoutMs) {
        recorder.timeouts.push_back(timeoutMs);
        if (recorder.presents >= recorder.keyAfterPresents) {
            queueKey('k');
            return HOST_INPUT;
        }
        return HOST_IDLE;
    },
    [](int, int) {},
    [] {},
};

void openGraphics() {
    int adapter = 0;
    int mode = MODE_640X350;
    initgraph(&adapter, &mode, "");
}

}  // namespace

class HostWait : public FreshStart {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        recorder = Recorder{};
    }
};

TEST_F(HostWait, PresentsAChangedPictureBeforeInputIsTaken) {
    installHost(&recordingHost);
    openGraphics();
    recorder.keyAfterPresents = 1;
    EXPECT_EQ(getch(), 'k');
    EXPECT_EQ(recorder.presents, 1);
    // Nothing changed: no new frame.
    EXPECT_EQ(getch(), 'k');
    EXPECT_EQ(recorder.presents, 1);
    // Changed just after a frame: the next one waits for its turn but comes before the key.
    putpixel(0, 0, LIGHT_RED);
    recorder.keyAfterPresents = 2;
    EXPECT_EQ(getch(), 'k');
    EXPECT_EQ(recorder.presents, 2);
    EXPECT_EQ(recorder.lastPixel, LIGHT_RED);
}

TEST_F(HostWait, KeyWaitsBlockAndPollsWaitBriefly) {
    installHost(&recordingHost);
    openGraphics();
    recorder.keyAfterPresents = 1;
    getch();
    recorder.timeouts.clear();
    getch();
    clearKeyQueue();
    recorder.keyAfterPresents = 99;
    EXPECT_EQ(kbhit(), 0);
    ASSERT_EQ(recorder.timeouts.size(), 2u);
    EXPECT_LT(recorder.timeouts[0], 0);
    EXPECT_GT(recorder.timeouts[1], 0);
}

// A closed window ends a wait for the mouse even with keys typed ahead, also a mouse query
// that the key poll before it answers; a key call still gets the keys.
TEST_F(HostWait, AClosedHostEndsMouseQueriesButGivesTheKeysQueued) {
    static const Host closedHost = {"closed",        [] { return true; },
                                    nullptr,         [](HostRequest, int) { return HOST_CLOSED; },
                                    [](int, int) {}, [] {}};
    int buttons = 0;
    int x = 0;
    int y = 0;
    installHost(&closedHost);
    EXPECT_THROW(mouseGetState(&buttons, &x, &y), HostClosed);
    queueKey('a');
    EXPECT_EQ(kbhit(), 1);
    EXPECT_THROW(mouseGetState(&buttons, &x, &y), HostClosed);
    EXPECT_EQ(getch(), 'a');
    EXPECT_THROW(getch(), HostClosed);
}

namespace {

// What reached the host: a letter for each request (p key poll, s mouse state, m motion),
// then the wait's length as -, 0 or +.
std::string asked;

int recordRequest(HostRequest request, int timeoutMs) {
    asked += request == REQUEST_KEY_POLL ? 'p' : request == REQUEST_MOUSE_STATE ? 's' : 'm';
    asked += timeoutMs < 0 ? '-' : timeoutMs == 0 ? '0' : '+';
    return HOST_IDLE;
}

const Host liveHost = {"live", [] { return true; }, nullptr, recordRequest, [](int, int) {}, [] {}};
const Host replayHost = {
    "replay", [] { return true; }, nullptr, recordRequest, [](int, int) {}, [] {}, true};

struct WaitCase {
    const char* what;
    const Host* host;
    bool keyQueued;
    const char* calls;  // the program's requests, as letters
    const char* asked;
};

}  // namespace

// The mouse queries of a polling loop are answered by what its key poll delivered; a wait
// on the mouse alone asks the host on every third query, and waits there, also with keys
// typed ahead, or the release it waits for could never come.
TEST_F(HostWait, TheMouseQueriesThatReachTheHost) {
    const WaitCase cases[] = {
        {"a polling loop", &liveHost, false, "psmpsmpsm", "p+p+p+"},
        {"a polling loop with keys typed ahead", &liveHost, true, "psmpsm", "p0p0"},
        {"a wait on the mouse alone", &liveHost, false, "ssssss", "s+s+"},
        {"the same with keys typed ahead", &liveHost, true, "psssssss", "p0s+s+"},
        {"a replay", &replayHost, false, "psmss", "p+s+m+s+s+"},
    };
    for (const WaitCase& c : cases) {
        resetPlatform();
        installHost(c.host);
        if (c.keyQueued) {
            queueKey('a');
        }
        asked.clear();
        int buttons = 0;
        int x = 0;
        int y = 0;
        for (const char* call = c.calls; *call != '\0'; ++call) {
            if (*call == 'p') {
                kbhit();
            } else if (*call == 's') {
                mouseGetState(&buttons, &x, &y);
            } else {
                mouseGetMotion(&x, &y);
            }
        }
        EXPECT_EQ(asked, c.asked) << c.what;
    }
}
