// engine_probe: one contestant's first runs of one operation on one row's pairs of the
// unbound tables, in a process of its own, so that what it allocates is its alone.
// engine_bench starts it for each contestant and row before timing them, and learns from it
// whether the contestant finishes within the bench's time (engine_bench stops a probe that
// runs too long) and what its results' areas and its peak memory are.
//
//     engine_probe CONTESTANT FAMILY VERTICES OPERATION PAIRS BUDGET
//
// CONTESTANT is an index into unboundContestants, OPERATION 0 .. 4 as Operation counts.
// Prints one line a pair: the result's area (-1 when the library gave none), the CPU seconds
// of the run, and the peak of the heap above what the process held before it, in bytes.
// Stops after a pair that took longer than BUDGET seconds. Exit status 2 for arguments it
// cannot use.

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../contestant.h"
#include "../unbound_rows.h"
#include "heap_count.h"

namespace {

double cpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool parseInt(const char* text, int low, int high, int* value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < low || parsed > high) {
        return false;
    }
    *value = static_cast<int>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int contestant = 0;
    LargeFamily family = LargeFamily::Smooth;
    int vertices = 0;
    int operation = 0;
    int pairs = 0;
    char* budgetEnd = nullptr;
    const double budget = argc == 7 ? std::strtod(argv[6], &budgetEnd) : 0;
    const int contestants = static_cast<int>(unboundContestants.size());
    if (argc != 7 || !parseInt(argv[1], 0, contestants - 1, &contestant) ||
        !largeFamilyNamed(argv[2], &family) || !parseInt(argv[3], 3, 100000000, &vertices) ||
        !parseInt(argv[4], 0, 4, &operation) || !parseInt(argv[5], 1, 1000, &pairs) ||
        budgetEnd == argv[6] || *budgetEnd != '\0') {
        std::fprintf(stderr,
                     "Usage: engine_probe CONTESTANT FAMILY VERTICES OPERATION PAIRS BUDGET\n");
        return 2;
    }
    const Contestant& c = *unboundContestants[static_cast<size_t>(contestant)];
    std::vector<LargePair> drawn;
    for (int seed = 1; seed <= pairs; seed++) {
        drawn.push_back(largePair(family, vertices, static_cast<uint64_t>(seed)));
    }
    c.prepare(drawn);
    for (int i = 0; i < pairs; i++) {
        const size_t before = heapInUse();
        restartHeapPeak();
        const double start = cpuSeconds();
        const double area = c.resultArea(i, static_cast<Operation>(operation));
        const double seconds = cpuSeconds() - start;
        std::printf("%.17g %.6f %zu\n", area, seconds, heapPeak() - before);
        std::fflush(stdout);
        if (seconds > budget) {
            break;
        }
    }
    return 0;
}
