#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/program_operation.h"
#include "files/polygon_file.h"
#include "geometry/workspace.h"
#include "tests/support/scratch_folder.h"

namespace {

struct Components {
    int islands;
    int holes;
};

Components compute(Engine& engine, int16_t operation) {
    runProgramOperation(engine, operation);
    Components found = {0, 0};
    for (int i = 0; i < resultCount; ++i) {
        (resultIsHole[i] ? found.holes : found.islands)++;
    }
    return resultCount < 0 ? Components{-1, -1} : found;
}

class SampleResults : public ScratchFolder {};

// What each shipped dataset is there to show, as islands and holes of the four
// operations (intersection, union, A-B, B-A); -1 for a failed operation.
TEST_F(SampleResults, EachDatasetShowsWhatItsDescriptionSays) {
    std::filesystem::current_path(VOXTELA_SOURCE_DIR "/data");
    const struct {
        const char* name;
        Components expected[4];
    } datasets[] = {
        {"pdat1", {{1, 0}, {1, 0}, {1, 0}, {1, 0}}},  // overlapping squares
        {"pdat2", {{1, 0}, {1, 0}, {1, 1}, {0, 0}}},  // B inside A
        {"pdat3", {{0, 0}, {1, 0}, {1, 0}, {1, 0}}},  // a shared side
        {"pdat5", {{0, 0}, {2, 0}, {1, 0}, {1, 0}}},  // disjoint
        {"pdat6", {{1, 0}, {1, 0}, {0, 0}, {0, 0}}},  // identical
        {"pdat7", {{3, 0}, {1, 2}, {4, 0}, {4, 0}}},  // comb and notched bar
        {"pdat8", {{1, 0}, {1, 0}, {1, 1}, {0, 0}}},  // 100 vertices, one inside the other
        {"pdat9", {{1, 0}, {1, 0}, {2, 0}, {2, 0}}},  // two triangles
        // 100 vertices crossing: union and A-B would need components beyond 100 sides.
        {"pdat10", {{1, 0}, {-1, -1}, {-1, -1}, {3, 0}}},
    };
    Engine engine(EngineMode::Program);
    for (const auto& d : datasets) {
        for (int16_t operation = 0; operation < 4; ++operation) {
            ASSERT_EQ(loadPolygonFile(d.name), LOAD_DONE);
            Components c = compute(engine, operation);
            EXPECT_EQ(c.islands, d.expected[operation].islands) << d.name << " " << operation;
            EXPECT_EQ(c.holes, d.expected[operation].holes) << d.name << " " << operation;
            EXPECT_FALSE(engine.secondPassRan()) << d.name << " " << operation;
        }
    }
}

}  // namespace
