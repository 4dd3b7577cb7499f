#include "brute.h"
#include "gen.h"
#include "testsupport/solver_test.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The fixtures (testsupport/solver_test.h): Path runs the default build;
// the suites that read inputs (PathBuild) run on every build
// (testsupport/builds.h).
using Path = SolverTest<testedTask>;
class PathBuild : public SolverBuildTest<testedTask> {};

// The validator's exit status on input: 42 valid, 43 not.
int validatorStatus(const std::string& input) { return runProgram(VALIDATOR, {}, input).status; }

TEST_P(PathBuild, WorkedCases)
{
    struct Case {
        std::string input, errLine, out;
    };
    const Case cases[] = {
        {"6 10 5 5", "4 17 18 23", "9"},
        {"5 5 2 2", "12 5 6 15", "12"},
        {"3 10 1 5", "8 17 2 23", "4"},
        {"10 5 5 5", "20 17 18 3", "6"},
        {"1 1 1 1", "0 1 2 3", "1"},
        {"0 0 0 0", "0 -3 -2 3", "0"},
        {"10 0 0 2", "40 5 -2 -5", "1"},
        {"-5 -5 -3 -7", "-8 -31 -14 11", "196"},
        {"2000000000 2000000000 1000000000 1000000000", "4000000000 3999999997 3999999998 4000000003",
         "3999999998000000000"},
        // The greatest m whose answer fits: m = d2 = 6074000997.
        {"10000000000 10000000000 2000000000 1518500250", "32000000000 6074000997 7999999998 33925999003",
         "9223372033963249500"},
        // The least such m: m = d3 = -6074001002.
        {"0 0 -1518500250 0", "6074001000 -3 -6074001002 3", "9223372033963249500"},
        // d4 = 2^63 - 1, the greatest value that fits.
        {"0 2305843009213693951 0 0", "0 -3 -2 9223372036854775807", "0"},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.input);
        EXPECT_EQ(r.exitCode, 0) << c.input << ": " << r.describe();
        EXPECT_EQ(r.err, c.errLine + "\n") << c.input;
        EXPECT_EQ(r.out, c.out + "\n") << c.input;
    }
}

// Values that would leave the signed 64-bit range are reported, not wrapped;
// the line of the four values still comes first when they all fit.
TEST_P(PathBuild, ValuesOutsideTheRangeAreReported)
{
    expectRejections({
        {"9223372036854775807 0 -1 0", "path: d1 = 4 * (x1 - x3) is outside the signed 64-bit range\n"},
        {"0 0 0 2305843009213693953", "path: d2 = 4 * x4 - 3 is outside the signed 64-bit range\n"},
        {"-2305843009213693952 0 -2305843009213693952 0", "path: d3 = 4 * x3 - 2 is outside the signed 64-bit range\n"},
        {"0 2305843009213693952 0 0",
         "path: d4 = 4 * (x2 - x4) + 3 is outside the signed 64-bit range\n"},
        // One past the greatest and one below the least m whose answer fits.
        {"10000000000 20000000000 1518500250 10000000000",
         "33925999000 39999999997 6074000998 40000000003\n"
         "path: the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = 6074000998 is outside the signed 64-bit "
         "range\n"},
        {"0 0 0 -1518500250",
         "0 -6074001003 -2 6074001003\n"
         "path: the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = -6074001003 is outside the signed 64-bit "
         "range\n"},
        // d1 = -2^63 fits, the least value that does (no other value can be it):
        // written, then m = d1 and its answer are reported.
        {"-2305843009213693952 0 0 0",
         "-9223372036854775808 -3 -2 3\n"
         "path: the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = -9223372036854775808 is outside the signed "
         "64-bit range\n"},
        // d2 = -2^63 + 1 and d4 = 2^63 - 1, the nearest they come to the ends.
        {"0 0 0 -2305843009213693951",
         "0 -9223372036854775807 -2 9223372036854775807\n"
         "path: the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = -9223372036854775807 is outside the signed "
         "64-bit range\n"},
    });
}

TEST_P(PathBuild, InputErrors)
{
    expectRejections({
        {"1 2 3", "path: path.in:1:6: x4: expected an integer, found end of file\n"},
        {"1 2\n  three 4", "path: path.in:2:3: x3: expected an integer, found \"three\"\n"},
        {"9223372036854775808 0 0 0", "path: path.in:1:1: x1: 9223372036854775808 is out of range "
                                      "[-9223372036854775808, 9223372036854775807]\n"},
        {"0 -9223372036854775809 0 0", "path: path.in:1:3: x2: -9223372036854775809 is out of range "
                                       "[-9223372036854775808, 9223372036854775807]\n"},
    });
}

TEST_F(Path, FileErrors) { expectFileErrors("1 1 1 1"); }

TEST_P(PathBuild, ExtremeValuesInRangeAreRead)
{
    // All four numbers are read; then d2 = 4 * x4 - 3 does not fit.
    expectRejections({{"+5 -9223372036854775808 -0 9223372036854775807\r\n",
                       "path: d2 = 4 * x4 - 3 is outside the signed 64-bit range\n"}});
}

