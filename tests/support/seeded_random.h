#pragma once

// splitmix64: the same sequence on every platform, unlike the standard distributions, so a
// seeded test or benchmark sees the same inputs on every machine.

#include <cstdint>

struct Random {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform over [low, high), from the top 53 bits.
    double uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    // 0 .. n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
};
