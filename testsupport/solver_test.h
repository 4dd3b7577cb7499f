// The fixture of a task's tests, the one way they run its solver: a test
// runs the build its name says, and only through its fixture (a task's test
// file has no other way to run a program of its own).
//
//   TEST_F(Pelmora, FileErrors)              the default build
//   TEST_P(PelmoraBuild, WorkedCases)        each build of the suite's list,
//                                            named .../default, .../smallbuffer
//
// with, in the task's test file,
//
//   using Pelmora = SolverTest<testedTask>;
//   class PelmoraBuild : public SolverBuildTest<testedTask> {};
//   INSTANTIATE_TEST_SUITE_P(Pelmora, PelmoraBuild, testing::ValuesIn(solverBuilds()));
//
// A TEST (not TEST_F) in a suite of the fixture fails at run time (gtest
// allows one fixture per suite), so a test cannot leave it by accident; and
// a test moved between the two kinds of suite changes its name with the
// build it runs.
#pragma once
#include "testsupport/builds.h"
#include "testsupport/checks.h"
#include "testsupport/pipe.h"
#include "testsupport/run.h"
#include "testsupport/sweep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Task: the task's name (its files Task.in and Task.out). EachBuild: a
// suite of TEST_P, one instance per build (the parameter), or, when false,
// tests of the default build (TEST_F).
template <const char* Task, bool EachBuild>
class SolverFixture : public std::conditional_t<EachBuild, testing::TestWithParam<SolverBuild>, testing::Test> {
protected:
    static constexpr const char* task = Task;

    // The build this test runs.
    SolverBuild build() const
    {
        if constexpr (EachBuild) return this->GetParam();
        else return defaultBuild();
    }
    const char* exe() const { return build().exe; }
    // Its reading buffer: a test that crosses the buffer's end sizes its
    // input by it.
    size_t bufferBytes() const { return build().bufferBytes; }

    RunResult run(const std::optional<std::string>& input, const RunOptions& options = {}) const
    {
        return runSolver(exe(), Task, input, options);
    }
    RunResult runOnFile(const std::string& inputPath) const { return runSolverOnFile(exe(), Task, inputPath); }
    RunResult runThroughPipe(const std::string& input) const { return runSolverThroughPipe(exe(), Task, input); }

    // checks.h, pipe.h and sweep.h on this build.
    void expectRejections(const std::vector<Rejection>& cases) const { ::expectRejections(exe(), Task, cases); }
    void expectFileErrors(const std::string& validInput) const { ::expectFileErrors(exe(), Task, validInput); }
    void expectSameThroughPipe(const std::vector<std::string>& inputs) const
    {
        ::expectSameThroughPipe(exe(), Task, inputs);
    }
    void robustnessSweep(const std::vector<std::string>& valid, uint64_t seed) const
    {
        SweepOptions options;
        options.exe = exe();
        options.task = Task;
        options.valid = valid;
        options.seed = seed;
        ::robustnessSweep(options);
    }
};

template <const char* Task> using SolverTest = SolverFixture<Task, false>;
template <const char* Task> using SolverBuildTest = SolverFixture<Task, true>;