// The answer, or the report of the first value that does not fit, as the
// reference has them.
TEST_P(PathBuild, MatchesReference)
{
    static const char* const formulas[4] = {"d1 = 4 * (x1 - x3)", "d2 = 4 * x4 - 3", "d3 = 4 * x3 - 2",
                                            "d4 = 4 * (x2 - x4) + 3"};
    int answered = 0;
    const SeedRange seeds = differentialSeeds(build(), 2000);
    for (uint64_t seed = seeds.first; seed < seeds.first + seeds.count; seed++) {
        Rng rng(seed);
        long long x[4];
        smallPathNumbers(rng, x);
        std::string input = pathInput(x, rng);
        PathExpected e = brutePath(x[0], x[1], x[2], x[3]);
        std::string err = e.unfit >= 0 ? "path: " + std::string(formulas[e.unfit]) +
                                             " is outside the signed 64-bit range\n"
                          : e.answer ? e.errLine
                                     : e.errLine + "path: the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = " +
                                           std::to_string(e.m) + " is outside the signed 64-bit range\n";
        std::string out = e.unfit < 0 && e.answer ? std::to_string(*e.answer) + "\n" : "";
        RunResult r = run(input, differentialRunOptions(seed));
        ASSERT_EQ(r.exitCode, out.empty() ? 1 : 0) << "replay: path_gen " << seed << "\n" << r.describe();
        ASSERT_EQ(r.err, err) << "replay: path_gen " << seed << "\ninput: " << input;
        ASSERT_EQ(r.out, out) << "replay: path_gen " << seed << "\ninput: " << input;
        answered += !out.empty();
    }
    EXPECT_GT(answered, int(seeds.count) * 2 / 3) << "most cases should have an answer";
}

TEST_P(PathBuild, DamagedInputs)
{
    robustnessSweep({"6 10 5 5\n", "-5 -5 -3 -7", "2000000000 2000000000 1000000000 1000000000\n"}, 5);
}

// A mistyped command line of the test plan writes no test: the usage line
// and status 2. The good forms write an input.
TEST(PathGenerator, RejectsBadArguments)
{
    const char* const bad[] = {
        "", "--help", "x", "-1", "1x", "18446744073709551616", "1 foo", "1 values", "1 values 1 2 3",
        "1 values 1 2 3 4 5", "1 values 1 2 3 x", "1 values 1 2 3 9223372036854775808",
        "1 values 1 2 3 -9223372036854775809", "1 values 1 +2 3 4", "1 least 0 0 0 0", "1 least 5 0 0 0",
        "1 least 1 5 4 0", "1 least 2 -6074001003 0 0", "1 least 2 0 6074000998 0", "1 least 3 0 0 -1",
        "1 least 3 0 0 4611686018427387905", "1 least 3 0 0",
    };
    for (const char* args : bad) {
        ProgramRun r = runProgram(GENERATOR, wordsOf(args));
        EXPECT_EQ(r.status, 2) << "path_gen " << args;
        EXPECT_EQ(r.out, "") << "path_gen " << args;
        EXPECT_NE(r.err.find("usage: path_gen <seed>"), std::string::npos) << "path_gen " << args << ": " << r.err;
    }
    const struct {
        const char* args;
        const char* out;
    } good[] = {
        {"1 values 6 10 5 5", "6 10 5 5\n"},
        {"1 values -9223372036854775808 9223372036854775807 0 -1", "-9223372036854775808 9223372036854775807 0 -1\n"},
    };
    for (const auto& g : good) {
        ProgramRun r = runProgram(GENERATOR, wordsOf(g.args));
        EXPECT_EQ(r.status, 0) << "path_gen " << g.args;
        EXPECT_EQ(r.out, g.out) << "path_gen " << g.args;
    }
}

// The shape "least" at every place of m's range: each input keeps the
// validator's layout, the value it names is the least, and the solver
// answers it as the reference does.
TEST_F(Path, LeastShapePassesTheValidatorAndMatchesTheReference)
{
    const long long leastM = -6074001002, greatestM = 6074000997;
    for (uint64_t seed = 1; seed <= 120; seed++) {
        Rng rng(seed);
        int which = int(rng.between(1, 4));
        long long mlo = rng.chance(1, 3) ? leastM + rng.between(0, 10) : rng.between(-100, 100);
        long long mhi = rng.chance(1, 3) ? greatestM - rng.between(0, 10) : mlo + rng.between(0, 100);
        long long spread = rng.chance(1, 2) ? rng.between(0, 20) : rng.between(0, 1LL << 62);
        std::string args = std::to_string(seed) + " least " + std::to_string(which) + " " + std::to_string(mlo) +
                           " " + std::to_string(mhi) + " " + std::to_string(spread);
        ProgramRun gen = runProgram(GENERATOR, wordsOf(args));
        ASSERT_EQ(gen.status, 0) << "path_gen " << args;
        EXPECT_EQ(validatorStatus(gen.out), 42) << "path_gen " << args << "\n" << gen.out;
        long long x[4];
        ASSERT_EQ(sscanf(gen.out.c_str(), "%lld %lld %lld %lld", &x[0], &x[1], &x[2], &x[3]), 4) << gen.out;
        PathExpected e = brutePath(x[0], x[1], x[2], x[3]);
        ASSERT_TRUE(e.unfit < 0 && e.answer) << "path_gen " << args;
        __int128 d[4] = {((__int128)x[0] - x[2]) * 4, (__int128)x[3] * 4 - 3, (__int128)x[2] * 4 - 2,
                         ((__int128)x[1] - x[3]) * 4 + 3};
        EXPECT_EQ((long long)d[which - 1], e.m) << "path_gen " << args << ": d" << which << " is not the least";
        RunResult r = run(gen.out);
        ASSERT_EQ(r.exitCode, 0) << "path_gen " << args << "\n" << r.describe();
        EXPECT_EQ(r.out, std::to_string(*e.answer) + "\n") << "path_gen " << args;
    }
}

INSTANTIATE_TEST_SUITE_P(Path, PathBuild, testing::ValuesIn(solverBuilds()));

} // namespace
