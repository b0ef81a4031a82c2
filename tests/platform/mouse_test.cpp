#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/script_host.h"
#include "tests/support/fresh_start.h"

namespace {

void useScript(const std::string& script) {
    std::string error;
    ASSERT_TRUE(installScriptHost(script, &error)) << error;
}

struct Mouse {
    int buttons = -1;
    int x = -1;
    int y = -1;
};

Mouse state() {
    Mouse m;
    mouseGetState(&m.buttons, &m.x, &m.y);
    return m;
}

// A host whose events the test delivers itself.
const Host quietHost = {"quiet",         [] { return true; },
                        nullptr,         [](HostRequest, int) { return HOST_IDLE; },
                        [](int, int) {}, [] {}};

}  // namespace

class MouseDriver : public FreshStart {};

TEST_F(MouseDriver, LimitsHoldThePositionAndResetLiftsThem) {
    useScript("mouse move 5 340\nmouse move 639 0\nmouse move 300 200\n");
    EXPECT_NE(mouseReset(), 0);
    mouseSetColumnLimits(10, 629);
    mouseSetRowLimits(329, 10);  // the wrong way round
    Mouse m = state();
    EXPECT_EQ(m.x, 10);
    EXPECT_EQ(m.y, 329);
    m = state();
    EXPECT_EQ(m.x, 629);
    EXPECT_EQ(m.y, 10);
    mouseSetPosition(700, -5);
    m = state();  // takes the move to (300, 200), inside the limits
    EXPECT_EQ(m.x, 300);
    EXPECT_EQ(m.y, 200);
    EXPECT_THROW(state(), HostClosed);  // the script has run out
}

TEST_F(MouseDriver, SetPositionKeepsToTheLimits) {
    useScript("key Enter\n");
    mouseSetColumnLimits(10, 629);
    mouseSetRowLimits(10, 329);
    mouseSetPosition(0, 400);
    Mouse m = state();
    EXPECT_EQ(m.x, 10);
    EXPECT_EQ(m.y, 329);
    mouseReset();
    mouseSetPosition(0, 400);
    m = state();
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 349);
}

TEST_F(MouseDriver, MotionCountsSinceThePreviousCall) {
    useScript("mouse move 330 180\nmouse move 300 100\nkey a\n");
    mouseReset();  // at the centre, (320, 175)
    int dx = 0;
    int dy = 0;
    mouseGetMotion(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    state();
    state();
    mouseGetMotion(&dx, &dy);
    EXPECT_EQ(dx, -20);
    EXPECT_EQ(dy, -75);
    mouseSetPosition(10, 10);  // the program's own move is no motion
    mouseGetMotion(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

class ScriptedMouse : public FreshStart {};

// The order of calls of a marking loop: a keyboard poll, the position, and the motion when
// no button is held.
TEST_F(ScriptedMouse, AClickLandsWhereTheMoveBeforeItWent) {
    useScript("mouse move 200 100\nmouse down left\nmouse up left\nkey Enter\n");
    EXPECT_EQ(kbhit(), 0);
    Mouse m = state();
    EXPECT_EQ(m.buttons, 0);
    EXPECT_EQ(m.x, 200);
    int dx = 0;
    int dy = 0;
    mouseGetMotion(&dx, &dy);
    EXPECT_NE(dx, 0);
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(state().buttons, 1);
    EXPECT_EQ(state().buttons, 0);  // held down, polled until released
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 13);
}

TEST_F(ScriptedMouse, AKeyMetByAMousePollIsQueued) {
    useScript("mouse down right\nkey Esc\nmouse up right\n");
    EXPECT_EQ(state().buttons, 2);
    EXPECT_EQ(state().buttons, 2);
    EXPECT_EQ(state().buttons, 0);
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 27);
}

TEST_F(ScriptedMouse, KeyboardPollsAloneStillTakeMouseLines) {
    useScript("mouse move 1 1\nkey x\n");
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(kbhit(), 0);  // the second poll takes the move
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'x');
}

