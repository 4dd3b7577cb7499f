/*
 * Runs a solver on inputs or file setups that must fail and compares how it ended with what is
 * expected. Both functions start one runSolver per case, each in a fresh scratch directory, so no
 * case sees another's files. The checks are EXPECT macros, so a failing case does not stop those
 * after it.
 */
#include "testsupport/checks.h"

#include "testsupport/run.h"
#include "testsupport/sweep.h"

#include <gtest/gtest.h>

#include <filesystem>

void expectRejections(const std::string& exe, const std::string& task, const std::vector<Rejection>& cases)
{
    for (const Rejection& c : cases) {
        std::string shown = c.input ? printable(*c.input) : "(no input file)";
        RunResult r = runSolver(exe, task, c.input);
        EXPECT_EQ(r.exitCode, 1) << shown << "\n" << r.describe();
        EXPECT_TRUE(r.outExists) << shown << ": " << task << ".out is created before anything is read";
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err, c.err) << shown;
    }
}

void expectFileErrors(const std::string& exe, const std::string& task, const std::string& validInput)
{
    namespace fs = std::filesystem;
    const std::string in = task + ".in", out = task + ".out";
    // A missing input still leaves an empty .out, so the stricter checks fit here; two of the
    // cases below put a directory or a device link in its place.
    expectRejections(exe, task, {{std::nullopt, task + ": cannot open " + in + ": No such file or directory\n"}});

    struct Case {
        std::string what;
        std::optional<std::string> input;
        // Runs after the input is placed and before the solver starts, so the directory case gives
        // no input, which would occupy the name.
        void (*setup)(const std::string& dir, const std::string& task);
        std::string err;
    };
    const Case cases[] = {
        {"input is a directory", std::nullopt,
         [](const std::string& dir, const std::string& task) { fs::create_directory(dir + "/" + task + ".in"); },
         task + ": cannot read " + in + ": Is a directory\n"},
        {"output is a directory", validInput,
         [](const std::string& dir, const std::string& task) { fs::create_directory(dir + "/" + task + ".out"); },
         task + ": cannot open " + out + ": Is a directory\n"},
        {"output device is full", validInput,
         [](const std::string& dir, const std::string& task) {
             // Opening /dev/full succeeds but writes to it fail with ENOSPC, so the error arises
             // at writing.
             fs::create_symlink("/dev/full", dir + "/" + task + ".out");
         },
         task + ": cannot write " + out + ": No space left on device\n"},
    };
    for (const Case& c : cases) {
        RunOptions options;
        options.setup = [&](const std::string& dir) { c.setup(dir, task); };
        RunResult r = runSolver(exe, task, c.input, options);
        EXPECT_EQ(r.exitCode, 1) << c.what << ": " << r.describe();
        EXPECT_TRUE(r.err.ends_with(c.err)) << c.what << ": " << r.err;
        // Together with the suffix check, this allows at most one line before the error.
        EXPECT_LE(countLines(r.err), 2) << c.what << ": " << r.err;
    }
}
