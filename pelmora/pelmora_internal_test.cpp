// Tests of pelmora's own functions where no input can reach them: this file
// compiles pelmora.cpp into itself (its main renamed), so the solver stays one
// self-contained file with no hooks for tests.
//
// The climbs' searches on the stack, and the climbs themselves, against plain
// loops: a scan for the stop depth, and a walk up the links one node at a
// time for the gains. The cells of INT_MAX after the values, which those
// searches read past a stack's root and no answer shows.
//
// The sizes of its blocks: one that does not fit in a size_t throws
// std::bad_alloc (which the solver reports as "out of memory") before anything
// is allocated, never a block of the wrapped-around size. A 32-bit build
// reaches that from about 4.1e7 values (an input of 84 MB at least), a 64-bit
// one never; the checks are the same at every width of size_t, so they are
// tested here at the ends of this one.
#include "testsupport/rng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#define main pelmoraMain
#include "pelmora.cpp"
#undef main

namespace {

TEST(PelmoraSizes, ProductsThatFit)
{
    struct Case {
        size_t count, unit, product;
    };
    const Case cases[] = {
        {0, SIZE_MAX, 0},
        {SIZE_MAX, 0, 0},
        {SIZE_MAX, 1, SIZE_MAX},
        {1, SIZE_MAX, SIZE_MAX},
        {SIZE_MAX / sizeof(int), sizeof(int), SIZE_MAX - (sizeof(int) - 1)},
        {SIZE_MAX / sizeof(long long), sizeof(long long), SIZE_MAX - (sizeof(long long) - 1)},
        {SIZE_MAX / roomHugePage, roomHugePage, SIZE_MAX - (roomHugePage - 1)},
        {30, SIZE_MAX / 30, SIZE_MAX / 30 * 30},
    };
    for (const Case& c : cases) EXPECT_EQ(bytesFor(c.count, c.unit), c.product) << c.count << " * " << c.unit;
}

TEST(PelmoraSizes, ProductsThatWrapThrow)
{
    struct Case {
        size_t count, unit;
    };
    const Case cases[] = {
        {SIZE_MAX / sizeof(int) + 1, sizeof(int)},
        {SIZE_MAX / sizeof(long long) + 1, sizeof(long long)},
        {SIZE_MAX / roomHugePage + 1, roomHugePage},
        {30, SIZE_MAX / 30 + 1},
        {SIZE_MAX / 30 + 1, 30},
        {2, SIZE_MAX / 2 + 1},
        {SIZE_MAX, SIZE_MAX},
    };
    for (const Case& c : cases) EXPECT_THROW(bytesFor(c.count, c.unit), std::bad_alloc) << c.count << " * " << c.unit;
}

// Sizes whose plain size_t arithmetic wraps around to a small block: in the
// rounding up to whole huge pages, in the bytes of a count of ints or of long
// longs. Only sizes that fail before an allocation
// is tried are here: under AddressSanitizer a request of nearly SIZE_MAX
// bytes stops the process.
TEST(PelmoraSizes, BlocksTooLargeThrow)
{
    struct Case {
        const char* what;
        void* (*allocate)();
    };
    static const Case cases[] = {
        {"SIZE_MAX bytes", [] { return newRoom(SIZE_MAX); }},
        {"bytes that round up past SIZE_MAX", [] { return newRoom(SIZE_MAX - roomHugePage + 2); }},
        {"ints", [] { return static_cast<void*>(newInts(SIZE_MAX / sizeof(int) + 1)); }},
        {"long longs", [] { return static_cast<void*>(newLongLongs(SIZE_MAX / sizeof(long long) + 1)); }},
    };
    for (const Case& c : cases) {
        void* block = nullptr;
        EXPECT_THROW(block = c.allocate(), std::bad_alloc) << c.what;
        free(block);
    }
}

// readValues keeps the values in order and puts nearStops cells of INT_MAX
// after them, which the climbs' searches read past a stack's root. The input
// is a stream that is not a regular file (fmemopen), so that the array also
// grows from initialCount's guess as the values arrive.
TEST(PelmoraValues, PaddedPastTheLast)
{
    for (int n : {1, 5, 70000}) {
        std::string text;
        for (int i = 0; i < n; i++) text += std::to_string(i % 2 ? -i : i) + (i % 7 ? " " : "\n");
        FILE* in = fmemopen(&text[0], text.size(), "r");
        ASSERT_NE(in, nullptr);
        readFrom(in, "values");
        int* a = readValues(n);
        fclose(in);
        for (int i = 0; i < n; i++) ASSERT_EQ(a[i], i % 2 ? -i : i) << "a[" << i << "] of " << n;
        for (size_t k = 0; k < nearStops; k++) EXPECT_EQ(a[size_t(n) + k], INT_MAX) << "cell " << k << " past " << n;
        free(a);
    }
}

// lastWithin on non-decreasing values (few distinct ones, so that runs of
// equal values meet the limit, or spread ones, at the ends of the 32-bit
// range too), for every kind of guess: at the answer, before or after it, far
// away, past the end. The answer is the last index whose value is at most the
// limit, found by a scan.
TEST(PelmoraClimbs, LastWithinAsAScan)
{
    Rng rng(28);
    for (int round = 0; round < 20000; round++) {
        size_t count = size_t(rng.between(1, rng.chance(1, 4) ? 400 : 20));
        std::vector<int> value(count);
        long long v = rng.chance(1, 4) ? INT_MIN : rng.between(-1000, 1000);
        int spread = int(rng.chance(1, 2) ? 1 : rng.between(2, 1000000));
        for (size_t j = 0; j < count; j++) {
            value[j] = int(std::min<long long>(v, INT_MAX));
            v += rng.chance(1, 3) ? 0 : rng.between(0, spread);
        }
        long long limit = value[0] + (rng.chance(1, 2) ? rng.between(0, 3) : rng.between(0, 1LL << 33));
        if (rng.chance(1, 8)) limit = value[size_t(rng.between(0, int64_t(count) - 1))];
        size_t want = 0;
        while (want + 1 < count && value[want + 1] <= limit) want++;
        size_t guess = size_t(rng.between(0, int64_t(count) + 2));
        if (rng.chance(1, 4)) guess = size_t(std::max<long long>(0, (long long)want + rng.between(-2, 2)));
        ASSERT_EQ(lastWithin(value.data(), count, limit, guess), want)
            << "round " << round << ": " << count << " values, limit " << limit << ", guess " << guess;
    }
}

// climbStop on stacks as the climbs make them: v[0 .. count] non-decreasing
// (the top first, the root last), then nearStops cells of INT_MAX. The
// counts lie around shortStack and around nearStops; the last stop is
// anywhere on the stack, next to the answer, beyond the root or above the
// top; the limit reaches the root, the padding, or stops short at every
// depth. The answer is the last index whose value is at most the limit,
// found by a scan.
TEST(PelmoraClimbs, ClimbStopAsAScan)
{
    Rng rng(2029);
    const long long near = (long long)nearStops, shortCount = (long long)shortStack;
    for (int round = 0; round < 40000; round++) {
        long long around = rng.chance(1, 2) ? shortCount : rng.chance(1, 2) ? near : 4 * shortCount;
        size_t count = size_t(std::max<long long>(0, around + rng.between(-near - 2, near + 2)));
        std::vector<int> value(count + 1 + nearStops, INT_MAX);
        long long v = rng.chance(1, 4) ? INT_MIN : rng.between(-1000, 1000);
        int spread = int(rng.chance(1, 2) ? 1 : rng.between(2, 1000000));
        for (size_t j = 0; j <= count; j++) {
            value[j] = int(std::min<long long>(v, INT_MAX));
            v += rng.chance(1, 3) ? 0 : rng.between(0, spread);
        }
        long long limit = value[0] + (rng.chance(1, 2) ? rng.between(0, 3) : rng.between(0, 1LL << 33));
        if (rng.chance(1, 4)) limit = value[size_t(rng.between(0, int64_t(count)))] + rng.between(-1, 0);
        if (rng.chance(1, 16)) limit = INT_MAX + rng.between(-1, 1);
        limit = std::max<long long>(limit, value[0]);
        size_t want = 0;
        while (want < count && value[want + 1] <= limit) want++;
        const size_t top = 1000;
        size_t guess = size_t(rng.between(0, int64_t(count) + 2));
        if (rng.chance(1, 2)) guess = size_t(std::max<long long>(0, (long long)want + rng.between(-4, 2)));
        size_t stop = rng.chance(1, 16) ? top - size_t(rng.between(1, 3)) : top + guess;
        ASSERT_EQ(climbStop(value.data(), count, limit, stop, top), want)
            << "round " << round << ": " << count + 1 << " entries, limit " << limit << ", guess " << guess;
    }
}

// The largest gain by the definition: for each position i, up the
// nextNotSmaller links one at a time while a[w] - a[i] + 1 <= K, adding
// i - prevGreater[u] for every node u left behind.
long long plainBestGain(const std::vector<int>& a, int K)
{
    const int n = int(a.size());
    std::vector<int> next(size_t(n), -1), prevGreater(size_t(n), -1);
    for (int i = 0; i < n; i++) {
        for (int j = i + 1; j < n && next[size_t(i)] < 0; j++)
            if (a[size_t(j)] >= a[size_t(i)]) next[size_t(i)] = j;
        for (int p = i - 1; p >= 0 && prevGreater[size_t(i)] < 0; p--)
            if (a[size_t(p)] > a[size_t(i)]) prevGreater[size_t(i)] = p;
    }
    long long best = 0;
    for (int i = 0; i < n; i++) {
        long long gain = 0;
        for (int u = i, w = next[size_t(u)]; w >= 0 && (long long)a[size_t(w)] - a[size_t(i)] + 1 <= K;
             u = w, w = next[size_t(u)])
            gain += i - prevGreater[size_t(u)];
        best = std::max(best, gain);
    }
    return best;
}

// Inputs of up to 3000 values whose root paths are long and whose stop
// depths jump: rising runs of small or large steps, plateaus, dips of every
// depth (which pop part of the stack), sometimes moved to an end of the
// 32-bit range; K from 1 (single steps at most) to beyond every difference
// (every climb to its root). findLinks, then the climbs, as main runs them:
// the links and the counts of positions that have each one as their
// prevGreater against scans, the gain against plainBestGain.
TEST(PelmoraClimbs, BestGainAsAWalkUpTheLinks)
{
    Rng rng(2028);
    for (int round = 0; round < 150; round++) {
        int n = int(rng.between(1, 3000));
        std::vector<int> a;
        long long v = 0, least = 0, greatest = 0;
        while (int(a.size()) < n) {
            int kind = int(rng.between(0, 3)), run = int(rng.between(1, 400));
            long long step = rng.chance(1, 2) ? 2 : rng.between(3, 100000);
            for (int k = 0; k < run && int(a.size()) < n; k++) {
                switch (kind) {
                case 0: v += rng.between(0, step); break;      // rising
                case 1: break;                                 // a plateau
                case 2: v += rng.between(-step, step); break;  // anything
                default: if (k == 0) v -= rng.between(1, 4 * step * run); break; // a dip, then flat
                }
                least = std::min(least, v);
                greatest = std::max(greatest, v);
                a.push_back(int(v));
            }
        }
        // v stays within about 3000 * 4 * 10^5 * 400 of 0: bring the values
        // into range, or to one of its ends.
        long long shift = -least + INT_MIN;
        if (greatest - least > (long long)UINT32_MAX) {
            for (int& x : a) x = int(((long long)x - least) / ((greatest - least) / UINT32_MAX + 1) + INT_MIN);
        } else {
            for (int& x : a) x = int(x + shift + (rng.chance(1, 2) ? 0 : (long long)UINT32_MAX - (greatest - least)));
        }
        int K = rng.chance(1, 6) ? 1 : rng.chance(1, 6) ? INT_MAX : int(rng.between(1, rng.between(2, 1000000)));
        std::vector<int> values = a, pops(a.size(), -1);
        values.resize(a.size() + nearStops, INT_MAX);
        std::vector<long long> links(a.size());
        findLinks(values.data(), a.size(), links.data(), pops.data());
        std::vector<int> wantPops(a.size(), 0);
        for (int i = 0; i < n; i++) {
            int earlier = i - 1;
            while (earlier >= 0 && a[size_t(earlier)] <= a[size_t(i)]) earlier--;
            ASSERT_EQ(links[size_t(i)], earlier) << "round " << round << ", position " << i;
            if (earlier >= 0) wantPops[size_t(earlier)]++;
        }
        ASSERT_EQ(pops, wantPops) << "round " << round;
        ASSERT_EQ(bestGainOf(values.data(), links.data(), pops.data(), a.size(), K), plainBestGain(a, K))
            << "round " << round << ": n " << n << ", K " << K;
    }
}

} // namespace
