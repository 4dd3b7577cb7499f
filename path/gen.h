// Input generators for path.
#pragma once
#include "testsupport/rng.h"

#include <string>

// Four small numbers, so that every one of d1..d4 can be the least and m
// takes negative, zero and positive values.
inline void smallPathNumbers(Rng& rng, long long x[4])
{
    for (int i = 0; i < 4; i++) x[i] = rng.between(-30, 30);
}

inline std::string pathInput(const long long x[4])
{
    return std::to_string(x[0]) + " " + std::to_string(x[1]) + " " + std::to_string(x[2]) + " " +
           std::to_string(x[3]) + "\n";
}
