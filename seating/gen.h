// Input generators for seating.
#pragma once
#include "testsupport/rng.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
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

// One time in four, counts damaged so that often no seating fits: one moved
// by one, set anywhere in -1..2k+2, swapped with another, all set at random,
// or all set near one of them.
inline void damageSomeCounts(Rng& rng, SeatingCase& t)
{
    if (!rng.chance(1, 4)) return;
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

// A case of counts of one and two digits side by side, for the reader's
// eight-byte step over one-digit counts: n from 11 to 17 (the seatings are
// written four seats a store: whole stores and one to three seats over,
// around 12 and 16), 2k+1 from 11 up, and as many ones, at random seats, as
// make a window hold 9.5 to 10.5 on average, so that counts lie on both sides
// of 10.
inline SeatingCase wideSeatingCase(Rng& rng)
{
    SeatingCase t;
    t.n = int(rng.between(11, 17));
    t.k = int(rng.between(5, (t.n - 1) / 2));
    int b = 2 * t.k + 1;
    int ones = std::min(t.n, int(rng.between(19, 21)) * t.n / (2 * b));
    std::vector<int> seats(t.n);
    std::fill(seats.begin(), seats.begin() + ones, 1);
    for (int i = t.n - 1; i > 0; i--) std::swap(seats[i], seats[rng.between(0, i)]);
    t.counts = slidingCounts(seats, t.k);
    return t;
}

// A small case for the differential test: the counts of a random seating
// (n <= 14) or, one time in four, a case of wide counts (n <= 17), and in
// about one case in four counts damaged so that often no seating fits.
inline SeatingCase smallSeatingCase(Rng& rng)
{
    SeatingCase t;
    if (rng.chance(1, 4)) {
        t = wideSeatingCase(rng);
    } else {
        t.n = int(rng.between(1, 14));
        t.k = int(rng.between(0, (t.n - 1) / 2));
        t.counts = slidingCounts(randomSeating(rng, t.n, t.k), t.k);
    }
    damageSomeCounts(rng, t);
    return t;
}

// The input file for a case: half the time the counts separated by single
// blanks (the form the reader takes eight bytes at a time), else by varying
// white space; sometimes a run of up to 70 blanks before the counts, which
// moves them against the ends of a 64-byte reading buffer.
inline std::string seatingInput(const SeatingCase& t, Rng& rng)
{
    static const char* const gaps[] = {" ", "\n", "  \t", "\r\n"};
    bool singleBlanks = rng.chance(1, 2);
    std::string text = std::to_string(t.n) + " " + std::to_string(t.k) + gaps[rng.between(0, 3)];
    if (rng.chance(1, 4)) text.append(size_t(rng.between(1, 70)), ' ');
    for (size_t i = 0; i < t.counts.size(); i++)
        text += std::to_string(t.counts[i]) +
                (i + 1 == t.counts.size() ? "\n" : singleBlanks ? " " : gaps[rng.between(0, 3)]);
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

// A case for the test set, of n seats and half-width k (0 <= k, 2k+1 <= n).
// The seating: "random" every seat 0 or 1 alike; "cycles" every cycle of step
// 2k+1 (the seats of one remainder mod gcd(n, 2k+1)) all 0 or all 1, so that
// the counts leave every cycle open; "mixed" half of the cycles so, the
// others random; "zeros" and "ones" every seat the same. damage then changes
// the counts, keeping each in 0..2k+1: "raise" adds one to a count below
// 2k+1, so that the counts add up to no multiple of 2k+1, as every seating's
// do, and no seating fits when k >= 1; "move" also takes one from another
// count above 0, so that their sum stays: mostly no seating fits, though a
// raise and a drop 2k+1 places apart are what moving a one to the next seat
// does; "" leaves them. A damage that no count allows (no count to raise, or
// none to lower) is left out.
inline SeatingCase shapedSeatingCase(Rng& rng, const std::string& seating, int n, int k, const std::string& damage)
{
    SeatingCase t;
    t.n = n;
    t.k = k;
    int b = 2 * k + 1, c = std::gcd(n, b);
    std::vector<int> cycleValue(c), constant(c);
    for (int i = 0; i < c; i++) {
        cycleValue[i] = int(rng.next() & 1);
        constant[i] = seating == "cycles" || (seating == "mixed" && rng.chance(1, 2));
    }
    std::vector<int> seats(n);
    for (int i = 0; i < n; i++) {
        if (seating == "zeros" || seating == "ones") seats[i] = seating == "ones";
        else seats[i] = constant[i % c] ? cycleValue[i % c] : int(rng.next() & 1);
    }
    t.counts = slidingCounts(seats, k);
    // A random count that is not `unlike` (-1 when every count is), from a
    // random place on.
    auto someCountOtherThan = [&](int unlike, int besides) {
        int from = int(rng.between(0, n - 1));
        for (int j = 0; j < n; j++) {
            int at = (from + j) % n;
            if (t.counts[at] != unlike && at != besides) return at;
        }
        return -1;
    };
    if (damage == "raise" || damage == "move") {
        int up = someCountOtherThan(b, -1);
        if (up >= 0) t.counts[up]++;
        if (damage == "move") {
            int down = someCountOtherThan(0, up);
            if (down >= 0) t.counts[down]--;
        }
    }
    return t;
}
