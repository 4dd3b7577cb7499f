#include "brute.h"
#include "gen.h"
#include "testsupport/solver_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

// The solver's own functions, for the table of checkAnswer and the internal
// check; its main is renamed so that gtest's main runs.
#define main seatingMain
#include "seating.cpp"
#undef main

namespace {

// The fixtures (testsupport/solver_test.h): Seating runs the default build
// (and the solver's own functions); the suites that read inputs
// (SeatingBuild) run on every build (testsupport/builds.h).
using Seating = SolverTest<testedTask>;
class SeatingBuild : public SolverBuildTest<testedTask> {};

std::string yes(const std::vector<int>& seats)
{
    std::string out = "YES\n";
    for (size_t i = 0; i < seats.size(); i++) out += std::to_string(seats[i]) + (i + 1 < seats.size() ? " " : "\n");
    return out;
}

// The seats of a "YES" answer, or nothing when out is not "YES" and n values.
std::optional<std::vector<int>> seatsOf(const std::string& out, int n)
{
    if (out.rfind("YES\n", 0) != 0) return std::nullopt;
    std::istringstream in(out.substr(4));
    std::vector<int> seats;
    for (int v; in >> v;) seats.push_back(v);
    if (int(seats.size()) != n) return std::nullopt;
    return seats;
}

// checkAnswer on cells and counts as the tables write them, handed over in the
// solver's forms: each cell as a seat byte (the non-zero cells here stay
// non-zero), the counts as counts[0] and the differences of each count to the
// next (of every count given: a table's entries past n - 1 are handed over
// too, to show that they are not read). checkAnswer only reads the bytes it
// is handed: they must come back as they went (the walk's seats are the
// answer that main prints after the check).
bool checkCells(const std::vector<int>& cells, int k, const std::vector<int>& counts)
{
    int n = int(cells.size());
    std::vector<unsigned char> seats;
    for (int cell : cells) seats.push_back(static_cast<unsigned char>(cell));
    std::vector<signed char> differences;
    for (size_t i = 0; i + 1 < counts.size(); i++) differences.push_back(differenceOf(counts[i], counts[i + 1]));
    const std::vector<unsigned char> seatsBefore = seats;
    const std::vector<signed char> differencesBefore = differences;
    bool fits = checkAnswer(seats.data(), n, k, counts[0], differences.data());
    EXPECT_EQ(seats, seatsBefore) << "checkAnswer changed the seats it was handed";
    EXPECT_EQ(differences, differencesBefore) << "checkAnswer changed the differences it was handed";
    return fits;
}

TEST_F(Seating, CheckAnswerTable)
{
    struct Case {
        std::vector<int> cells;
        int k;
        std::vector<int> counts;
        bool fits;
    };
    const Case cases[] = {
        // n = 1, k = 0: the one cell against counts[0]
        {{0}, 0, {0}, true},
        {{0}, 0, {1}, false},
        {{1}, 0, {1}, true},
        {{1}, 0, {0}, false},
        {{1}, 0, {2}, false},
        // k = 0: every count is its own seat
        {{1, 0, 1, 1}, 0, {1, 0, 1, 1}, true},
        {{1, 0, 1, 1}, 0, {0, 0, 1, 1}, false}, // only the first window differs
        {{1, 0, 1, 1}, 0, {1, 0, 1, 0}, false}, // only the last window differs
        // 2k+1 = n: every window is the whole circle
        {{1, 0, 0, 1, 0}, 2, {2, 2, 2, 2, 2}, true},
        {{1, 0, 0, 1, 0}, 2, {3, 3, 3, 3, 3}, false},
        {{1, 0, 0, 1, 0}, 2, {2, 2, 2, 2, 3}, false},
        // windows that wrap around seat 0 at both ends
        {{0, 1, 1, 0, 0, 1, 0}, 1, {1, 2, 2, 1, 1, 1, 1}, true},
        {{0, 1, 1, 0, 0, 1, 0}, 1, {2, 2, 2, 1, 1, 1, 1}, false}, // only the first window differs
        {{0, 1, 1, 0, 0, 1, 0}, 1, {1, 2, 2, 1, 1, 1, 2}, false}, // only the last window differs
        {{0, 1, 1, 0, 0, 1, 0}, 1, {1, 2, 2, 2, 1, 1, 1}, false},
        {{1, 1, 0, 0, 0, 0, 1, 1}, 2, {4, 3, 2, 1, 1, 2, 3, 4}, true},
        // any non-zero cell counts as a one
        {{-1}, 0, {1}, true},
        {{0, -1, 7, 0, 0, 2, 0}, 1, {1, 2, 2, 1, 1, 1, 1}, true},
        {{0, -1, 7, 0, 0, 2, 0}, 1, {1, 2, 2, 1, 1, 2, 1}, false},
        // entries of counts from n on are not read
        {{1, 0, 1, 1}, 0, {1, 0, 1, 1, 99}, true},
        // k not below n is not a window of distinct seats: never fits
        {{1, 1, 1}, 3, {3, 3, 3}, false},
    };
    for (const Case& c : cases) {
        int n = int(c.cells.size());
        std::ostringstream name;
        name << "n = " << n << ", k = " << c.k << ", cells " << ::testing::PrintToString(c.cells) << ", counts "
             << ::testing::PrintToString(c.counts);
        EXPECT_EQ(checkCells(c.cells, c.k, c.counts), c.fits) << name.str();
    }
}

// Circles long enough for the windows to be compared in whole blocks: a fitting
// seating, and the same counts with one entry changed at a block's start,
// inside a block, in the stretch after the last whole block, or last.
TEST_F(Seating, CheckAnswerLongCircles)
{
    struct Case {
        int n, k, at;
        long long change; // added to counts[at]; 0: no change
    };
    const Case cases[] = {
        {5000, 0, 0, 0},         {5000, 1, 0, 0},        {5001, 7, 0, 0},           {5000, 2499, 0, 0},
        {5000, 1, 1025, 1},      {5000, 1, 3000, -1},    {5000, 1, 4999, 1},        {5000, 1, 4097, 1},
        {5001, 7, 2048, -1},     {5001, 7, 4990, 1},     {5000, 0, 1, 1},           {5000, 2499, 3333, 1},
        {5000, 1, 2000, 1LL << 32}, // wraps back to the same 32-bit count: unchanged, fits
        {5000, 1, 2000, -2147483648LL}, {5000, 1, 2000, 2147483647LL},
    };
    for (const Case& c : cases) {
        Rng rng(uint64_t(c.n) * 31 + uint64_t(c.k));
        std::vector<int> cells(size_t(c.n));
        for (int& x : cells) x = int(rng.between(0, 1));
        std::vector<int> counts = slidingCounts(cells, c.k);
        int wanted = int((long long)(unsigned)counts[size_t(c.at)] + c.change); // modulo 2^32
        bool fits = wanted == counts[size_t(c.at)];
        counts[size_t(c.at)] = wanted;
        EXPECT_EQ(checkCells(cells, c.k, counts), fits)
            << "n = " << c.n << ", k = " << c.k << ", counts[" << c.at << "] changed by " << c.change;
    }
}

TEST_F(Seating, InternalCheckReport)
{
    EXPECT_EXIT(checkFreeCycle(1, 2), ::testing::ExitedWithCode(1),
                "^seating: seating.cpp:72: check failed: globCnt == cnt\n$");
}

TEST_P(SeatingBuild, WorkedCases)
{
    struct Case {
        std::string input, out;
    };
    const Case cases[] = {
        {"7 1\n1 2 2 1 1 1 1\n", "YES\n0 1 1 0 0 1 0\n"},
        {"7 1\n+1 2 0002 1 -0 +1 1 1\n", "NO\n"},
        {"7 1 +1 2 0002 1 1 +1 00000000000000000001", "YES\n0 1 1 0 0 1 0\n"},
        {"1 0\n0\n", "YES\n0\n"},
        {"1 0\n1\n", "YES\n1\n"},
        {"1 0\n2\n", "NO\n"},
        {"1 0\n-1\n", "NO\n"},
        {"1 0 1 and then anything", "YES\n1\n"},
        {"5 0\n1 0 0 1 1\n", "YES\n1 0 0 1 1\n"},
        {"5 0\n1 0 2 1 1\n", "NO\n"},
        {"5 0\n1 0 -1 1 1\n", "NO\n"},
        {"5 2\n2 2 2 2 2\n", "YES\n1 1 0 0 0\n"},
        {"5 2\n0 0 0 0 0\n", "YES\n0 0 0 0 0\n"},
        {"5 2\n5 5 5 5 5\n", "YES\n1 1 1 1 1\n"},
        {"5 2\n6 6 6 6 6\n", "NO\n"},
        {"5 2\n2 2 3 2 2\n", "NO\n"},
        {"6 1\n0 0 0 0 0 0\n", "YES\n0 0 0 0 0 0\n"},
        {"6 1\n3 3 3 3 3 3\n", "YES\n1 1 1 1 1 1\n"},
        {"6 1\n1 1 1 1 1 1\n", "YES\n1 0 0 1 0 0\n"},
        {"6 1\n2 2 2 2 2 2\n", "YES\n1 1 0 1 1 0\n"},
        {"4 1\n1 1 1 1\n", "NO\n"},
        {"5 1\n0 1 2 1 0\n", "NO\n"},
        {"3 1\n2 7 2\n", "NO\n"},
        {"3 1\n-1 -1 -1\n", "NO\n"},
        // differences far outside 32 bits
        {"3 0\n2147483647 -2147483648 0\n", "NO\n"},
        {"3 1\n-2147483648 2147483647 -2147483648\n", "NO\n"},
        {"3 1\n2147483647 2147483647 2147483647\n", "NO\n"},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.input);
        EXPECT_EQ(r.exitCode, 0) << c.input << ": " << r.describe();
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_EQ(r.err, "") << c.input;
    }
}

