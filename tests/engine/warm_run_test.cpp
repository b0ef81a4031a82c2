// The program's steps keep their storage from run to run: once a pair has gone through them,
// the same pair, or any pair no larger, goes through again without a single allocation. Every
// allocation of this test program is counted here.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/component_assembly.h"
#include "engine/edge_selection.h"
#include "engine/operation_rules.h"
#include "engine/program_work.h"
#include "engine/vertex_lists.h"
#include "tests/support/large_pairs.h"
#include "tests/support/polygon_setup.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations++;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

Polygon polygonOf(const std::vector<Point>& points) {
    Polygon poly;
    setPolygon(&poly, points);
    return poly;
}

// How many allocations one pass of the steps makes on the pair, as the operation runs them.
long allocationsOfPass(ProgramWork* work, Operation operation, const LargePair& pair,
                       PassRules rules) {
    const Polygon a = polygonOf(pair.a);
    const Polygon b = polygonOf(pair.b);
    const long before = allocations;
    startPass(work, rules);
    buildVertexLists(work, a, b);
    if (insertIntersections(work, a, b) > 0) {
        selectEdges(work, work->listA, keptLocationOfA(operation), work->locatorB, work->listB);
        selectEdges(work, work->listB, keptLocationOfB(operation), work->locatorA, work->listA);
        int16_t k = 0;
        while (k < MAX_RESULTS && assembleComponent(work, k) > 0) {
            k++;
        }
    }
    return allocations - before;
}

// B as A with every vertex moved by half the tolerance: near contact all round.
LargePair nearCopy(const std::vector<Point>& a) {
    LargePair pair = {a, a};
    for (Point& p : pair.b) {
        p.x += 5e-8;
    }
    return pair;
}

TEST(WarmRun, TheStepsAllocateNothingOnceTheyHaveTakenAPairAsLarge) {
    const auto work = std::make_unique<ProgramWork>();
    const LargePair large = largePair(LargeFamily::Stars, 100, 3);
    const LargePair small = largePair(LargeFamily::Combs, 40, 4);
    const LargePair near = nearCopy(largePair(LargeFamily::Stars, 60, 5).a);
    for (const Operation operation :
         {Operation::Intersection, Operation::Union, Operation::AMinusB, Operation::BMinusA}) {
        for (const PassRules rules : {FIRST_PASS_RULES, SECOND_PASS_RULES}) {
            allocationsOfPass(work.get(), operation, large, rules);
            EXPECT_EQ(allocationsOfPass(work.get(), operation, large, rules), 0);
            EXPECT_EQ(allocationsOfPass(work.get(), operation, small, rules), 0);
            EXPECT_EQ(allocationsOfPass(work.get(), operation, near, rules), 0);
        }
    }
}

// The counting itself: fresh storage allocates on its first pass.
TEST(WarmRun, FreshStorageAllocatesOnItsFirstPass) {
    const auto work = std::make_unique<ProgramWork>();
    EXPECT_GT(allocationsOfPass(work.get(), Operation::Union, largePair(LargeFamily::Stars, 100, 3),
                                FIRST_PASS_RULES),
              0);
}

}  // namespace
