// Input generators for pencils.
#pragma once
#include "testsupport/rng.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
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

// A number as the input may spell it, for the readers' every path: mostly
// plainly; or with leading zeros (up to 20 digits in all, so past the 16
// that the fast readers take), a '+' before a number that is not negative,
// or "-0" for 0.
inline std::string spelledNumber(long long x, Rng& rng)
{
    std::string digits = std::to_string(x < 0 ? -x : x);
    switch (rng.between(0, 7)) {
    case 0: digits = std::string(size_t(rng.between(1, std::max<long long>(1, 20 - (long long)digits.size()))), '0') + digits; break;
    case 1: return (x >= 0 ? "+" : "-") + digits;
    case 2: if (x == 0) return "-0"; break;
    default: break;
    }
    return (x < 0 ? "-" : "") + digits;
}

// A run of blanks: mostly one, or a few of every kind, or a long run (more
// than a 64-byte window of the readers).
inline std::string spelledGap(Rng& rng)
{
    static const char blanks[] = {' ', '\t', '\n', '\v', '\f', '\r'};
    switch (rng.between(0, 9)) {
    case 0: return "\r\n";
    case 1: {
        std::string gap;
        for (long long i = rng.between(2, 6); i > 0; i--) gap += blanks[rng.between(0, 5)];
        return gap;
    }
    case 2: return std::string(size_t(rng.between(60, 200)), rng.chance(1, 2) ? ' ' : '\n');
    default: return rng.chance(1, 3) ? "\n" : " ";
    }
}

// The input for a case with its numbers and blanks spelled in every way the
// task allows (spelledNumber, spelledGap): the answer is the case's.
inline std::string spelledPencilsInput(const PencilsCase& c, Rng& rng)
{
    std::string s = spelledNumber((long long)c.groups.size(), rng) + spelledGap(rng) + spelledNumber(c.k, rng);
    for (const std::vector<int>& group : c.groups) {
        s += spelledGap(rng) + spelledNumber((long long)group.size(), rng);
        for (int x : group) s += spelledGap(rng) + spelledNumber(x, rng);
    }
    return s + (rng.chance(1, 2) ? spelledGap(rng) : "");
}

// A case of thousands of groups, whose input (pencilsInput) is some hundreds
// of kilobytes to a few megabytes: groups mostly of 1 to 6 values, some
// empty, some of hundreds (longer than a reader's batch of tokens); values of
// one kind for the whole case or mixed (1 to 10 digits, either sign, near the
// ends of the 32-bit range); k = 1, 2, n / 2, n or any.
inline PencilsCase largePencilsCase(Rng& rng)
{
    PencilsCase c;
    int n = int(rng.between(2000, 60000));
    int kind = int(rng.between(0, 4));
    auto value = [&]() -> int {
        int k = kind == 4 ? int(rng.between(0, 3)) : kind;
        switch (k) {
        case 0: return int(rng.between(100000000, 999999999));
        case 1: return int(rng.between(-1000000000, 1000000000));
        case 2: return int(rng.between(0, 999));
        default: {
            long long digits = rng.between(1, 10), top = 1;
            for (long long d = 0; d < digits; d++) top *= 10;
            long long v = rng.chance(1, 8) ? (rng.chance(1, 2) ? INT_MAX - rng.between(0, 3) : INT_MIN + rng.between(0, 3))
                                           : rng.between(top / 10, top - 1);
            return int(std::clamp<long long>(rng.chance(1, 2) ? -v : v, INT_MIN, INT_MAX));
        }
        }
    };
    for (int i = 0; i < n; i++) {
        int m = rng.chance(1, 10) ? 0 : rng.chance(1, 200) ? int(rng.between(100, 400)) : int(rng.between(1, 6));
        std::vector<int> group;
        for (int j = 0; j < m; j++) group.push_back(value());
        c.groups.push_back(group);
    }
    static const int ks[] = {1, 2};
    switch (rng.between(0, 4)) {
    case 0: case 1: c.k = ks[rng.between(0, 1)]; break;
    case 2: c.k = n / 2; break;
    case 3: c.k = n; break;
    default: c.k = int(rng.between(1, n)); break;
    }
    return c;
}

