// The unbound mode's rings: a result boundary that touches itself at a point comes out as two
// rings meeting there, each simple, as the file formats and the other libraries take them.

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

TEST(UnboundRings, ALoopThroughATouchPointIsTwoRings) {
    // Two squares touching at a corner: their union is two islands meeting there, and so is
    // their xor; the program's own mode keeps the one loop through the corner.
    const Point a[] = {{0.2, 0.2}, {0.5, 0.2}, {0.5, 0.5}, {0.2, 0.5}};
    const Point b[] = {{0.5, 0.5}, {0.8, 0.5}, {0.8, 0.8}, {0.5, 0.8}};
    Engine engine(EngineMode::Unbound);
    for (const Operation op : {Operation::Union, Operation::Xor}) {
        ASSERT_EQ(engine.compute(op, a, b), Outcome::Result);
        ASSERT_EQ(engine.components().size(), 2u);
        for (const ResultComponent& c : engine.components()) {
            EXPECT_EQ(c.count, 4u);
            EXPECT_FALSE(c.hole);
        }
    }
    Engine program(EngineMode::Program);
    ASSERT_EQ(program.compute(Operation::Union, a, b), Outcome::Result);
    ASSERT_EQ(program.components().size(), 1u);
    EXPECT_EQ(program.components()[0].count, 8u);
}

}  // namespace