TEST_P(SeatingBuild, InputErrorsAndBounds)
{
    struct Case {
        std::string input, err;
    };
    const Case cases[] = {
        {"", "seating.in:1:1: n: expected an integer, found end of file"},
        {"x 1", "seating.in:1:1: n: expected an integer, found \"x\""},
        {"3000000000 1", "seating.in:1:1: n: 3000000000 is out of range [-2147483648, 2147483647]"},
        {"0 0\n", "seating.in:1:1: n: n = 0 is below 1"},
        {"\n -3 0 1", "seating.in:2:2: n: n = -3 is below 1"},
        {"5", "seating.in:1:2: k: expected an integer, found end of file"},
        {"5 1e3", "seating.in:1:3: k: expected an integer, found \"1e3\""},
        {"5 -1 1 1 1 1 1", "seating.in:1:3: k: k = -1 is below 0"},
        {"5 3 1 1 1 1 1", "seating.in:1:3: k: 2k+1 = 7 exceeds n = 5"},
        {"4 2 1 1 1 1", "seating.in:1:3: k: 2k+1 = 5 exceeds n = 4"},
        {"2147483647 1073741824", "seating.in:1:12: k: 2k+1 = 2147483649 exceeds n = 2147483647"},
        {"7 1\n", "seating.in:2:1: counts[0]: expected an integer, found end of file"},
        {"7 1", "seating.in:1:4: counts[0]: expected an integer, found end of file"},
        {"7 1\n1 2 2 x 1 1 1", "seating.in:2:7: counts[3]: expected an integer, found \"x\""},
        {"6 0\n1 0 1 1 1x 0", "seating.in:2:9: counts[4]: expected an integer, found \"1x\""},
        {"10 0\n1 0 1 1 0 1 1 0 1 1-", "seating.in:2:19: counts[9]: expected an integer, found \"1-\""},
        {"7 1\n1 2 2 1 1 1\n", "seating.in:3:1: counts[6]: expected an integer, found end of file"},
        {"3 0\n1 3000000000 0", "seating.in:2:3: counts[1]: 3000000000 is out of range [-2147483648, 2147483647]"},
        {"3 0\n1 -2147483649 0", "seating.in:2:3: counts[1]: -2147483649 is out of range [-2147483648, 2147483647]"},
        {"3 0\n1 1.5 0", "seating.in:2:3: counts[1]: expected an integer, found \"1.5\""},
        {"3 0\n1 - 0", "seating.in:2:3: counts[1]: expected an integer, found \"-\""},
    };
    std::vector<Rejection> rejections;
    for (const Case& c : cases) rejections.push_back({c.input, "seating: " + c.err + "\n"});
    expectRejections(rejections);
}

