// Reference for path, computed another way: the four values by their
// definitions in 128-bit arithmetic, the least by sorting, and the two halves
// by an explicit truncating division.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

struct PathExpected {
    int unfit = -1;                    // the first of d1..d4 (0 to 3) that does not fit in 64 bits, or -1
    std::string errLine;               // the four values, as written to stderr (when they all fit)
    long long m = 0;                   // the least of them
    std::optional<long long> answer;   // nullopt: the answer does not fit in 64 bits
};

inline __int128 halfTowardZero(__int128 v) { return v >= 0 ? v / 2 : -((-v) / 2); }

inline PathExpected brutePath(long long x1, long long x2, long long x3, long long x4)
{
    __int128 d[4] = {((__int128)x1 - x3) * 4, (__int128)x4 * 4 - 3, (__int128)x3 * 4 - 2,
                     ((__int128)x2 - x4) * 4 + 3};
    PathExpected e;
    for (int i = 3; i >= 0; i--)
        if (d[i] < INT64_MIN || d[i] > INT64_MAX) e.unfit = i;
    if (e.unfit >= 0) return e;
    e.errLine = std::to_string((long long)d[0]) + " " + std::to_string((long long)d[1]) + " " +
                std::to_string((long long)d[2]) + " " + std::to_string((long long)d[3]) + "\n";
    std::sort(d, d + 4);
    __int128 m = d[0];
    e.m = (long long)m;
    __int128 product = (halfTowardZero(m) + 1) * (halfTowardZero(m + 1) + 1);
    if (product >= INT64_MIN && product <= INT64_MAX) e.answer = (long long)product;
    return e;
}
