// Input generators for seating.
#pragma once
#include "testsupport/rng.h"

#include <numeric>
#include <string>
#include <vector>

struct SeatingCase {
    int n = 0, k = 0;
    std::vector<int> counts;
};

// The window counts of a seating (ones among seats i-k..i+k, modulo n), with a
// window sliding around the circle.
inline std::vector<int> slidingCounts(const std::vector<int>& seats, int k)
{
    long long n = (long long)seats.size();
    std::vector<int> counts(n);
    int ones = 0;
    for (long long j = -k; j <= k; j++) ones += seats[(j + n) % n];
    for (long long i = 0; i < n; i++) {
        counts[i] = ones;
        ones += seats[(i + k + 1) % n] - seats[(i - k + n) % n];
    }
    return counts;
}

// A random seating. Some shapes keep seats constant along cycles of step 2k+1,
// since such cycles are the ones that the counts leave open.
inline std::vector<int> randomSeating(Rng& rng, int n, int k)
{
    int b = 2 * k + 1, c = std::gcd(n, b);
    int density = int(rng.between(0, 4)); // ones in quarters
    int shape = int(rng.between(0, 2));   // 0 random, 1 constant cycles, 2 some constant cycles
    std::vector<int> cycleValue(c), constant(c);
    for (int i = 0; i < c; i++) {
        cycleValue[i] = rng.chance(density, 4);
        constant[i] = shape == 1 || (shape == 2 && rng.chance(1, 2));
    }
    std::vector<int> seats(n);
    for (int i = 0; i < n; i++) seats[i] = constant[i % c] ? cycleValue[i % c] : rng.chance(density, 4);
    return seats;
}

// A small case for the differential test: the counts of a random seating
// (n <= 14), and in about one case in four counts damaged so that often no
// seating fits.
inline SeatingCase smallSeatingCase(Rng& rng)
{
    SeatingCase t;
    t.n = int(rng.between(1, 14));
    t.k = int(rng.between(0, (t.n - 1) / 2));
    t.counts = slidingCounts(randomSeating(rng, t.n, t.k), t.k);
    if (rng.chance(1, 4)) {
        int b = 2 * t.k + 1;
        int at = int(rng.between(0, t.n - 1));
        switch (rng.between(0, 4)) {
        case 0: t.counts[at] += rng.chance(1, 2) ? 1 : -1; break;
        case 1: t.counts[at] = int(rng.between(-1, b + 1)); break;
        case 2: std::swap(t.counts[at], t.counts[rng.between(0, t.n - 1)]); break;
        case 3: for (int& x : t.counts) x = int(rng.between(0, b)); break;
        default: {
            int common = t.counts[at];
            for (int& x : t.counts) x = common + int(rng.between(-1, 1));
            break;
        }
        }
    }
    return t;
}

// The input file for a case, with varying white space.
inline std::string seatingInput(const SeatingCase& t, Rng& rng)
{
    static const char* const gaps[] = {" ", "\n", "  \t", "\r\n"};
    std::string text = std::to_string(t.n) + " " + std::to_string(t.k) + gaps[rng.between(0, 3)];
    for (size_t i = 0; i < t.counts.size(); i++)
        text += std::to_string(t.counts[i]) + (i + 1 < t.counts.size() ? gaps[rng.between(0, 3)] : "\n");
    return text;
}

// A large case: the counts of a random seating of n seats, for a window shape
// ("k0": k = 0, "k1": k = 1, "tenth": k = n/10, "whole": 2k+1 = n, where an
// even n is taken one lower). With no, one count is raised by one, so that no
// seating fits.
inline SeatingCase largeSeatingCase(Rng& rng, const std::string& shape, int n, bool no)
{
    SeatingCase t;
    if (shape == "whole" && n % 2 == 0) n--;
    t.n = n;
    t.k = shape == "k0" ? 0 : shape == "k1" ? 1 : shape == "tenth" ? n / 10 : (n - 1) / 2;
    std::vector<int> seats(n);
    for (int& s : seats) s = int(rng.next() & 1);
    t.counts = slidingCounts(seats, t.k);
    if (no) t.counts[rng.between(0, n - 1)]++;
    return t;
}
