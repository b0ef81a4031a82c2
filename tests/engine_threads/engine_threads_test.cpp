// Engines share nothing: two threads, each with an engine of either mode, compute their own
// pairs at the same time and get, bit for bit, what the same runs give one after another on
// one thread. The pairs cross in many places, and some lie within the tolerance of each other,
// so that program mode's second pass runs on snapped copies too.

#include <gtest/gtest.h>

#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "tests/support/large_pairs.h"

namespace {

struct Job {
    EngineMode mode;
    Operation operation;
    LargePair pair;
};

// Everything a run gives back, every coordinate by its bits.
struct Record {
    Outcome outcome;
    bool secondPassRan;
    bool turnedB;
    std::vector<ResultComponent> components;
    std::vector<Point> vertices;
};

bool sameRecord(const Record& p, const Record& q) {
    auto sameComponent = [](const ResultComponent& c, const ResultComponent& d) {
        return c.first == d.first && c.count == d.count && c.hole == d.hole;
    };
    return p.outcome == q.outcome && p.secondPassRan == q.secondPassRan && p.turnedB == q.turnedB &&
           std::equal(p.components.begin(), p.components.end(), q.components.begin(),
                      q.components.end(), sameComponent) &&
           p.vertices.size() == q.vertices.size() &&
           (p.vertices.empty() || std::memcmp(p.vertices.data(), q.vertices.data(),
                                              p.vertices.size() * sizeof(Point)) == 0);
}

// B as A with every vertex moved by a fraction of the tolerance: near contact all round.
LargePair nearCopy(const std::vector<Point>& a, double shift) {
    LargePair pair = {a, a};
    for (Point& p : pair.b) {
        p.x += shift;
    }
    return pair;
}

// One thread's work: program-mode pairs within the program's limits, among them near copies,
// and unbound pairs of some thousands of vertices; first is the seed it starts from.
std::vector<Job> jobsOfThread(uint64_t first) {
    const Operation programOperations[] = {Operation::Intersection, Operation::Union,
                                           Operation::AMinusB, Operation::BMinusA};
    std::vector<Job> jobs;
    for (uint64_t seed = first; seed < first + 12; seed++) {
        const int vertices = 20 + static_cast<int>(seed % 5) * 20;
        LargePair pair = largePair(LargeFamily::Stars, vertices, seed);
        if (seed % 3 == 0) {
            pair = nearCopy(pair.a, seed % 2 == 0 ? 5e-8 : 2e-7);
        }
        for (const Operation operation : programOperations) {
            jobs.push_back({EngineMode::Program, operation, pair});
        }
    }
    const LargeFamily families[] = {LargeFamily::Smooth, LargeFamily::Combs, LargeFamily::Stars};
    for (uint64_t seed = first; seed < first + 3; seed++) {
        const LargeFamily family = families[seed % 3];
        const int vertices = family == LargeFamily::Stars ? 300 : 3000;
        for (const Operation operation : {Operation::Union, Operation::AMinusB, Operation::Xor}) {
            jobs.push_back({EngineMode::Unbound, operation, largePair(family, vertices, seed)});
        }
    }
    return jobs;
}

// The jobs in turn, each on the engine of its mode; both engines kept from job to job.
std::vector<Record> runJobs(const std::vector<Job>& jobs) {
    Engine program(EngineMode::Program);
    Engine unbound(EngineMode::Unbound);
    std::vector<Record> records;
    for (const Job& job : jobs) {
        Engine& engine = job.mode == EngineMode::Program ? program : unbound;
        const Outcome outcome = engine.compute(job.operation, job.pair.a, job.pair.b);
        records.push_back({outcome,
                           engine.secondPassRan(),
                           engine.turnedB(),
                           {engine.components().begin(), engine.components().end()},
                           {engine.vertices().begin(), engine.vertices().end()}});
    }
    return records;
}

TEST(EngineThreads, TwoThreadsAtOnceComputeWhatOneThreadComputesInTurn) {
    const std::vector<Job> jobs[2] = {jobsOfThread(1), jobsOfThread(101)};
    std::vector<Record> inTurn[2];
    for (int t = 0; t < 2; t++) {
        inTurn[t] = runJobs(jobs[t]);
    }

    std::vector<Record> atOnce[2];
    std::latch start(2);
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; t++) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            atOnce[t] = runJobs(jobs[t]);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    int results = 0;
    int secondPasses = 0;
    for (int t = 0; t < 2; t++) {
        ASSERT_EQ(atOnce[t].size(), inTurn[t].size());
        for (size_t i = 0; i < inTurn[t].size(); i++) {
            EXPECT_TRUE(sameRecord(atOnce[t][i], inTurn[t][i])) << "thread " << t << " job " << i;
            results += inTurn[t][i].outcome == Outcome::Result;
            secondPasses += inTurn[t][i].secondPassRan;
        }
    }
    // The runs compute something, and program mode's second pass is among them.
    EXPECT_GT(results, 50);
    EXPECT_GT(secondPasses, 4);
}

}  // namespace
