// Robustness sweep: derives damaged inputs from valid ones and checks that the
// solver either answers in the right form or rejects the input cleanly.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SweepOptions {
    std::string exe;                     // solver executable
    std::string task;                    // task name: files <task>.in / <task>.out
    std::vector<std::string> valid;      // valid inputs to damage
    // True when out is a well-formed answer (its form, not its value).
    std::function<bool(const std::string& out)> wellFormed;
    int okStderrLines = 0;               // stderr lines that a normal run writes
    int runs = 300;                      // damaged inputs to try
    uint64_t seed = 1;
};

// Each run must end in one of two ways: exit 0 with a well-formed answer and at
// most okStderrLines lines on stderr, or exit 1 with an empty <task>.out and
// one error line on stderr (after the okStderrLines a normal run may write).
// A signal, a time-out or a sanitizer report fails the test; every failure
// names the damaged input.
void robustnessSweep(const SweepOptions& options);

// The ways an input is damaged, each applied to a copy of a valid input.
std::string damageInput(const std::string& input, uint64_t seed);

// text with every "\n" made "\r\n".
std::string toCrlf(const std::string& text);

// text as one failure message shows it: its first 300 bytes, line feeds as
// "\n", other unprintable bytes escaped, and its size when it is longer.
std::string printable(const std::string& text);
