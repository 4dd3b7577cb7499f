#include "brute.h"
#include "gen.h"
#include "reference.h"
#include "testsupport/binary.h"
#include "testsupport/solver_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>


namespace {

// The fixtures (testsupport/solver_test.h): Pencils runs the default build;
// the suites that read inputs (PencilsBuild) run on every build
// (testsupport/builds.h).
using Pencils = SolverTest<testedTask>;
class PencilsBuild : public SolverBuildTest<testedTask> {
protected:
    // count small random cases from the build's differential seeds, written
    // plainly or, when spelled, in every way the task allows, each answered as
    // the brute force answers it. "pencils_gen <seed>" (with "spelled")
    // prints a case again.
    void expectBruteForceAnswers(uint64_t count, bool spelled) const
    {
        const SeedRange seeds = differentialSeeds(build(), count);
        const std::string replay = spelled ? " spelled" : "";
        for (uint64_t seed = seeds.first; seed < seeds.first + seeds.count; seed++) {
            Rng rng(seed);
            PencilsCase c = smallPencilsCase(rng);
            std::string input = spelled ? spelledPencilsInput(c, rng) : pencilsInput(c, rng);
            RunResult r = run(input, differentialRunOptions(seed));
            ASSERT_EQ(r.exitCode, 0) << "replay: pencils_gen " << seed << replay << "\n" << r.describe();
            ASSERT_EQ(r.out, std::to_string(brutePencils(c.groups, c.k)) + "\n")
                << "replay: pencils_gen " << seed << replay << "\ninput: " << input;
        }
    }
};

// Groups are written as "m v1 .. vm"; the expected answers come from the
// definition: the least spread over sets of exactly k groups, capped at
// 1000000010, a set of only empty groups having spread 0.
TEST_P(PencilsBuild, WorkedCases)
{
    struct Case {
        std::string input;
        long long answer;
    };
    const Case cases[] = {
        {"4 2\n3 3 1 2\n2 100 2\n3 60 50 55\n2 55 58\n", 10}, // the sweep's worked example
        {"4 2\n2 55 58\n3 60 50 55\n3 3 1 2\n2 100 2\n", 10}, // same groups, another order
        {"4 1\n3 3 1 2\n2 100 2\n3 60 50 55\n2 55 58\n", 2},  // k = 1: least own spread
        {"4 4\n3 3 1 2\n2 100 2\n3 60 50 55\n2 55 58\n", 99}, // k = n: all values
        {"1 1 2 -5 -2", 3},                                   // negative values keep their greatest
        {"1 1 1 2000000000", 0},                              // least above the cap
        {"2 1 2 3 9 0", 0},                                   // k = 1 with an empty group
        {"2 2 0 2 5 7", 2},                                   // {} and {5, 7}
        {"3 2 0 0 2 5 7", 0},                                 // two empty groups make a choice
        {"3 3 0 0 0", 0},                                     // only empty groups
        {"3 3 2 1 5 2 2 5 2 3 5", 4},                         // ties of greatest values all count
        {"3 2 2 1 5 2 2 5 2 3 5", 3},
        {"1 1 2 0 2000000000", 1000000010},                   // spread above the cap
        {"1 1 2 0 1000000009", 1000000009},
        {"1 1 2 0 1000000010", 1000000010},
        {"2 2 1 -2147483648 1 2147483647", 1000000010},       // 2^32 - 1, formed in 64 bits
        {"1 1 2 -2147483648 -2147483643", 5},
        {"2 2 1 2147483647 0", 0},                            // {INT_MAX} and {}
        {"3 2 1 2147483647 0 1 2147483646", 0},
        {"3 3 1 2147483647 0 1 2147483646", 1},
        {"0 1", 1000000010},                                  // n = 0
        {"0 0", 1000000010},
        {"0 -5 and whatever follows", 1000000010},
        {"2 0 1 4 1 4", 1000000010},                          // k < 1
        {"2 -1 1 4 1 4", 1000000010},
        {"2 3 1 4 1 4", 1000000010},                          // k > n
        {"2 2 1 4 1 4 trailing text is not read", 0},
        {"1 1 +3 -0 +7 0007", 7},                             // signs and leading zeros
    };
    for (const Case& c : cases) {
        RunResult r = run(c.input);
        EXPECT_EQ(r.exitCode, 0) << c.input << ": " << r.describe();
        EXPECT_EQ(r.out, std::to_string(c.answer) + "\n") << c.input;
        EXPECT_EQ(r.err, "") << c.input;
    }
}

TEST_F(Pencils, ExampleFile)
{
    auto examplePath = std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "pencils.in";
    RunResult r = runOnFile(examplePath.string());
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(r.out, "10\n");
}

TEST_P(PencilsBuild, InputErrors)
{
    expectRejections({
        {"", "pencils: pencils.in:1:1: n: expected an integer, found end of file\n"},
        {"x 1", "pencils: pencils.in:1:1: n: expected an integer, found \"x\"\n"},
        {"-1 1", "pencils: pencils.in:1:1: n: -1 is out of range [0, 2147483647]\n"},
        {"3000000000 1", "pencils: pencils.in:1:1: n: 3000000000 is out of range [0, 2147483647]\n"},
        {"2", "pencils: pencils.in:1:2: k: expected an integer, found end of file\n"},
        {"2\n1.5", "pencils: pencils.in:2:1: k: expected an integer, found \"1.5\"\n"},
        {"2 -2147483649", "pencils: pencils.in:1:3: k: -2147483649 is out of range [-2147483648, 2147483647]\n"},
        {"2 1\n1 5\n", "pencils: pencils.in:3:1: count of group 1: expected an integer, found end of file\n"},
        {"2 1 -1 5", "pencils: pencils.in:1:5: count of group 0: -1 is out of range [0, 2147483647]\n"},
        {"2 1 1 5 2x 1 2", "pencils: pencils.in:1:9: count of group 1: expected an integer, found \"2x\"\n"},
        {"2 1\n1 5\n3 1 2\n", "pencils: pencils.in:4:1: value 2 of group 1: expected an integer, found end of file\n"},
        {"1 1 2 7 12abc", "pencils: pencils.in:1:9: value 1 of group 0: expected an integer, found \"12abc\"\n"},
        {"1 1 1 2147483648", "pencils: pencils.in:1:7: value 0 of group 0: 2147483648 is out of range [-2147483648, 2147483647]\n"},
        {"1 1 1 -99999999999999999999999", "pencils: pencils.in:1:7: value 0 of group 0: -99999999999999999999999 is out of range [-2147483648, 2147483647]\n"},
    });
}

TEST_F(Pencils, FileErrors) { expectFileErrors("1 1 1 5"); }

TEST_P(PencilsBuild, MatchesBruteForce) { expectBruteForceAnswers(3000, false); }

// The same cases with their numbers and blanks spelled in every way the task
// allows (leading zeros up to 20 digits, '+', "-0", '\v', '\f', runs of
// blanks longer than the readers' 64-byte windows).
TEST_P(PencilsBuild, SpelledInputsMatchBruteForce) { expectBruteForceAnswers(600, true); }

// Thousands of groups (some of hundreds of values), values of one kind or
// mixed, plain or spelled: inputs of some hundreds of kilobytes to a few
// megabytes, past the default build's reading buffer, so that its end falls
// among the readers' windows and batches. The answers are the reference's
// (reference.h). "pencils_gen <seed> large" prints a case again.
TEST_P(PencilsBuild, LargeInputsMatchReference)
{
    for (uint64_t seed = 1; seed <= 12; seed++) {
        Rng rng(seed);
        PencilsCase c = largePencilsCase(rng);
        std::string input = largePencilsInput(c, rng);
        RunResult r = run(input);
        ASSERT_EQ(r.exitCode, 0) << "replay: pencils_gen " << seed << " large\n" << r.describe();
        ASSERT_EQ(r.out, std::to_string(referencePencils(c.groups, c.k)) + "\n")
            << "replay: pencils_gen " << seed << " large";
    }
}

// A large input with one thing wrong somewhere (a number out of range, a
// negative count, a token that is not wholly a number: each at a count and
// at a value), the input cut short, or text after the last group (not read,
// and more than a window of it): every build answers or reports as the
// portable build, whose reader is the plain one, does: the same report of the
// same token at the same place.
TEST_P(PencilsBuild, LargeInputErrorsAsPortable)
{
    static const char* const wrong[] = {"2147483648", "-2147483649", "-1", "12x", "x", "+", "-", "--3", "3-",
                                        "99999999999999999999", "1.5", "\x01"};
    const int wrongs = int(sizeof wrong / sizeof *wrong);
    for (int c = 0; c < 2 * wrongs + 8; c++) {
        Rng rng(uint64_t(c) + 1);
        PencilsCase pc = largePencilsCase(rng);
        std::vector<std::string> tokens = {std::to_string(pc.groups.size()), std::to_string(pc.k)};
        std::vector<size_t> counts, values; // the places of counts and of values among the tokens
        for (const std::vector<int>& group : pc.groups) {
            counts.push_back(tokens.size());
            tokens.push_back(std::to_string(group.size()));
            for (int x : group) {
                values.push_back(tokens.size());
                tokens.push_back(std::to_string(x));
            }
        }
        std::string what;
        if (c < 2 * wrongs) { // a count, then a value, made wrong
            const std::vector<size_t>& among = c % 2 ? values : counts;
            size_t at = among[size_t(rng.between(0, (long long)among.size() - 1))];
            tokens[at] = wrong[c / 2];
            what = std::string(c % 2 ? "value" : "count") + " token " + std::to_string(at) + " made \"" + wrong[c / 2] + "\"";
        } else if (c < 2 * wrongs + 4) {
            what = "text after the last group";
            tokens.push_back(c % 2 ? "2147483648" : "x");
            for (int more = 0; more < 40; more++) tokens.push_back(std::to_string(more));
        }
        std::string input;
        for (const std::string& token : tokens) input += token + spelledGap(rng);
        if (c >= 2 * wrongs + 4) {
            what = "cut short";
            input.resize(size_t(rng.between(0, (long long)input.size() - 1)));
        }
        RunResult expected = runSolver(SOLVER_PORTABLE, task, input), r = run(input);
        ASSERT_EQ(r.exitCode, expected.exitCode) << "case " << c << ", " << what << ": " << r.describe();
        ASSERT_EQ(r.err, expected.err) << "case " << c << ", " << what;
        ASSERT_EQ(r.out, expected.out) << "case " << c << ", " << what;
    }
}

// The fast reader takes almost every token of a large valid input (those of
// any sign and width up to 16 digits, between blanks of every kind): only
// those near the start, the ends of the reading buffer and the end are read
// one at a time; and each 64-byte window takes every token that ends in it,
// so that the next one starts at most 17 bytes (a token that goes on after
// the window, and its blank) before its end. A build that counts them
// (-DPENCILS_COUNT_TOKENS) tells. Where the reader has no windows (not
// x86-64), it takes none.
TEST_F(Pencils, WindowsTakeAlmostEveryToken)
{
    for (uint64_t seed = 1; seed <= 6; seed++) {
        Rng rng(seed);
        PencilsCase c = largePencilsCase(rng);
        std::string input = pencilsInput(c, rng);
        RunResult r = runSolver(SOLVER_TOKENCOUNT, task, input);
        ASSERT_EQ(r.exitCode, 0) << "replay: pencils_gen " << seed << " large\n" << r.describe();
        long long byWindows = -1, oneByOne = -1, windows = -1;
        ASSERT_EQ(sscanf(r.err.c_str(), "tokens: %lld by windows, %lld one by one; %lld windows", &byWindows,
                         &oneByOne, &windows),
                  3)
            << r.err;
#if defined(__x86_64__) && defined(__SSE2__)
        // The tokens in 80 bytes a buffer (16 after its start, 64 before
        // its end, where no window fits) go one at a time, and as many at
        // the start and the end: at most 41 there, a token and its blank
        // taking 2 bytes at least.
        long long buffers = (long long)(input.size() / SOLVER_BUFFER_BYTES) + 1;
        EXPECT_LE(oneByOne, 41 * (buffers + 2)) << "seed " << seed << ": " << r.err;
        EXPECT_GT(byWindows, 0) << r.err;
        // A window moves the reading on by 64 - 17 = 47 bytes at least,
        // but where it meets a token read one at a time.
        EXPECT_LE(windows, (long long)input.size() / 47 + oneByOne + 1) << "seed " << seed << ": " << r.err;
#else
        EXPECT_EQ(byWindows, 0) << r.err;
#endif
    }
}

// The sweep looks for the greatest rank met below its top a 64-bit word of
// its bitmap at a time: here the rank it must find is the first of a word,
// the only one met in it. With k = 2 the choice keeps one group besides the
// one at hand: groups by greatest least value, A = {1000 + 64w} first, then
// B = {500} (whose greatest value has rank 0), then C_i = {i, 600 + i} (ranks
// 1 .. 64w - 1, and A's rank is 64w): after A, B pushes the kept rank down
// from 64w to 0, the first bit of word 0, which must be found across w
// words. The best choice is {A, B} (spread 500 + 64w) or {B, C_i} (600).
TEST_P(PencilsBuild, SweepFindsTheFirstRankOfAWord)
{
    for (int w : {1, 2, 3}) {
        std::vector<std::vector<int>> groups = {{1000 + 64 * w}, {500}};
        for (int i = 0; i < 64 * w - 1; i++) groups.push_back({i, 600 + i});
        std::string input = std::to_string(groups.size()) + " 2\n";
        for (const std::vector<int>& group : groups) {
            input += std::to_string(group.size());
            for (int x : group) input += " " + std::to_string(x);
            input += "\n";
        }
        RunResult r = run(input);
        ASSERT_EQ(r.exitCode, 0) << "w = " << w << ": " << r.describe();
        EXPECT_EQ(r.out, std::to_string(referencePencils(groups, 2)) + "\n") << "w = " << w;
        EXPECT_EQ(referencePencils(groups, 2), std::min(500 + 64 * w, 600)) << "w = " << w;
    }
}

// The builds with other code paths answer as the brute force does: one whose
// sorts split even small inputs into buckets (SORT_BUCKET_BITS=1), and the
// portable one (no eight-digit reader). The generator's sort cases (values
// that differ in every byte) go through every digit of both sorts. Release
// only, as the small-buffer suites.
#if SMALLBUFFER_SUITES
TEST_F(Pencils, OtherCodePathsMatchBruteForce)
{
    const SolverBuild builds[] = {{"buckets", SOLVER_BUCKETS, SOLVER_BUFFER_BYTES},
                                  {"portable", SOLVER_PORTABLE, SOLVER_BUFFER_BYTES}};
    for (const SolverBuild& other : builds) {
        for (uint64_t seed = 1; seed <= 1000; seed++) {
            Rng rng(seed);
            PencilsCase c = smallPencilsCase(rng);
            std::string input = pencilsInput(c, rng);
            RunResult r = runSolver(other.exe, task, input);
            ASSERT_EQ(r.exitCode, 0) << other.name << ", replay: pencils_gen " << seed << "\n" << r.describe();
            ASSERT_EQ(r.out, std::to_string(brutePencils(c.groups, c.k)) + "\n")
                << other.name << ", replay: pencils_gen " << seed << "\ninput: " << input;
        }
    }
}
#endif

// The builds are what their names say, in the code they hold. On x86, where
// the default build prefetches and its bit helpers are builtins (bit-scan
// instructions), pencils_portable does neither (-DPENCILS_PORTABLE
// -DPLAIN_BITS). pencils_buckets differs from the default build only in its
// sort's bucket size (SORT_BUCKET_BITS=1), which shows in no particular
// instruction: its code must differ from the default build's, as it would
// not without the switch.
TEST_F(Pencils, VariantBuilds)
{
    std::optional<std::string> asBuilt = disassembly(exe()), portable = disassembly(SOLVER_PORTABLE),
                               buckets = disassembly(SOLVER_BUCKETS);
    if (!asBuilt || !portable || !buckets)
        GTEST_SKIP() << "objdump cannot disassemble the builds here: they are not checked";
    const std::vector<std::string> prefetches = {"prefetch"}, bitScans = {"bsf", "bsr", "tzcnt", "lzcnt"};
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_GT(countInstructions(*asBuilt, prefetches, true), 0) << "the default build holds no prefetch instruction";
    EXPECT_GT(countInstructions(*asBuilt, bitScans), 0)
        << "the default build holds no bit-scan instruction: no builtin";
#endif
    EXPECT_EQ(countInstructions(*portable, prefetches, true), 0) << "pencils_portable prefetches";
    EXPECT_EQ(countInstructions(*portable, bitScans), 0)
        << "pencils_portable holds bit-scan instructions: not the plain bit helpers";
    EXPECT_NE(*buckets, *asBuilt) << "pencils_buckets holds the same code as the default build";
}

// Many groups, over several refills of the reading buffer (a group takes
// about 24 bytes, so the input spans more than three buffers), with the answer
// known by construction: groups {a, a + 3} for a = 10^9, 10^9 - 3, ..., so k
// adjacent groups span 3k, and in the middle of the input one far group
// {-2 * 10^9, -2 * 10^9 + 1} that only k = 1 (spread 1) and k = n use.
TEST_P(PencilsBuild, ManyGroupsAcrossBuffers)
{
    const long long n = 3 * (long long)bufferBytes() / 20 + 11;
    std::string groups;
    for (long long i = 0; i < n - 1; i++) {
        if (i == n / 2) groups += "2 -2000000000 -1999999999\n";
        long long a = 1000000000LL - 3LL * i;
        groups += "2 " + std::to_string(a) + " " + std::to_string(a + 3) + "\n";
    }
    ASSERT_GT(groups.size(), 3 * bufferBytes());
    for (long long k : {1LL, 2LL, n / 7, n / 2, n - 1, n}) {
        RunResult r = run(std::to_string(n) + " " + std::to_string(k) + "\n" + groups);
        ASSERT_EQ(r.exitCode, 0) << "k = " << k << ": " << r.describe();
        long long expected = k == 1 ? 1 : k == n ? 1000000010 : 3 * k;
        EXPECT_EQ(r.out, std::to_string(expected) + "\n") << "k = " << k;
    }
}

// Groups of every size up to two of the readers' steps of eight values and
// one more, with their least and greatest values at every pair of places:
// group g holds 10 D g - 10^9 + (0, then D / 2 ..., and D), so one group
// spans D at least (k = 1) and two 11 D (k = 2). A value that a step leaves
// out lowers one group's span, or two groups'.
TEST_P(PencilsBuild, GroupsOfEverySizeAroundEightValues)
{
    const int step = 8; // values that the readers take at once
    const long long span = 1000;
    std::string groups;
    long long n = 0;
    for (int m = 2; m <= 2 * step + 1; m++)
        for (int least = 0; least < m; least++)
            for (int greatest = 0; greatest < m; greatest++) {
                if (least == greatest) continue;
                long long base = 10 * span * n++ - 1000000000;
                groups += std::to_string(m);
                for (int j = 0; j < m; j++)
                    groups += " " + std::to_string(base + (j == least ? 0 : j == greatest ? span : span / 2));
                groups += "\n";
            }
    for (long long k : {1, 2}) {
        RunResult r = run(std::to_string(n) + " " + std::to_string(k) + "\n" + groups);
        ASSERT_EQ(r.exitCode, 0) << r.describe();
        EXPECT_EQ(r.out, std::to_string(k == 1 ? span : 11 * span) + "\n") << "k = " << k;
    }
}

// A report's place counts every line feed before it (the line counting of
// the input block, the same in every solver): runs of line feeds alone,
// among spaces, and after carriage returns, of lengths around what the
// counting sums in one go (63 steps of 64 bytes: more could overflow its
// byte-wide counters) and longer than the reading buffer, starting at every
// offset within 16 bytes.
TEST_P(PencilsBuild, ReportPlacesCountEveryLineFeed)
{
    const size_t sumSpan = 63 * 64;
    for (size_t length : {size_t(1), size_t(15), size_t(16), size_t(17), sumSpan - 1, sumSpan, sumSpan + 1,
                          2 * sumSpan + 5, bufferBytes() + 3})
        for (int pattern = 0; pattern < 3; pattern++) {
            std::string gap;
            for (size_t j = 0; j < length; j++)
                gap += pattern == 0 ? '\n' : pattern == 1 ? (j % 3 == 2 ? '\n' : ' ') : (j % 2 ? '\n' : '\r');
            std::string lead(length % 16, ' ');
            std::string input = "3 2\n" + lead + "1 5" + gap + "2 7 " + gap + "8\n1 x\n";
            size_t at = input.find('x');
            size_t line = 1 + size_t(std::count(input.begin(), input.begin() + long(at), '\n'));
            size_t column = at - input.rfind('\n', at);
            RunResult r = run(input);
            EXPECT_EQ(r.err, "pencils: pencils.in:" + std::to_string(line) + ":" + std::to_string(column) +
                                 ": value 0 of group 2: expected an integer, found \"x\"\n")
                << "a gap of " << length << " bytes, pattern " << pattern;
        }
}

TEST_P(PencilsBuild, DamagedInputs)
{
    robustnessSweep({"4 2\n3 3 1 2\n2 100 2\n3 60 50 55\n2 55 58\n", "2 2 0 2 5 7", "0 1\n",
                     "3 3 2 1 5 2 2 5 2 -3 5\r\n"},
                    5);
}

std::string joined(const std::vector<std::string>& args)
{
    std::string line = "pencils_gen";
    for (const std::string& a : args) line += " [" + a + "]";
    return line;
}

// A mistyped command line of a test plan must not write a test: each bad one
// gets the usage line and status 2, and nothing on stdout.
TEST_F(Pencils, GeneratorRejectsBadArguments)
{
    const std::vector<std::vector<std::string>> bad = {
        {}, {"--help"}, {""}, {"x"}, {"-1"}, {"+1"}, {"1x"}, {"18446744073709551616"}, // the seed
        {"1", "nope"}, {"1", "spelled", "2"}, {"1", "large", "large"},                  // the shape
        {"1", "half"}, {"1", "half", "x"}, {"1", "half", "-1"}, {"1", "one", "1000000001"},
        {"1", "half", "5", "tiny"}, {"1", "half", "5", "small", "6"},
        {"1", "list"}, {"1", "list", "x"}, {"1", "list", "2147483648"}, {"1", "list", "-2147483649", "0"},
        {"1", "list", "1", "-1"}, {"1", "list", "1", "x"}, {"1", "list", "1", ""},      // a count
        {"1", "list", "1", "2"}, {"1", "list", "1", "2", "5"}, {"1", "list", "1", "1", "5", "1"}, // values missing
        {"1", "list", "1", "1", "+5"}, {"1", "list", "1", "1", "2147483648"}, {"1", "list", "1", "1", "5x"},
        {"1", "list", "1", "1", "5", "x"},
        {"1", "groups", "3", "1", "0", "2", "0"},                        // too few
        {"1", "groups", "3", "1", "0", "2", "0", "9", "1", "1"},         // too many
        {"1", "groups", "-1", "1", "0", "2", "0", "9"},                  // n below 0
        {"1", "groups", "1000001", "1", "0", "0", "0", "9"},             // n above 10^6
        {"1", "groups", "1000000", "1", "0", "3", "0", "9"},             // n * mhi above 2 * 10^6
        {"1", "groups", "1", "1", "0", "2000001", "0", "9"},
        {"1", "groups", "3", "2147483648", "0", "2", "0", "9"},          // k beyond 32 bits
        {"1", "groups", "3", "1", "2", "1", "0", "9"},                   // mhi below mlo
        {"1", "groups", "3", "1", "-1", "2", "0", "9"},
        {"1", "groups", "3", "1", "0", "2", "9", "0"},                   // vhi below vlo
        {"1", "groups", "3", "1", "0", "2", "-2147483649", "0"},
        {"1", "groups", "3", "1", "0", "2", "0", "9", "10"},             // width beyond the range
        {"1", "groups", "3", "1", "0", "2", "0", "9", "-1"},
    };
    for (const std::vector<std::string>& args : bad) {
        ProgramRun ran = runProgram(PENCILS_GEN, args);
        EXPECT_EQ(ran.status, 2) << joined(args);
        EXPECT_EQ(ran.out, "") << joined(args);
        EXPECT_EQ(ran.err.rfind("usage: pencils_gen <seed> ", 0), 0u) << joined(args) << ": " << ran.err;
        EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << joined(args) << ": " << ran.err;
    }
}

// The groups of an input in the exact layout.
PencilsCase caseOf(const std::string& input)
{
    std::istringstream in(input);
    PencilsCase c;
    long long n = 0;
    in >> n >> c.k;
    c.groups.resize(size_t(n));
    for (std::vector<int>& group : c.groups) {
        size_t m = 0;
        in >> m;
        group.resize(m);
        for (int& x : group) in >> x;
    }
    return c;
}

// The shapes that write tests (list and groups, and half and one) write the
// exact layout, which the validator accepts, and the solver answers their
// small cases as the brute force does: random shapes' arguments from fixed
// seeds, with their values at the ends of the 32-bit range, narrow groups,
// empty groups and k beyond its ends.
TEST_F(Pencils, TestShapesAreValidAndMatchBruteForce)
{
    for (uint64_t seed = 1; seed <= 150; seed++) {
        Rng rng(seed);
        std::vector<std::string> args = {std::to_string(seed)};
        long long n = rng.between(0, 9);
        if (rng.chance(1, 3)) {
            args.insert(args.end(), {"list", std::to_string(rng.between(-1, n + 1))});
            for (long long i = 0; i < n; i++) {
                long long m = rng.between(0, 3);
                args.push_back(std::to_string(m));
                for (long long j = 0; j < m; j++)
                    args.push_back(std::to_string(rng.chance(1, 4) ? (rng.chance(1, 2) ? INT_MIN : INT_MAX)
                                                                   : rng.between(-20, 20)));
            }
        } else if (rng.chance(1, 4)) {
            args.insert(args.end(), {rng.chance(1, 2) ? "half" : "one", std::to_string(rng.between(0, 30))});
            if (rng.chance(1, 2)) args.push_back(rng.chance(1, 2) ? "wide" : "small");
        } else {
            static const long long ends[][2] = {{-5, 5}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX},
                                                {-1000000000, 1000000000}};
            const long long* range = ends[rng.between(0, 4)];
            long long mlo = rng.between(0, 2), mhi = rng.between(mlo, 4);
            args.insert(args.end(), {"groups", std::to_string(n), std::to_string(rng.between(-1, n + 1)),
                                     std::to_string(mlo), std::to_string(mhi), std::to_string(range[0]),
                                     std::to_string(range[1])});
            if (rng.chance(1, 2)) args.push_back(std::to_string(rng.between(0, std::min<long long>(range[1] - range[0], 100))));
        }
        ProgramRun gen = runProgram(PENCILS_GEN, args);
        ASSERT_EQ(gen.status, 0) << joined(args) << ": " << gen.err;
        ProgramRun validated = runProgram(PENCILS_VALIDATE, {}, gen.out);
        EXPECT_EQ(validated.status, 42) << joined(args) << ": " << validated.err << "\n" << gen.out;
        PencilsCase c = caseOf(gen.out);
        if (c.groups.size() > 16) continue; // beyond the brute force (half and one of many values)
        RunResult r = run(gen.out);
        ASSERT_EQ(r.exitCode, 0) << joined(args) << "\n" << r.describe();
        EXPECT_EQ(r.out, std::to_string(brutePencils(c.groups, c.k)) + "\n") << joined(args) << "\n" << gen.out;
    }
}

