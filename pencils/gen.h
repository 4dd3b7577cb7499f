// Input generators for pencils.
#pragma once
#include "testsupport/rng.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct PencilsCase {
    std::vector<std::vector<int>> groups;
    int k = 0;
};

// A number of the given count of bytes, each 0x00, 0x7f, 0x80, 0xff or any:
// numbers that differ in every byte.
inline long long bytewise(Rng& rng, int bytes)
{
    static const long long picks[] = {0x00, 0x7f, 0x80, 0xff};
    long long v = 0;
    for (int b = 0; b < bytes; b++) v = v << 8 | (rng.chance(1, 3) ? rng.between(0, 255) : picks[rng.between(0, 3)]);
    return v;
}

// A case for the sorts, which take the groups' least and greatest values in
// passes over parts of their bits: up to 14 groups of up to 3 values that
// differ in every byte, most of them within 2^24 of one base (a random one,
// 0 so that they cross from negative to positive, an end of the 32-bit range
// or +-10^9), so that spreads under the cap are common, the rest anywhere;
// equal keys from groups that repeat an earlier one; some empty groups.
inline PencilsCase radixPencilsCase(Rng& rng)
{
    PencilsCase c;
    int n = int(rng.between(2, 14));
    static const long long bases[] = {0, INT_MIN, INT_MAX, -1000000000, 1000000000};
    long long base = rng.chance(1, 2) ? (long long)int32_t(uint32_t(bytewise(rng, 4))) : bases[rng.between(0, 4)];
    for (int i = 0; i < n; i++) {
        std::vector<int> group;
        if (i > 0 && rng.chance(1, 5)) {
            group = c.groups[size_t(rng.between(0, i - 1))];
        } else {
            for (int m = rng.chance(1, 8) ? 0 : int(rng.between(1, 3)); m > 0; m--) {
                long long v = rng.chance(1, 4) ? (long long)int32_t(uint32_t(bytewise(rng, 4)))
                                               : base + (rng.chance(1, 2) ? 1 : -1) * bytewise(rng, 3);
                group.push_back(int(std::clamp<long long>(v, INT_MIN, INT_MAX)));
            }
        }
        c.groups.push_back(group);
    }
    c.k = rng.chance(1, 8) ? int(rng.between(-1, n + 1)) : int(rng.between(1, n));
    return c;
}

// A small random case: up to 9 groups of up to 4 values (some empty), k from
// -1 to n + 1, values from one of several ranges: a narrow one (many ties),
// a wide one (spreads above the cap), near the ends of the 32-bit range, or
// all; or, one time in four, a case for the sorts.
inline PencilsCase smallPencilsCase(Rng& rng)
{
    if (rng.chance(1, 4)) return radixPencilsCase(rng);
    PencilsCase c;
    int n = int(rng.between(0, 9));
    long long lo, hi;
    switch (rng.between(0, 4)) {
    case 0: lo = -5, hi = 5; break;
    case 1: lo = 0, hi = 30; break;
    case 2: lo = -1200000000, hi = 1200000000; break;
    case 3: lo = INT_MIN, hi = INT_MIN + 4; break;
    default: lo = INT_MIN, hi = INT_MAX; break;
    }
    bool nearTop = rng.chance(1, 6); // some values at the very top of the range
    int emptyOdds = int(rng.between(0, 3)); // in 6
    for (int i = 0; i < n; i++) {
        int m = rng.chance(emptyOdds, 6) ? 0 : int(rng.between(1, 4));
        std::vector<int> group;
        for (int j = 0; j < m; j++)
            group.push_back(nearTop && rng.chance(1, 2) ? int(rng.between(INT_MAX - 3, INT_MAX))
                                                        : int(rng.between(lo, hi)));
        c.groups.push_back(group);
    }
    c.k = rng.chance(1, 4) ? int(rng.between(-1, n + 1)) : int(rng.between(1, std::max(n, 1)));
    return c;
}

// The input for a case, with varying white space.
inline std::string pencilsInput(const PencilsCase& c, Rng& rng)
{
    static const char* const gaps[] = {" ", "\n", "  \t", "\r\n"};
    auto gap = [&] { return std::string(gaps[rng.between(0, 3)]); };
    std::string s = std::to_string(c.groups.size()) + gap() + std::to_string(c.k);
    for (const std::vector<int>& group : c.groups) {
        s += gap() + std::to_string(group.size());
        for (int x : group) s += gap() + std::to_string(x);
    }
    return s + (rng.chance(1, 2) ? "\n" : "");
}

// Writes a large input to out: groups of 1 to 8 values in [-10^9, 10^9],
// `values` values in all, one group a line; k is n / 2 or 1.
inline void writeLargePencils(Rng& rng, long long values, bool kIsOne, FILE* out)
{
    std::vector<unsigned char> sizes;
    for (long long left = values; left > 0;) {
        long long m = std::min<long long>(rng.between(1, 8), left);
        sizes.push_back((unsigned char)m);
        left -= m;
    }
    long long n = (long long)sizes.size();
    fprintf(out, "%lld %lld\n", n, kIsOne ? 1 : n / 2);
    std::string line;
    char digits[16];
    for (unsigned char m : sizes) {
        line.assign(1, char('0' + m));
        for (int j = 0; j < m; j++) {
            long long x = rng.between(-1000000000, 1000000000);
            unsigned long long v = x < 0 ? 0ULL - (unsigned long long)x : (unsigned long long)x;
            int len = 0;
            do digits[len++] = char('0' + v % 10), v /= 10; while (v);
            line += ' ';
            if (x < 0) line += '-';
            while (len) line += digits[--len];
        }
        line += '\n';
        fwrite(line.data(), 1, line.size(), out);
    }
}
