#include "brute.h"
#include "gen.h"
#include "testsupport/solver_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixtures (testsupport/solver_test.h). Pelmora: the default build. The
// tests of answers (PelmoraBuild) and of reading (PelmoraInput) run every
// build of the solver (testsupport/builds.h): as built and with the small
// buffer.
using Pelmora = SolverTest<testedTask>;
class PelmoraBuild : public SolverBuildTest<testedTask> {};
class PelmoraInput : public SolverBuildTest<testedTask> {};

std::string inputOf(int K, const std::vector<int>& a)
{
    std::string text = std::to_string(a.size()) + " " + std::to_string(K) + "\n";
    for (int v : a) text += std::to_string(v) + " ";
    return text + "\n";
}

TEST_P(PelmoraBuild, WorkedCases)
{
    struct Case {
        int K;
        std::vector<int> a;
        long long answer;
    };
    const Case cases[] = {
        // K = 0: no climb step, the answer is the count of stretches whose
        // last value is a maximum.
        {0, {7}, 1},
        {0, {4, 4, 4, 4, 4}, 15},
        {0, {1, 2, 3, 4, 5}, 15},
        {0, {5, 4, 3, 2, 1}, 5},
        {0, {3, 1, 4, 1, 5, 9}, 17},
        {0, {1, 3, 2, 4}, 8},
        // Climbs.
        {5, {7}, 1},
        {1, {1, 2, 3, 4, 5}, 15},
        {2, {1, 2, 3, 4, 5}, 11},
        {3, {1, 2, 3, 4, 5}, 9},
        {3, {2, 2, 2, 2, 2}, 9},
        {1, {7, 7, 7}, 4},
        {3, {5, 4, 3, 2, 1}, 5},
        {3, {3, 1, 4, 1, 5, 9}, 14},
        {1, {3, 1, 4, 1, 5, 9}, 17},
        {100, {3, 1, 4, 1, 5, 9}, 11},
        {2, {1, 3, 2, 4}, 6},
        {0, {}, 0},
        // Values 2^31 apart: the exact test takes no step (K = 0).
        {0, {INT_MIN, 0}, 3},
        {INT_MAX, {INT_MIN, INT_MAX}, 3},
        {INT_MIN, {INT_MAX, INT_MAX}, 3},
        {INT_MAX, {INT_MIN, INT_MIN + 1}, 2},
    };
    for (const Case& c : cases) {
        std::string input = inputOf(c.K, c.a);
        RunResult r = run(input);
        EXPECT_EQ(r.exitCode, 0) << input << r.describe();
        EXPECT_EQ(r.out, std::to_string(c.answer) + "\n") << input;
        EXPECT_EQ(r.err, "") << input;
    }
}

// Small cases, and a quarter of cases of up to about 100 values
// (laneGroupsPelmoraCase), whose chains and climbs are longer.
TEST_P(PelmoraBuild, MatchesBruteForce)
{
    int severalGroups = 0;
    const SeedRange seeds = differentialSeeds(build(), 3000);
    for (uint64_t seed = seeds.first; seed < seeds.first + seeds.count; seed++) {
        Rng rng(seed);
        PelmoraCase c = smallPelmoraCase(rng);
        std::string input = pelmoraInput(c, rng);
        RunResult r = run(input, differentialRunOptions(seed));
        ASSERT_EQ(r.exitCode, 0) << "replay: pelmora_gen " << seed << "\n" << r.describe();
        ASSERT_EQ(r.out, std::to_string(brutePelmora(c.a, c.K)) + "\n")
            << "replay: pelmora_gen " << seed << "\ninput: " << input;
        severalGroups += c.a.size() > 2 * pelmoraGroup;
    }
    EXPECT_GT(severalGroups, int(seeds.count) / 8) << "cases longer than two groups";
}

