// Input generators for path.
#pragma once
#include "testsupport/rng.h"

#include <cstdint>
#include <string>

// Four numbers: mostly small ones, so that every one of d1..d4 can be the
// least and m takes negative, zero and positive values; one time in four
// each is picked near a place where a result leaves the 64-bit range: 4x
// near +-2^63 (x near +-2^61), the ends of the range, and the least and
// greatest m whose answer fits (x near +-1518500250).
inline void smallPathNumbers(Rng& rng, long long x[4])
{
    const long long near61 = 1LL << 61, nearAnswer = 1518500250;
    bool wide = rng.chance(1, 4);
    for (int i = 0; i < 4; i++) {
        long long sign = rng.chance(1, 2) ? 1 : -1;
        switch (wide ? rng.between(0, 3) : 0) {
        case 0: x[i] = rng.between(-30, 30); break;
        case 1: x[i] = sign * near61 + rng.between(-3, 3); break;
        case 2: x[i] = sign > 0 ? INT64_MAX - rng.between(0, 3) : INT64_MIN + rng.between(0, 3); break;
        default: x[i] = sign * nearAnswer + rng.between(-3, 3); break;
        }
    }
}

// The input for four numbers, with varying white space: blanks, tabs, line
// ends (LF or CR LF) and sometimes a run of up to 70 blanks, so that on a
// 64-byte reading buffer the numbers fall at every place across its end.
inline std::string pathInput(const long long x[4], Rng& rng)
{
    static const char* const gaps[] = {" ", "\n", "  \t", "\r\n"};
    std::string text;
    for (int i = 0; i < 4; i++) {
        if (rng.chance(1, 4)) text.append(size_t(rng.between(1, 70)), ' ');
        text += std::to_string(x[i]) + gaps[rng.between(0, 3)];
    }
    return text;
}

// The shape "least" of the test set: four numbers whose value d<which>
// (1 to 4) comes within 3 of the target m, and whose other values come
// within 3 of targets drawn from m + 8 to m + 8 + spread, so that d<which> is
// the least. Each x is found from the targets: d3 = 4x3 - 2, d2 = 4x4 - 3,
// then d1 = 4(x1 - x3) and d4 = 4(x2 - x4) + 3, each the greatest such value
// at most its target. False when a number leaves the signed 64-bit range.
inline bool leastPathNumbers(Rng& rng, int which, long long m, long long spread, long long x[4])
{
    __int128 target[4];
    for (int i = 0; i < 4; i++)
        target[i] = i + 1 == which ? (__int128)m : (__int128)m + 8 + rng.between(0, spread);
    auto floorQuarter = [](__int128 v) { return v >= 0 ? v / 4 : -((-v + 3) / 4); };
    __int128 x3 = floorQuarter(target[2] + 2), x4 = floorQuarter(target[1] + 3);
    __int128 wide[4] = {x3 + floorQuarter(target[0]), x4 + floorQuarter(target[3] - 3), x3, x4};
    for (int i = 0; i < 4; i++) {
        if (wide[i] < INT64_MIN || wide[i] > INT64_MAX) return false;
        x[i] = (long long)wide[i];
    }
    return true;
}
