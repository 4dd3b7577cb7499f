// The builds of a solver that its test suites run, one instance of a suite
// each: the solver as built ("default") and, in the release configuration,
// the same source with a small reading buffer ("smallbuffer"), on which short
// inputs cross the buffer's end many times. add_solver_task defines the
// macros: SOLVER, SOLVER_BUFFER_BYTES (the solver's own INPUT_BUFFER_BYTES),
// SOLVER_SMALLBUFFER, SMALLBUFFER_BYTES and SMALLBUFFER_SUITES (0 under the
// sanitizers, where the corpus replay runs the small build), and SOLVER_TASK,
// the task's name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "run.h"

// The task whose builds these are (testsupport/solver_test.h takes it).
inline constexpr char testedTask[] = SOLVER_TASK;

struct SolverBuild {
    const char* name;   // ends the name of each of its tests
    const char* exe;
    size_t bufferBytes; // its reading buffer: a test that crosses the buffer's end sizes its input by it
    bool otherSeeds = false; // its differential tests try cases of their own (differentialSeeds)
};

// The seeds of a differential test of count cases on a build: 1..count on
// the default build (and on builds that differ from it in other switches,
// which are compared on the same cases), count / 2 others after those on the
// small-buffer build: cases of its own, at half the cost, so that the
// release tests stay within their time.
struct SeedRange {
    uint64_t first, count;
};
inline SeedRange differentialSeeds(const SolverBuild& build, uint64_t count)
{
    return build.otherSeeds ? SeedRange{count + 1, count / 2} : SeedRange{1, count};
}

// A build shows as its name, which gtest_discover_tests puts at the end of
// the name of each of its tests (for gtest itself they end in /0, /1, ...).
inline void PrintTo(const SolverBuild& build, std::ostream* out) { *out << build.name; }

// The solver as built.
inline SolverBuild defaultBuild() { return {"default", SOLVER, SOLVER_BUFFER_BYTES}; }

// The default build, then more (builds with other switches, with the default
// buffer), then the small-buffer build where its suites run.
inline std::vector<SolverBuild> solverBuilds(const std::vector<SolverBuild>& more = {})
{
    std::vector<SolverBuild> builds{defaultBuild()};
    builds.insert(builds.end(), more.begin(), more.end());
#if SMALLBUFFER_SUITES
    builds.push_back({"smallbuffer", SOLVER_SMALLBUFFER, SMALLBUFFER_BYTES, true});
#endif
    return builds;
}
