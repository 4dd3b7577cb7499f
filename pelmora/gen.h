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

// The group size of laneGroupsPelmoraCase: the shape of its cases (lengths
// around multiples of it), not a constant of the solver.
static const int pelmoraGroup = 16;

// A longer case: n up to six and a half groups of pelmoraGroup (about 100),
// half the time a whole number of groups or one or two either way. Shapes: plateaus of
// equal values, one long non-decreasing chain (as deep as the sequence) with
// a dip now and then, few distinct values (ties everywhere), or anything in a
// spread; sometimes moved to an end of the 32-bit range. K mostly within the
// values' range, so that climbs stop part way up their chains.
inline PelmoraCase laneGroupsPelmoraCase(Rng& rng)
{
    const int lanes = pelmoraGroup;
    PelmoraCase c;
    int n = rng.chance(1, 2) ? int(rng.between(1, 6)) * lanes + int(rng.between(-2, 2))
                             : int(rng.between(lanes + 1, 6 * lanes + lanes / 2));
    int spread = int(rng.chance(1, 3) ? 2 : rng.between(3, 60));
    int shape = int(rng.between(0, 3));
    long long value = rng.between(-spread, spread);
    for (int i = 0; i < n; i++) {
        switch (shape) {
        case 0: if (rng.chance(1, 6)) value += rng.between(-2, 2); break;
        case 1: value += rng.chance(1, 12) ? -rng.between(1, 2 * spread) : rng.between(0, 2); break;
        case 2: value = rng.between(0, 2); break;
        default: value = rng.between(-spread, spread); break;
        }
        c.a.push_back(int(value));
    }
    long long least = *std::min_element(c.a.begin(), c.a.end()), greatest = *std::max_element(c.a.begin(), c.a.end());
    if (rng.chance(1, 8)) {
        long long shift = rng.chance(1, 2) ? INT_MAX - greatest : INT_MIN - least;
        for (int& v : c.a) v = int(v + shift);
    }
    switch (rng.between(0, 7)) {
    case 0: c.K = int(rng.between(-2, 1)); break;
    case 1: c.K = rng.chance(1, 2) ? INT_MAX : INT_MIN; break;
    default: c.K = int(1 + rng.between(0, greatest - least + 1) / rng.between(1, 6)); break;
    }
    return c;
}