TEST_F(Seating, FileErrors) { expectFileErrors("1 0 1"); }

// Small cases, a quarter of them with counts of one and two digits side by
// side (gen.h).
TEST_P(SeatingBuild, MatchesBruteForce)
{
    int yesAnswers = 0;
    const SeedRange seeds = differentialSeeds(build(), 3000);
    for (uint64_t seed = seeds.first; seed < seeds.first + seeds.count; seed++) {
        Rng rng(seed);
        SeatingCase t = smallSeatingCase(rng);
        std::string input = seatingInput(t, rng);
        std::optional<std::vector<int>> expected = bruteSeating(t.n, t.k, t.counts);
        RunResult r = run(input, differentialRunOptions(seed));
        ASSERT_EQ(r.exitCode, 0) << "replay: seating_gen " << seed << "\n" << r.describe();
        if (!expected) {
            ASSERT_EQ(r.out, "NO\n") << "replay: seating_gen " << seed << "\ninput: " << input;
            continue;
        }
        yesAnswers++;
        std::optional<std::vector<int>> seats = seatsOf(r.out, t.n);
        ASSERT_TRUE(seats) << "replay: seating_gen " << seed << "\ninput: " << input << "output: " << r.out;
        ASSERT_EQ(windowCounts(*seats, t.k), t.counts) << "replay: seating_gen " << seed << ": the seating does not fit";
        ASSERT_EQ(r.out, yes(*expected)) << "replay: seating_gen " << seed << "\ninput: " << input;
    }
    EXPECT_GT(yesAnswers, int(seeds.count) / 2) << "the generator should mostly make inputs that some seating fits";
}

