// The stored-edge steps against their plain scans: the same answers, the same edge list and
// flags, the same loops vertex for vertex, on edges whose ends sit within a tolerance or two
// of each other, where samePoint links points that are not linked to each other.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adversarial_inputs.h"
#include "engine/component_assembly.h"
#include "engine/edge_selection.h"
#include "engine_test_support.h"
#include "equivalence_checks.h"
#include "reference_steps.h"

namespace {

// Mostly none; else within the tolerance of the node, but two of them may be past it apart.
double jitter(Random* random) {
    static const double offsets[] = {4e-8, -4e-8, 6e-8, -6e-8};
    return random->below(3) == 0 ? offsets[random->below(4)] : 0.0;
}

Point jittered(Random* random, int node) {
    // On the lines of the 1/1024 stretches by which edges are filed, in different buckets.
    const double step = 131.0 / 1024;
    return {0.25 + step * (node % 5) + jitter(random), 0.25 + step * (node / 5) + jitter(random)};
}

// Closed walks over a 5 x 5 lattice, often through the same nodes (figure eights, shared
// and doubled sides), mixed with stray edges and offers repeated in either direction.
std::vector<std::pair<Point, Point>> hostileOffers(Random* random) {
    std::vector<std::pair<Point, Point>> offers;
    const int walks = 1 + random->below(6);
    for (int w = 0; w < walks; w++) {
        const int length = 2 + random->below(w == 0 && random->below(4) == 0 ? 110 : 12);
        std::vector<int> nodes;
        for (int k = 0; k < length; k++) {
            nodes.push_back(random->below(25));
        }
        for (size_t k = 0; k < nodes.size(); k++) {
            offers.push_back(
                {jittered(random, nodes[k]), jittered(random, nodes[(k + 1) % nodes.size()])});
        }
    }
    // Half the lists only hold whole walks, which assembly can use up.
    const bool stray = random->below(2) == 0;
    const int extras = stray ? random->below(8) : 0;
    for (int k = 0; k < extras; k++) {
        offers.push_back(
            {jittered(random, random->below(25)), jittered(random, random->below(25))});
    }
    for (size_t k = offers.size(); k-- > 1;) {
        if (random->below(3) == 0) {
            std::swap(offers[k],
                      offers[static_cast<size_t>(random->below(static_cast<int>(k) + 1))]);
        }
        if (stray && random->below(6) == 0) {
            offers.push_back({offers[k].second, offers[k].first});
        }
    }
    return offers;
}

TEST(EdgeChaining, StoresAndChainsAsThePlainScans) {
    Random random = {7};
    ReferenceEdges expected;
    const auto work = std::make_unique<ProgramWork>();
    int outcomes[3] = {0, 0, 0};  // loops written, lists used up, failures
    for (int run = 0; run < 3000; run++) {
        startPass(work.get(), FIRST_PASS_RULES);
        expected.edges.clear();
        for (const auto& [p, q] : hostileOffers(&random)) {
            ASSERT_EQ(addEdge(work.get(), p, q), referenceAddEdge(&expected, p, q))
                << "run " << run;
        }
        ASSERT_NO_FATAL_FAILURE(expectSameEdges(*work, expected, true)) << "run " << run;
        // Some edges taken already, as by loops before.
        const bool takeSome = random.below(4) == 0;
        for (size_t i = 0; takeSome && i < expected.edges.size(); i++) {
            if (random.below(10) == 0) {
                work->edges[i].used = expected.edges[i].used = 1;
            }
        }
        work->failure = Outcome::Result;
        for (int16_t k = 0; k < MAX_RESULTS; k++) {
            static Polygon loop;
            Outcome failure = Outcome::Result;
            const int result = referenceAssembleComponent(&expected, &loop, &failure);
            ASSERT_EQ(assembleComponent(work.get(), k), result) << "run " << run << " loop " << k;
            ASSERT_NO_FATAL_FAILURE(expectSameEdges(*work, expected, true)) << "run " << run;
            const Polygon& written = work->results[k];
            if (result == 1) {
                outcomes[0]++;
                ASSERT_EQ(written.count, loop.count);
                for (int v = 0; v < loop.count; v++) {
                    ASSERT_EQ(written.x[v], loop.x[v]) << "run " << run;
                    ASSERT_EQ(written.y[v], loop.y[v]) << "run " << run;
                }
                continue;
            }
            if (result == -1) {
                outcomes[2]++;
                EXPECT_EQ(work->failure, failure);
            } else {
                outcomes[1]++;
            }
            break;
        }
    }
    // All three ends of assembly are reached many times over.
    for (int count : outcomes) {
        EXPECT_GT(count, 200) << outcomes[0] << " " << outcomes[1] << " " << outcomes[2];
    }
}

}  // namespace