// The marking loop on keys of one line: its mouse queries take nothing while the keys last,
// then leave the key line for the poll, and the end comes at the first request nothing
// queued answers.
TEST_F(ScriptedMouse, APollingLoopReadsQueuedKeysBeforeTheMouseTakesALine) {
    useScript("key a b\nmouse move 5 5\nkey c\n");
    int dx = 0;
    int dy = 0;
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(state().x, MOUSE_HOME_X);  // "b" is still queued
    mouseGetMotion(&dx, &dy);
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'b');
    EXPECT_EQ(state().x, 5);
    mouseGetMotion(&dx, &dy);
    EXPECT_EQ(state().x, 5);  // the key line is left for the poll
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'c');
    EXPECT_THROW(state(), HostClosed);
}

TEST_F(ScriptedMouse, TheEndOfTheScriptEndsAWaitForARelease) {
    useScript("mouse down left\nkey x\n");
    EXPECT_EQ(state().buttons, 1);
    EXPECT_EQ(state().buttons, 1);  // takes the key, typed ahead
    EXPECT_THROW(state(), HostClosed);
}

// A window may deliver a press and its release in one batch, before the program looks.
TEST_F(MouseDriver, AClickBetweenTwoReadsIsSeenOnce) {
    installHost(&quietHost);
    setMouseButton(BUTTON_LEFT_BIT, true);
    setMouseButton(BUTTON_LEFT_BIT, false);
    EXPECT_EQ(state().buttons, 1);
    EXPECT_EQ(state().buttons, 0);
    setMouseButton(BUTTON_RIGHT_BIT, true);
    EXPECT_EQ(state().buttons, 2);
    EXPECT_EQ(state().buttons, 2);  // still held
}

// A screen starts watching the mouse with a reset: a click it did not see is not its own,
// a button still held is.
TEST_F(MouseDriver, AResetForgetsPressesButNotHeldButtons) {
    installHost(&quietHost);
    setMouseButton(BUTTON_LEFT_BIT, true);
    setMouseButton(BUTTON_LEFT_BIT, false);
    mouseReset();
    EXPECT_EQ(state().buttons, 0);
    setMouseButton(BUTTON_RIGHT_BIT, true);
    mouseReset();
    EXPECT_EQ(state().buttons, 2);
}

namespace {

std::vector<std::pair<int, int>> pointerMoves;

const Host pointerRecorder = {
    "pointer recorder",
    [] { return true; },
    nullptr,
    [](HostRequest, int) { return HOST_IDLE; },
    [](int x, int y) { pointerMoves.emplace_back(x, y); },
    [] {},
};

}  // namespace

// The screen entry sets the mouse to its cursor after every move of the pointer it follows,
// with the cursor kept within limits of its own: that must not pull the person's pointer
// back from beyond them. Its other moves of the cursor take the pointer along. Which mouse
// queries came between plays no part.
TEST_F(MouseDriver, APositionSetAfterThePersonMovedThePointerLeavesItAlone) {
    installHost(&pointerRecorder);
    mouseReset();
    pointerMoves.clear();
    int dx = 0;
    int dy = 0;
    pointerMovedTo(3, 200);
    mouseSetPosition(10, 200);  // the cursor, kept from column 3
    EXPECT_TRUE(pointerMoves.empty());
    EXPECT_EQ(mouseState.x, 10);
    mouseSetPosition(50, 60);  // the pointer has rested since: it is taken along
    EXPECT_EQ(pointerMoves, (std::vector<std::pair<int, int>>{{50, 60}}));
    pointerMovedTo(50, 60);  // a button event where the pointer is moves nothing
    mouseSetPosition(10, 329);
    EXPECT_EQ(pointerMoves.back(), std::make_pair(10, 329));

    pointerMoves.clear();
    mouseGetMotion(&dx, &dy);
    pointerMovedTo(4, 201);
    state();
    mouseGetMotion(&dx, &dy);
    EXPECT_EQ(dx, 4 - 10);  // motion counts from where the pointer was
    EXPECT_EQ(dy, 201 - 329);
    state();
    mouseSetPosition(10, 201);
    EXPECT_TRUE(pointerMoves.empty());
    mouseReset();  // a reset places the mouse, and the pointer with it
    pointerMoves.clear();
    mouseSetPosition(20, 30);
    EXPECT_EQ(pointerMoves, (std::vector<std::pair<int, int>>{{20, 30}}));
}
