// The steps an unbound run records: the meeting points of the two boundaries and every piece of
// each, with its side of the other operand and whether the operation kept it.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"

namespace {

const Point lower[] = {{0.2, 0.2}, {0.6, 0.2}, {0.6, 0.6}, {0.2, 0.6}};
const Point upper[] = {{0.4, 0.4}, {0.8, 0.4}, {0.8, 0.8}, {0.4, 0.8}};

TEST(EngineSteps, MeetingPointsAndEveryPieceWithItsSide) {
    Engine engine(EngineMode::Unbound);
    engine.recordSteps(true);
    ASSERT_EQ(engine.compute(Operation::Intersection, lower, upper), Outcome::Result);
    const EngineSteps steps = engine.steps();
    ASSERT_EQ(steps.meetings.size(), 2u);
    for (const Point p : {Point{0.6, 0.4}, Point{0.4, 0.6}}) {
        EXPECT_TRUE(std::any_of(steps.meetings.begin(), steps.meetings.end(),
                                [&](Point m) { return m.x == p.x && m.y == p.y; }));
    }
    // Each square: its four sides, two of them cut in two.
    ASSERT_EQ(steps.pieces.size(), 12u);
    int inside[2] = {0, 0};
    int kept = 0;
    for (const StepPiece& piece : steps.pieces) {
        inside[piece.operand] += piece.side == 1;
        EXPECT_EQ(piece.kept, piece.side == 1);
        kept += piece.kept;
    }
    EXPECT_EQ(inside[0], 2);
    EXPECT_EQ(inside[1], 2);
    EXPECT_EQ(kept, 4);
    // Without recording, a run keeps nothing.
    engine.recordSteps(false);
    engine.compute(Operation::Union, lower, upper);
    EXPECT_TRUE(engine.steps().pieces.empty());
}

}  // namespace
