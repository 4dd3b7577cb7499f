// Robustness sweep: derives damaged inputs from valid ones and checks that the
// solver either answers in the right form or rejects the input cleanly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SweepOptions {
    std::string exe;                     // solver executable
    std::string task;                    // task name: files <task>.in / <task>.out
    std::vector<std::string> valid;      // valid inputs to damage
    int runs = 300;                      // damaged inputs to try
    uint64_t seed = 1;
};

// Each run must end cleanly by the rules of whyNotClean (clean_run.h): an answer
// of the task's form, or a rejection with an empty <task>.out and one error
// line; never a signal, a time-out or a sanitizer report. Every failure names
// the damaged input. The valid inputs must answer, and answer the same with
// CR LF line ends.
void robustnessSweep(const SweepOptions& options);

// The ways an input is damaged, each applied to a copy of a valid input.
std::string damageInput(const std::string& input, uint64_t seed);

// text with every "\n" made "\r\n".
std::string toCrlf(const std::string& text);

// text as one failure message shows it: its first 300 bytes, line feeds as
// "\n", other unprintable bytes escaped, and its size when it is longer.
std::string printable(const std::string& text);
