// Input generators for pelmora.
#pragma once
#include "testsupport/rng.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

struct PelmoraCase {
    int K = 0;
    std::vector<int> a;
};

// A value near one of the interesting places: small numbers, the ends of the
// 32-bit range, or anywhere.
inline int pelmoraValue(Rng& rng, int spread)
{
    switch (rng.between(0, 5)) {
    case 0: return int(rng.between(INT_MIN, INT_MIN + 2));
    case 1: return int(rng.between(INT_MAX - 2, INT_MAX));
    case 2: return int(rng.between(INT_MIN, INT_MAX));
    default: return int(rng.between(-spread, spread));
    }
}

// A small random case: n up to 12, with ties, sorted and reverse-sorted runs,
// extreme values, and K from INT_MIN through small values to INT_MAX.
inline PelmoraCase smallPelmoraCase(Rng& rng)
{
    PelmoraCase c;
    int n = int(rng.between(0, 12));
    bool extremes = rng.chance(1, 4);
    int spread = int(rng.between(0, 3) == 0 ? 1 : rng.between(2, 20));
    while (int(c.a.size()) < n) {
        int value = extremes ? pelmoraValue(rng, spread) : int(rng.between(-spread, spread));
        int run = int(rng.between(1, 5));
        switch (rng.between(0, 3)) {
        case 0: // a non-decreasing run
            for (int k = 0; k < run && int(c.a.size()) < n; k++) {
                c.a.push_back(value);
                if (value < INT_MAX - 3) value += int(rng.between(0, 3));
            }
            break;
        case 1: // a non-increasing run
            for (int k = 0; k < run && int(c.a.size()) < n; k++) {
                c.a.push_back(value);
                if (value > INT_MIN + 3) value -= int(rng.between(0, 3));
            }
            break;
        default: c.a.push_back(value);
        }
    }
    switch (rng.between(0, 5)) {
    case 0: c.K = int(rng.between(-3, 0)); break;
    case 1: c.K = int(rng.between(INT_MIN, 0)); break;
    case 2: c.K = int(rng.between(INT_MAX - 3, INT_MAX)); break;
    case 3: c.K = int(rng.between(0, INT_MAX)); break;
    default: c.K = int(rng.between(1, 2 * spread + 2)); break;
    }
    return c;
}

// The input text of a case, with varying white space.
inline std::string pelmoraInput(const PelmoraCase& c, Rng& rng)
{
    static const char* const gaps[] = {" ", "\n", "  \t", "\r\n"};
    std::string text = std::to_string(c.a.size()) + gaps[rng.between(0, 3)] + std::to_string(c.K) + "\n";
    for (size_t i = 0; i < c.a.size(); i++)
        text += std::to_string(c.a[i]) + (i + 1 < c.a.size() ? gaps[rng.between(0, 3)] : "\n");
    return text;
}

// Large shaped cases for benchmarks:
//   random:        values in [-10^9, 10^9], K = 10^9
//   ties:          values in [0, 99] (many equal values), K = 10
//   nondecreasing: one chain of n nodes, steps of 0 .. 100, K = 10^5
//   decreasing:    strictly decreasing, every position a root, K = 10^9
inline bool largePelmoraCase(Rng& rng, const std::string& shape, int n, PelmoraCase& c)
{
    c.a.resize(size_t(n));
    if (shape == "random") {
        c.K = 1000000000;
        for (int& v : c.a) v = int(rng.between(-1000000000, 1000000000));
    } else if (shape == "ties") {
        c.K = 10;
        for (int& v : c.a) v = int(rng.between(0, 99));
    } else if (shape == "nondecreasing") {
        c.K = 100000;
        long long v = INT_MIN;
        for (int& x : c.a) {
            x = int(std::min<long long>(v, INT_MAX));
            v += rng.between(0, 100);
        }
    } else if (shape == "decreasing") {
        c.K = 1000000000;
        for (int i = 0; i < n; i++) c.a[i] = INT_MAX - i;
    } else {
        return false;
    }
    return true;
}