// More seats than a fixed table of 100010 cells would hold, and inputs that
// span three reading buffers or more: a case has its seats and as many more
// as make three buffers at its counts' width (a count and its blank take 2
// bytes when k is 0 or 1, up to 7 when k is a tenth of n or more). The
// answer is checked against the counts.
TEST_P(SeatingBuild, LargeCircles)
{
    struct Case {
        std::string shape;
        int seats, bytesPerSeat;
        bool no;
    };
    const Case cases[] = {{"k0", 300007, 2, false},    {"k1", 300007, 2, false}, {"tenth", 300000, 7, false},
                          {"whole", 200001, 7, false}, {"k1", 300007, 2, true},  {"tenth", 300000, 7, true}};
    for (const Case& c : cases) {
        int n = c.seats + int(3 * bufferBytes() / size_t(c.bytesPerSeat));
        Rng rng(7);
        SeatingCase t = largeSeatingCase(rng, c.shape, n, c.no);
        std::string input = std::to_string(t.n) + " " + std::to_string(t.k) + "\n";
        for (int x : t.counts) input += std::to_string(x) + " ";
        ASSERT_GT(input.size(), 3 * bufferBytes()) << c.shape << " " << n;
        RunResult r = run(input);
        ASSERT_EQ(r.exitCode, 0) << c.shape << " " << n << ": " << r.describe();
        if (c.no) {
            EXPECT_EQ(r.out, "NO\n") << c.shape << " " << n;
            continue;
        }
        std::optional<std::vector<int>> seats = seatsOf(r.out, t.n);
        ASSERT_TRUE(seats) << c.shape << " " << n << ": " << r.out.substr(0, 40);
        EXPECT_EQ(slidingCounts(*seats, t.k), t.counts) << c.shape << " " << n;
    }
}

// Counts written in every accepted form ("+1", "0001", "-0", long runs of
// zeros, runs of white space) across many reading buffers read the same as
// plain ones; a bad token far into the file, after more blanks than two
// buffers hold, is reported at its place. A varied count takes about 8
// bytes, so the varied input spans three buffers and more.
TEST_P(SeatingBuild, InputFormsAcrossBuffers)
{
    const size_t B = bufferBytes();
    Rng rng(11);
    SeatingCase t = largeSeatingCase(rng, "k1", int(3 * B / 8) + 1003, false);
    std::string head = std::to_string(t.n) + " " + std::to_string(t.k) + "\n";
    std::string plain = head, varied = head;
    for (int x : t.counts) {
        plain += std::to_string(x) + " ";
        switch (rng.between(0, 5)) {
        case 0: varied += "+" + std::to_string(x); break;
        case 1: varied += std::string(rng.between(1, 30), '0') + std::to_string(x); break;
        case 2: varied += x == 0 ? "-0" : std::to_string(x); break;
        default: varied += std::to_string(x); break;
        }
        static const char* const gaps[] = {" ", "\n", "\t\t", "\r\n", "                    "};
        varied += gaps[rng.between(0, 4)];
    }
    ASSERT_GT(varied.size(), 3 * B);
    RunResult expected = run(plain), got = run(varied);
    ASSERT_EQ(expected.exitCode, 0) << expected.describe();
    ASSERT_EQ(got.exitCode, 0) << got.describe();
    EXPECT_EQ(got.out, expected.out);
    EXPECT_EQ(got.out.substr(0, 4), "YES\n");

    // counts[i] is on line i + 2, the blanks before counts[0]. Lines of 2 to
    // 4 bytes at random put line feeds at every offset of a 16-byte lane and
    // of a 128-byte chunk with no period (the reports count line feeds 128
    // bytes at a time, sixteen lanes each; with a periodic layout, a count
    // that skipped some offsets and counted others twice came out right),
    // and the bad count at eight places in a row ends the counted bytes at as
    // many offsets.
    for (int at = t.n / 10 * 9; at < t.n / 10 * 9 + 8; at++) {
        Rng lines{uint64_t(at)};
        std::string bad = head + std::string(2 * B + 5, ' ');
        for (int i = 0; i < t.n; i++)
            bad += (i == at ? std::string("1x") : std::to_string(t.counts[i])) +
                   std::string(size_t(lines.between(0, 2)), ' ') + "\n";
        RunResult r = run(bad);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "seating: seating.in:" + std::to_string(at + 2) + ":1: counts[" + std::to_string(at) +
                             "]: expected an integer, found \"1x\"\n");
    }
}

