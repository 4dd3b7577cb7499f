// Runs a built solver the way a judge does: in a fresh scratch directory that
// holds only <task>.in (or nothing), with no arguments and no standard input.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct RunResult {
    int exitCode = -1;      // exit status, or -1 when the program did not exit normally
    int signal = 0;         // the signal that ended it, 0 if none
    bool timedOut = false;  // killed after the time limit
    bool outExists = false; // <task>.out was there after the run
    std::string out;        // content of <task>.out
    std::string err;        // everything written to stderr
    double seconds = 0;     // wall time of the run
    // Peak resident memory of the run. Linux counts the memory that the
    // calling process holds when it starts the run (its own peak is reset to
    // that first), so this is exact only when the caller is small (as the
    // benchmark driver is), not inside a large test process.
    long maxRssKiB = 0;

    // One line for failure messages: how the run ended and its stderr.
    std::string describe() const;
};

struct RunOptions {
    double timeLimitSeconds = 60;
    // Called with the scratch directory after <task>.in is written and before
    // the run, to lay out unusual files (a directory named <task>.out, ...).
    std::function<void(const std::string& dir)> setup;
    // More environment entries for the run ("NAME=value"); each replaces the
    // caller's entry of that name.
    std::vector<std::string> env;
    // Whether a sanitizer build checks for leaks at exit. The check costs
    // about two thirds of a sanitized run of a small input (45 of 68 ms), so
    // the differential tests, thousands of runs on valid inputs, make it on
    // a share of their cases only (differentialRunOptions below).
    bool leakCheck = true;
    // The run's standard input and output: /dev/null when empty, else these
    // files (a relative path is taken in the scratch directory), as a judge
    // gives a program of the standard streams its input (stdinFrom
    // "<task>.in") and keeps its answer (stdoutTo "<task>.out").
    std::string stdinFrom, stdoutTo;
};

// The options of runSolverOnFile unless it is given others: a time limit of
// ten minutes, for large inputs.
inline RunOptions onFileOptions()
{
    RunOptions options;
    options.timeLimitSeconds = 600;
    return options;
}

// How a differential test runs its case of this seed: under the sanitizers,
// with the leak check at exit on one case in leakCheckEvery. Every other kind
// of test checks for leaks on every run; these thousands of runs of valid
// inputs take the same paths as those, and the check would be most of their
// time (RunOptions::leakCheck).
constexpr uint64_t leakCheckEvery = 8;
inline RunOptions differentialRunOptions(uint64_t seed)
{
    RunOptions options;
    options.leakCheck = seed % leakCheckEvery == 0;
    return options;
}

// Runs exe in a scratch directory (in /dev/shm where there is one and TMPDIR
// is not set); input is written as <task>.in unless it is nullopt. The
// scratch directory is removed afterwards.
RunResult runSolver(const std::string& exe, const std::string& task,
                    const std::optional<std::string>& input, const RunOptions& options = {});

// Same, with the input taken from an existing file (copied, or hard-linked
// when possible, into the scratch directory). args go on the command line:
// solvers take none, the benchmarks' I/O floor takes the task's name.
RunResult runSolverOnFile(const std::string& exe, const std::string& task, const std::string& inputPath,
                          const std::vector<std::string>& args = {}, const RunOptions& options = onFileOptions());

// A program run as the tests run a generator or a validator: args on its
// command line, input on its standard input, in a scratch directory.
struct ProgramRun {
    int status = -1;      // exit status, or -1 when it did not exit normally
    std::string out, err; // what it wrote to stdout and to stderr
};
ProgramRun runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& input = "");

// The words of line, split at blanks: a command line of plain words.
std::vector<std::string> wordsOf(const std::string& line);

// Number of lines in text (a last line without a line feed counts).
int countLines(const std::string& text);