// The validator's limit on all the values is on their sum over the groups:
// 2 * 10^6 values in three groups pass, one more is rejected at the count that
// passes the limit. (Its table of small inputs, validator_cases.txt, cannot
// hold inputs this large.)
TEST_F(Pencils, ValidatorLimitsTheCountsSum)
{
    for (int extra : {0, 1}) {
        std::string input = "3 2\n1999990";
        for (int j = 0; j < 1999990; j++) input += " 7";
        for (int m : {5, 5 + extra}) {
            input += "\n" + std::to_string(m);
            for (int j = 0; j < m; j++) input += " -5";
        }
        input += "\n";
        ProgramRun validated = runProgram(PENCILS_VALIDATE, {}, input);
        if (extra == 0) {
            EXPECT_EQ(validated.status, 42) << validated.err;
        } else {
            EXPECT_EQ(validated.status, 43);
            EXPECT_EQ(validated.err, "validate: stdin:4:1: count of group 2: the counts add up to 2000001, more than "
                                     "2000000\n");
        }
    }
}

// In the release configuration, also a build with a reading buffer of 256
// bytes: just room for the readers' 64-byte windows, so that short inputs too
// go through them, and meet the buffer's end among them.
#if SMALLBUFFER_SUITES
INSTANTIATE_TEST_SUITE_P(Pencils, PencilsBuild,
                         testing::ValuesIn(solverBuilds({{"windowbuffer", SOLVER_WINDOWBUFFER, WINDOWBUFFER_BYTES}})));
#else
INSTANTIATE_TEST_SUITE_P(Pencils, PencilsBuild, testing::ValuesIn(solverBuilds()));
#endif

} // namespace