TEST_P(SeatingBuild, DamagedInputs)
{
    robustnessSweep({"7 1\n1 2 2 1 1 1 1\n", "6 1\n1 1 1 1 1 1\n", "5 2 2 2 2 2 2", "1 0\n1\n", "4 1\n1 1 1 1\n"}, 3);
}

// Every mistyped command line gets the usage and status 2, and writes no
// input; every form that the test plan, the benchmarks and the differential
// tests use writes one.
TEST_F(Seating, GeneratorCommandLines)
{
    const std::vector<std::vector<std::string>> bad = {
        {}, {"--help"}, {"1", "--help"}, {"-h"}, {"x"}, {""}, {"-1"}, {"+1"}, {"1x"}, {"99999999999999999999"},
        {"1", "foo", "5"}, {"1", "k1"}, {"1", "k1", "0"}, {"1", "k1", "100000001"}, {"1", "k1", "5", "1"},
        {"1", "k1", "1e3"}, {"1", "k1-raise", "5"}, {"1", "random", "5"}, {"1", "random", "5", "3"},
        {"1", "random", "5", "-1"}, {"1", "random", "0", "0"}, {"1", "random-no", "5", "1"},
        {"1", "random", "5", "1", "1"}, {"1", "given"}, {"1", "given", "3", "1", "1", "1"},
        {"1", "given", "3", "1", "1", "1", "1", "1"}, {"1", "given", "1", "0", "x"}, {"1", "given", "1", "1", "0"},
    };
    for (const std::vector<std::string>& args : bad) {
        std::string shown;
        for (const std::string& arg : args) shown += " \"" + arg + "\"";
        ProgramRun c = runProgram(SEATING_GEN, args);
        EXPECT_EQ(c.status, 2) << "seating_gen" << shown;
        EXPECT_EQ(c.out, "") << "seating_gen" << shown;
        EXPECT_NE(c.err.find("usage: seating_gen"), std::string::npos) << "seating_gen" << shown << ": " << c.err;
    }
    const std::vector<std::vector<std::string>> good = {
        {"1"}, {"18446744073709551615"}, {"1", "k1", "5"}, {"1", "whole-no", "6"}, {"1", "random", "5", "2"},
        {"1", "ones-move", "1", "0"}, {"1", "given", "1", "0", "1"}, {"1", "given", "3", "1", "-5", "2", "3"},
    };
    for (const std::vector<std::string>& args : good) {
        ProgramRun c = runProgram(SEATING_GEN, args);
        EXPECT_EQ(c.status, 0) << "seating_gen " << args.size() << " words: " << c.err;
        EXPECT_NE(c.out, "");
    }
    EXPECT_EQ(runProgram(SEATING_GEN, {"1", "given", "3", "1", "-5", "2", "3"}).out, "3 1\n-5 2 3\n");
}

