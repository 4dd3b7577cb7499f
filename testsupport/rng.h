// Small fixed PRNG (splitmix64) for generators and tests. The standard
// distributions differ between library versions; this one never changes, so a
// case is replayed exactly from its seed.
#pragma once
#include <cstdint>
#include <string>

struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [lo, hi], both ends included (lo <= hi).
    int64_t between(int64_t lo, int64_t hi)
    {
        uint64_t span = uint64_t(hi) - uint64_t(lo) + 1;
        if (span == 0) return int64_t(next());  // the whole 64-bit range
        return int64_t(uint64_t(lo) + next() % span);
    }

    // True with probability num/den.
    bool chance(int num, int den) { return between(0, den - 1) < num; }
};
