// Checks that every solver's tests share.
#pragma once
#include <optional>
#include <string>
#include <vector>

// An input that must be rejected, and the exact stderr it must produce.
struct Rejection {
    std::optional<std::string> input; // nullopt: no input file at all
    std::string err;
};

// Each input ends with exit status 1, an empty <task>.out and exactly err.
void expectRejections(const std::string& exe, const std::string& task, const std::vector<Rejection>& cases);

// The task files' own failures, each reported on one line with status 1: no
// input file, an input that cannot be read (a directory), an output that
// cannot be created (a directory) and an output that cannot be written
// (/dev/full). validInput is a small input that the solver answers. The
// error line must be the last on stderr (path writes one line before it).
void expectFileErrors(const std::string& exe, const std::string& task, const std::string& validInput);