// The shapes of the test set on small circles: every count in 0..2k+1 and
// the validator's layout; undamaged counts fit a seating, "raise" leaves
// none (k >= 1), as the brute force finds. Each shape and damage at every
// seed's own n and k.
TEST_F(Seating, TestSetShapes)
{
    const char* const seatings[] = {"random", "cycles", "mixed", "zeros", "ones"};
    const char* const damages[] = {"", "raise", "move"};
    int validated = 0;
    for (uint64_t seed = 1; seed <= 40; seed++)
        for (const char* seating : seatings)
            for (const char* damage : damages) {
                Rng pick(seed);
                int n = int(pick.between(1, 14)), k = int(pick.between(0, (n - 1) / 2)), b = 2 * k + 1;
                std::string shape = std::string(seating) + (*damage ? "-" : "") + damage;
                std::string replay = "seating_gen " + std::to_string(seed) + " " + shape + " " + std::to_string(n) +
                                     " " + std::to_string(k);
                Rng rng(seed);
                SeatingCase t = shapedSeatingCase(rng, seating, n, k, damage);
                ASSERT_EQ(t.n, n) << replay;
                ASSERT_EQ(int(t.counts.size()), n) << replay;
                for (int x : t.counts) ASSERT_TRUE(x >= 0 && x <= b) << replay << ": count " << x;
                std::optional<std::vector<int>> fits = bruteSeating(n, k, t.counts);
                bool allOnes = std::count(t.counts.begin(), t.counts.end(), b) == n;
                if (!*damage) {
                    EXPECT_TRUE(fits) << replay;
                }
                if (std::string(damage) == "raise" && k >= 1 && !allOnes) {
                    EXPECT_FALSE(fits) << replay;
                }
                if (seed % 8 == 0) { // the program writes the same, in the validator's layout
                    ProgramRun gen = runProgram(SEATING_GEN, {std::to_string(seed), shape, std::to_string(n), std::to_string(k)});
                    ASSERT_EQ(gen.status, 0) << replay << ": " << gen.err;
                    std::string expected = std::to_string(n) + " " + std::to_string(k) + "\n";
                    for (int i = 0; i < n; i++) expected += std::to_string(t.counts[i]) + (i + 1 < n ? " " : "\n");
                    ASSERT_EQ(gen.out, expected) << replay;
                    ProgramRun v = runProgram(SEATING_VALIDATE, {}, gen.out);
                    EXPECT_EQ(v.status, 42) << replay << ": " << v.err;
                    validated++;
                }
            }
    EXPECT_EQ(validated, 5 * 5 * 3);
}

// plain.cpp, the second solution, against the brute force: the same answer
// as the solver gives (the greatest seating that fits, or "NO"), on the
// differential test's small cases (varying white space, counts outside
// 0..2k+1 among them, which fit no seating) and on the test set's shapes.
TEST_F(Seating, PlainMatchesBruteForce)
{
    const char* const seatings[] = {"random", "cycles", "mixed", "zeros", "ones"};
    const char* const damages[] = {"", "raise", "move"};
    int yesAnswers = 0;
    const uint64_t cases = 2000;
    for (uint64_t seed = 1; seed <= cases; seed++) {
        Rng rng(seed);
        SeatingCase t;
        std::string input, replay;
        if (seed % 2) {
            t = smallSeatingCase(rng);
            input = seatingInput(t, rng);
            replay = "seating_gen " + std::to_string(seed);
        } else {
            Rng pick(seed);
            int n = int(pick.between(1, 16)), k = int(pick.between(0, (n - 1) / 2));
            const char* seating = seatings[pick.between(0, 4)];
            const char* damage = damages[pick.between(0, 2)];
            t = shapedSeatingCase(rng, seating, n, k, damage);
            input = std::to_string(n) + " " + std::to_string(k) + "\n";
            for (int i = 0; i < n; i++) input += std::to_string(t.counts[i]) + (i + 1 < n ? " " : "\n");
            replay = "seating_gen " + std::to_string(seed) + " " + seating + (*damage ? "-" : "") + damage + " " +
                     std::to_string(n) + " " + std::to_string(k);
        }
        std::optional<std::vector<int>> expected = bruteSeating(t.n, t.k, t.counts);
        RunResult r = runSolver(SEATING_PLAIN, "seating", input, differentialRunOptions(seed));
        ASSERT_EQ(r.exitCode, 0) << "replay: " << replay << "\n" << r.describe();
        ASSERT_EQ(r.out, expected ? yes(*expected) : "NO\n") << "replay: " << replay << "\ninput: " << input;
        yesAnswers += bool(expected);
    }
    EXPECT_GT(yesAnswers, int(cases) / 3);
}

INSTANTIATE_TEST_SUITE_P(Seating, SeatingBuild, testing::ValuesIn(solverBuilds()));

} // namespace