// The shapes of the test set (planPelmoraCase) at small sizes, in the exact
// layout the validator takes: every shape with K at the ends of its range,
// near 0, and one more than the difference of two of the case's values (a
// climb that stops part way, at any scale of values).
TEST_P(PelmoraBuild, PlanShapesMatchBruteForce)
{
    for (const char* shape : planPelmoraShapes) {
        for (uint64_t seed = 1; seed <= 15; seed++) {
            Rng rng(seed);
            int n = int(rng.between(0, 40));
            PelmoraCase c;
            ASSERT_TRUE(planPelmoraCase(rng, shape, n, 0, c)) << shape;
            switch (rng.between(0, 4)) {
            case 0: c.K = rng.chance(1, 2) ? INT_MIN : INT_MAX; break;
            case 1: c.K = int(rng.between(-2, 2)); break;
            case 2: c.K = int(rng.between(0, INT_MAX)); break;
            default:
                if (n > 0) {
                    long long gap = (long long)c.a[size_t(rng.between(0, n - 1))] - c.a[size_t(rng.between(0, n - 1))];
                    c.K = int(std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, (gap < 0 ? -gap : gap) + 1)));
                }
            }
            std::string input = pelmoraPlanInput(c);
            RunResult r = run(input);
            ASSERT_EQ(r.exitCode, 0) << shape << ", seed " << seed << "\n" << r.describe();
            ASSERT_EQ(r.out, std::to_string(brutePelmora(c.a, c.K)) + "\n") << shape << ", seed " << seed << "\ninput: " << input;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pelmora, PelmoraBuild, testing::ValuesIn(solverBuilds()));

// A non-decreasing sequence is one chain as deep as the sequence is long; it
// must not need a deep stack. A strictly decreasing one leaves every position
// on the stack that finds the links: n deep at the end; a last value as large
// as the first then pops all the others at once. The numbers are written in
// varying widths and spacing, so tokens cross the reading buffer's boundaries
// (the inputs span several buffers).
TEST_P(PelmoraBuild, DeepChains)
{
    const long long n = 1000000;
    Rng rng(6);
    static const char* const gaps[] = {" ", "\n", "   \t ", "\r\n"};
    // All values equal, K = 1: every position climbs to the last one; the
    // gain of position i is (i + 1)(n - 1 - i), largest at i + 1 = n / 2.
    std::string equal = std::to_string(n) + " 1\n";
    // Strictly increasing, K = 0: no step; every stretch ends at its maximum.
    std::string increasing = std::to_string(n) + " 0\n";
    // Strictly decreasing, K = 1: every position is a root, so no climb; the
    // stretches are the single values.
    std::string decreasing = std::to_string(n) + " 1\n";
    // The first n - 1 of those, then the first value again, K = 1: the n - 1
    // count once each as before and the last n times; only position 0 climbs
    // (to the last, of its value), which gains its own stretch.
    std::string popAll = std::to_string(n) + " 1\n";
    for (long long i = 0; i < n; i++) {
        equal.append(size_t(rng.between(0, 3)), '0');
        equal += '7';
        equal += gaps[rng.between(0, 3)];
        long long value = i * 2000 - 1000000000;
        if (value >= 0 && rng.chance(1, 2)) increasing += '+';
        increasing += std::to_string(value);
        increasing += gaps[rng.between(0, 3)];
        const char* gap = gaps[rng.between(0, 3)];
        std::string falling = std::to_string(1000000000 - i * 2000);
        decreasing += falling + gap;
        popAll += (i + 1 < n ? falling : std::to_string(1000000000)) + gap;
    }
    struct Case {
        std::string name, input;
        long long answer;
    };
    const Case cases[] = {
        {"equal", equal, n * (n + 1) / 2 - (n / 2) * (n - n / 2)},
        {"increasing", increasing, n * (n + 1) / 2},
        {"decreasing", decreasing, n},
        {"decreasing, then the first value again", popAll, 2 * n - 2},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.input.size(), 3 * bufferBytes()) << c.name;
        RunResult r = run(c.input);
        EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.describe();
        EXPECT_EQ(r.out, std::to_string(c.answer) + "\n") << c.name;
    }
}

TEST_P(PelmoraInput, InputErrors)
{
    expectRejections({
        {"", "pelmora: pelmora.in:1:1: n: expected an integer, found end of file\n"},
        {"-5 0\n", "pelmora: pelmora.in:1:1: n: -5 is out of range [0, 1073741823]\n"},
        {"1073741824 0 1\n", "pelmora: pelmora.in:1:1: n: 1073741824 is out of range [0, 1073741823]\n"},
        {"3\n", "pelmora: pelmora.in:2:1: K: expected an integer, found end of file\n"},
        {"3 x 1 2 3\n", "pelmora: pelmora.in:1:3: K: expected an integer, found \"x\"\n"},
        {"2 3000000000 1 2\n", "pelmora: pelmora.in:1:3: K: 3000000000 is out of range [-2147483648, 2147483647]\n"},
        {"8 0\n1 2 3 4 5 6 7 7.5\n", "pelmora: pelmora.in:2:15: a[7]: expected an integer, found \"7.5\"\n"},
        // A quote, a backslash, DEL and control bytes are shown escaped; the
        // printable bytes next to them ('!', '~') as they are.
        {"1 0 a\"\\\x7f\x01\x1f!~ \n",
         "pelmora: pelmora.in:1:5: a[0]: expected an integer, found \"a\\x22\\x5c\\x7f\\x01\\x1f!~\"\n"},
        {"3 0 1 -2147483649 1\n", "pelmora: pelmora.in:1:7: a[1]: -2147483649 is out of range [-2147483648, 2147483647]\n"},
        {"4 0 1 2\n", "pelmora: pelmora.in:2:1: a[2]: expected an integer, found end of file\n"},
        // A minus sign alone, before a blank and before a line feed (the
        // values' eight-digit reader takes a sign only with digits).
        {"2 0\n- 5\n", "pelmora: pelmora.in:2:1: a[0]: expected an integer, found \"-\"\n"},
        {"2 0\n1 -\n", "pelmora: pelmora.in:2:3: a[1]: expected an integer, found \"-\"\n"},
    });
}

