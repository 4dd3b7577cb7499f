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