// A small random case: n up to 12, with ties, sorted and reverse-sorted runs,
// extreme values, and K from INT_MIN through small values to INT_MAX; or, one
// time in four, a case of several lane groups.
inline PelmoraCase smallPelmoraCase(Rng& rng)
{
    if (rng.chance(1, 4)) return laneGroupsPelmoraCase(rng);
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
//   random9:       positive nine-digit values, [10^8, 10^9 - 1], K = 10^9
//   ties:          values in [0, 99] (many equal values), K = 10
//   nondecreasing: one chain of n nodes, steps of 0 .. 100, K = 10^5
//   decreasing:    strictly decreasing, every position a root, K = 10^9
//   chains-root:   four chains of n/4 nodes side by side (each above the
//                  next), steps of 0 .. 3, K = 2^31 - 1: every climb runs
//                  to its chain's root
//   chains-step:   the same with steps of 1 or 2 and K = 2: a climb takes
//                  one step (to a parent one above it) or none
inline bool largePelmoraCase(Rng& rng, const std::string& shape, int n, PelmoraCase& c)
{
    c.a.resize(size_t(n));
    if (shape == "random") {
        c.K = 1000000000;
        for (int& v : c.a) v = int(rng.between(-1000000000, 1000000000));
    } else if (shape == "random9") {
        c.K = 1000000000;
        for (int& v : c.a) v = int(rng.between(100000000, 999999999));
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
    } else if (shape == "chains-root" || shape == "chains-step") {
        bool root = shape == "chains-root";
        c.K = root ? INT_MAX : 2;
        const int chains = 4;
        // From the right: each chain starts above the largest value of the
        // one after it, so no link leaves a chain.
        long long v = -1000000000;
        for (int chain = chains - 1; chain >= 0; chain--) {
            int first = int((long long)n * chain / chains), last = int((long long)n * (chain + 1) / chains);
            for (int i = first; i < last; i++) {
                c.a[size_t(i)] = int(std::min<long long>(v, INT_MAX));
                v += root ? rng.between(0, 3) : rng.between(1, 2);
            }
            v += 1; // the next chain, to the left, starts above this one's last value
        }
    } else {
        return false;
    }
    return true;
}

// The cases of the test set, written in the exact layout (pelmoraPlanInput):
// n values of one of these shapes, with the K given.
//   full:      every value anywhere in the 32-bit range
//   wide:      values in [-10^9, 10^9]
//   digits:    values in [0, 99] (ties everywhere)
//   equal:     one value, in [-9, 9], n times (one chain as deep as n)
//   up:        strictly increasing, steps of 1 .. 3 (one chain)
//   upties:    non-decreasing, steps of 0 .. 2 (one chain with ties)
//   down:      strictly decreasing, steps of 1 .. 3 (every position a root)
//   walk:      a random walk, steps of -3 .. 3
//   extremes:  only the values INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1
//              and INT_MAX
//   mountains: runs up and down of 1 .. 1000 values, steps of 0 .. 5
//   span:      non-decreasing from INT_MIN to INT_MAX (one chain whose
//              values lie far apart)
inline const char* const planPelmoraShapes[] = {"full", "wide",   "digits",   "equal",     "up",  "upties",
                                                 "down", "walk", "extremes", "mountains", "span"};

inline bool planPelmoraCase(Rng& rng, const std::string& shape, int n, int K, PelmoraCase& c)
{
    c.K = K;
    c.a.assign(size_t(n), 0);
    if (shape == "full") {
        for (int& v : c.a) v = int(rng.between(INT_MIN, INT_MAX));
    } else if (shape == "wide") {
        for (int& v : c.a) v = int(rng.between(-1000000000, 1000000000));
    } else if (shape == "digits") {
        for (int& v : c.a) v = int(rng.between(0, 99));
    } else if (shape == "equal") {
        int value = int(rng.between(-9, 9));
        for (int& v : c.a) v = value;
    } else if (shape == "up" || shape == "upties" || shape == "down") {
        // At most 3 * 2 * 10^6 from a start within 1000 of 0: no overflow.
        long long value = rng.between(-1000, 1000);
        int least = shape == "upties" ? 0 : 1;
        for (int& v : c.a) {
            v = int(value);
            long long stride = rng.between(least, shape == "upties" ? 2 : 3);
            value += shape == "down" ? -stride : stride;
        }
    } else if (shape == "walk") {
        long long value = 0;
        for (int& v : c.a) {
            v = int(value);
            value = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value + rng.between(-3, 3)));
        }
    } else if (shape == "extremes") {
        static const int values[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
        for (int& v : c.a) v = values[rng.between(0, 6)];
    } else if (shape == "mountains") {
        long long value = 0;
        for (int i = 0; i < n;) {
            int sign = rng.chance(1, 2) ? 1 : -1;
            for (long long run = rng.between(1, 1000); run > 0 && i < n; run--, i++) {
                c.a[size_t(i)] = int(value);
                value = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value + sign * rng.between(0, 5)));
            }
        }
    } else if (shape == "span") {
        for (int& v : c.a) v = int(rng.between(INT_MIN, INT_MAX));
        std::sort(c.a.begin(), c.a.end());
        if (n > 0) c.a.front() = INT_MIN, c.a.back() = INT_MAX;
    } else {
        return false;
    }
    return true;
}

// The input text of a case in the exact layout: "n K", then the values on
// one line (left out when there are none), one blank between tokens.
inline std::string pelmoraPlanInput(const PelmoraCase& c)
{
    std::string text = std::to_string(c.a.size()) + " " + std::to_string(c.K) + "\n";
    for (size_t i = 0; i < c.a.size(); i++) text += std::to_string(c.a[i]) + (i + 1 < c.a.size() ? " " : "\n");
    return text;
}