// Values written with leading zeros, to every width from 1 to 20 digits,
// positive and negative: the values' reader takes up to eight digits, then up
// to seven more, at once, and joins them by their widths. Each input is
// {v, v} with v written wide and K = 1, whose answer (2: one climb of gain 1
// from a base count of 3) changes if the wide v is read as anything else.
TEST_P(PelmoraBuild, ValuesOfEveryWidth)
{
    for (long long v : {0LL, 7LL, 1234LL, 98765432LL, 123456789LL, 2147483647LL, -1LL, -1234LL, -2147483648LL}) {
        std::string digits = std::to_string(v < 0 ? -v : v);
        for (size_t width = digits.size(); width <= 20; width++) {
            std::string wide = (v < 0 ? "-" : "") + std::string(width - digits.size(), '0') + digits;
            std::string input = "2 1\n" + wide + " " + std::to_string(v) + "\n";
            RunResult r = run(input);
            ASSERT_EQ(r.exitCode, 0) << input << r.describe();
            EXPECT_EQ(r.out, "2\n") << input;
        }
    }
}

TEST_F(Pelmora, FileErrors) { expectFileErrors("1 0 1"); }

// The generator's command line is strict: a test plan's mistyped line must
// not write an input. Each bad line gets the usage and status 2; the forms
// beside them are taken.
TEST_F(Pelmora, GeneratorCommandLines)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--help"},
        {"7", "--help"},
        {"x"},
        {"7x"},
        {"-1"},
        {"+7"},
        {"18446744073709551616"},
        {"7", "nosuchshape", "10"},
        {"7", "nosuchshape", "10", "0"},
        {"7", "random"},
        {"7", "random", "-1"},
        {"7", "random", "1073741824"},
        {"7", "random", "10x"},
        {"7", "random", "10", "0"},
        {"7", "span", "10"},
        {"7", "span", "2000001", "0"},
        {"7", "span", "10", "2147483648"},
        {"7", "span", "10", "-2147483649"},
        {"7", "span", "10", "0", "1"},
        {"7", "values"},
        {"7", "values", "3", "1", "+2"},
        {"7", "values", "3", "2147483648"},
    };
    for (const std::vector<std::string>& args : bad) {
        ProgramRun r = runProgram(PELMORA_GEN, args);
        std::string line;
        for (const std::string& a : args) line += " " + a;
        EXPECT_EQ(r.status, 2) << "pelmora_gen" << line << ": " << r.err;
        EXPECT_EQ(r.out, "") << "pelmora_gen" << line;
        EXPECT_NE(r.err.find("usage: pelmora_gen"), std::string::npos) << "pelmora_gen" << line << ": " << r.err;
    }
    const std::vector<std::vector<std::string>> good = {
        {"7"}, {"18446744073709551615"}, {"7", "random", "10"}, {"7", "span", "0", "-2147483648"},
        {"7", "full", "10", "2147483647"}, {"7", "values", "3"}, {"7", "values", "-3", "1", "-2"},
    };
    for (const std::vector<std::string>& args : good) {
        ProgramRun r = runProgram(PELMORA_GEN, args);
        EXPECT_EQ(r.status, 0) << args.size() << " arguments: " << r.err;
        EXPECT_NE(r.out, "") << args.size() << " arguments";
    }
}

TEST_P(PelmoraInput, DamagedInputs)
{
    robustnessSweep({"6 3\n3 1 4 1 5 9\n", "4 2 1 3 2 4", "0 0\n", "2 0\n-2147483648 0\n", "5 3\n2 2 2 2 2\n"}, 6);
}

INSTANTIATE_TEST_SUITE_P(Pelmora, PelmoraInput, testing::ValuesIn(solverBuilds()));

} // namespace