// The input of a large case: plain or spelled, as the seed's next draw says.
inline std::string largePencilsInput(const PencilsCase& c, Rng& rng)
{
    return rng.chance(1, 2) ? pencilsInput(c, rng) : spelledPencilsInput(c, rng);
}

// The values of a large input:
//   mixed:  [-10^9, 10^9] (half negative, nine digits mostly), groups of 1 to 8
//   9digit: positive nine-digit values, [10^8, 10^9 - 1], groups of 1 to 6
//   wide:   positive values of nine or ten digits, [10^8, 2^31 - 1], groups of 1 to 6
//   small:  one to three digits (each width as likely), groups of 1 to 6
// A mix of signs and widths, tokens of one width, and short tokens: readers
// that guess a token's end or parse several digits at once differ on them.
enum class PencilsValues { mixed, nineDigits, wide, small };

inline bool pencilsValuesNamed(const std::string& name, PencilsValues& values)
{
    static const std::pair<const char*, PencilsValues> names[] = {{"mixed", PencilsValues::mixed},
                                                                  {"9digit", PencilsValues::nineDigits},
                                                                  {"wide", PencilsValues::wide},
                                                                  {"small", PencilsValues::small}};
    for (const auto& [n, v] : names)
        if (name == n) {
            values = v;
            return true;
        }
    return false;
}

// Writes a large input to out: `values` values in all, in groups (one a line)
// of the sizes and values that `kind` names; k is n / 2 or 1.
inline void writeLargePencils(Rng& rng, long long values, bool kIsOne, FILE* out,
                              PencilsValues kind = PencilsValues::mixed)
{
    const int largestGroup = kind == PencilsValues::mixed ? 8 : 6;
    auto value = [&]() -> long long {
        switch (kind) {
        case PencilsValues::mixed: return rng.between(-1000000000, 1000000000);
        case PencilsValues::nineDigits: return rng.between(100000000, 999999999);
        case PencilsValues::wide: return rng.between(100000000, INT_MAX);
        case PencilsValues::small: break;
        }
        static const long long from[] = {0, 10, 100}, to[] = {9, 99, 999};
        int width = int(rng.between(0, 2));
        return rng.between(from[width], to[width]);
    };
    std::vector<unsigned char> sizes;
    for (long long left = values; left > 0;) {
        long long m = std::min<long long>(rng.between(1, largestGroup), left);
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
            long long x = value();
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

// The limits of a test and of the validator: at most 10^6 groups, whose
// counts add up to at most 2 * 10^6.
const long long pencilsMaxGroups = 1000000, pencilsMaxValues = 2000000;

// Writes a case to out in the exact layout: "n k", then one line a group,
// its count and its values, single blanks between them.
inline void writePencilsCase(const PencilsCase& c, FILE* out)
{
    fprintf(out, "%zu %d\n", c.groups.size(), c.k);
    std::string line;
    for (const std::vector<int>& group : c.groups) {
        line = std::to_string(group.size());
        for (int x : group) line += ' ' + std::to_string(x);
        line += '\n';
        fwrite(line.data(), 1, line.size(), out);
    }
}

// Random groups: n groups of mlo to mhi values each (uniform), k as given.
// Without a width the values are uniform in [vlo, vhi]; with one, each group
// draws a centre c in [vlo, vhi - width] and its values in [c, c + width], so
// that the groups are narrow and a choice of many of them can still have a
// spread under the cap. The caller keeps 0 <= mlo <= mhi, vlo <= vhi and
// 0 <= width <= vhi - vlo.
struct PencilsGroupsShape {
    long long n = 0, k = 0, mlo = 0, mhi = 0, vlo = 0, vhi = 0;
    long long width = -1; // -1: none
};

inline void writeRandomGroups(Rng& rng, const PencilsGroupsShape& s, FILE* out)
{
    fprintf(out, "%lld %lld\n", s.n, s.k);
    std::string line;
    for (long long i = 0; i < s.n; i++) {
        long long m = rng.between(s.mlo, s.mhi);
        long long lo = s.vlo, hi = s.vhi;
        if (s.width >= 0) {
            lo = rng.between(s.vlo, s.vhi - s.width);
            hi = lo + s.width;
        }
        line = std::to_string(m);
        for (long long j = 0; j < m; j++) line += ' ' + std::to_string(rng.between(lo, hi));
        line += '\n';
        fwrite(line.data(), 1, line.size(), out);
    }
}
