// Runs one program as a judge runs a submission: in a given working folder,
// its standard input, output and error on given files, with a CPU-time limit
// (RLIMIT_CPU, the limit + 1 s) and an address-space limit (RLIMIT_AS), and an
// unlimited stack; optionally a limit on the size of the files it writes. The
// CPU time (user + system) comes from wait4.
#pragma once
#include <string>
#include <vector>

struct Limits {
    double cpuSeconds = 600;       // the run is stopped past ceil(this) + 1 s of CPU
    long long memoryBytes = 0;     // RLIMIT_AS; 0: none
    double wallSeconds = 0;        // the wall-clock guard; 0: 4 * (ceil(cpuSeconds) + 1) + 10
    long long fileBytes = 0;       // RLIMIT_FSIZE, the largest file it may write; 0: none
};

struct Outcome {
    int exitCode = -1;             // exit status, or -1 when the program did not exit
    int signal = 0;                // the signal that ended it, 0 if none
    double cpuSeconds = 0;         // user + system time
    bool stoppedByWallClock = false; // ran far longer than its CPU limit in wall time (it slept or blocked)

    bool exitedCleanly() const { return signal == 0 && exitCode == 0 && !stoppedByWallClock; }
    // How the run ended, in a few words ("exit status 1", "signal 11 (Segmentation fault)").
    std::string describe() const;
};

// Runs argv[0] (a path) with argv in folder dir; stdinPath, stdoutPath and
// stderrPath are opened for it (an empty stdinPath or stdoutPath means
// /dev/null). A run that goes on in wall time past Limits::wallSeconds is
// killed and marked stoppedByWallClock, so that a program that sleeps cannot
// hang the judge. Throws std::runtime_error when the program
// cannot be started.
Outcome runLimited(const std::vector<std::string>& argv, const std::string& dir, const std::string& stdinPath,
                   const std::string& stdoutPath, const std::string& stderrPath, const Limits& limits);
