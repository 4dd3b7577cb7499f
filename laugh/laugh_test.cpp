#include "brute.h"
#include "gen.h"
#include "testsupport/solver_test.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The fixtures (testsupport/solver_test.h): Laugh runs the default build;
// the suites that read inputs (LaughBuild) run on every build
// (testsupport/builds.h).
using Laugh = SolverTest<testedTask>;
class LaughBuild : public SolverBuildTest<testedTask> {};

// The validator's exit status on input: 42 valid, 43 not.
int validatorStatus(const std::string& input) { return runProgram(VALIDATOR, {}, input).status; }

TEST_P(LaughBuild, WorkedCases)
{
    struct Case {
        std::string word;
        int answer;
    };
    const Case cases[] = {
        {"ahahah", 6}, {"aah", 2},  {"hax", 2},  {"hhahh", 3}, {"xahahhaha", 4}, {"ahaHaha", 3},
        {"hahahahx", 7}, {"abab", 1}, {"aa", 1},  {"hh", 1},    {"aaaa", 1},      {"a", 1},
        {"h", 1},      {"x", 0},    {"xyz", 0}, {"AHAH", 0},  {"", 0},
    };
    for (const Case& c : cases) {
        RunResult r = run(std::to_string(c.word.size()) + "\n" + c.word + "\n");
        EXPECT_EQ(r.exitCode, 0) << c.word << ": " << r.describe();
        EXPECT_EQ(r.out, std::to_string(c.answer) + "\n") << c.word;
        EXPECT_EQ(r.err, "") << c.word;
    }
}

TEST_P(LaughBuild, EmptyWordWithZeroLengthAtEndOfFile)
{
    RunResult r = run("0");
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(r.out, "0\n");
}

// The word is one token: what follows it is never read.
TEST_P(LaughBuild, TextAfterTheWordIsIgnored)
{
    RunResult r = run("4 haha hahahaha and more\n");
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(r.out, "4\n");
}

TEST_P(LaughBuild, LengthMismatchFailsTheCheck)
{
    const std::string report = "laugh: laugh.cpp:12: check failed: (int)s.size() == n\n";
    expectRejections({{"5 ahah", report}, {"-1 a", report}, {"3\n", report}, {"2 ahh", report}});
}

TEST_P(LaughBuild, InputErrors)
{
    expectRejections({
        {"", "laugh: laugh.in:1:1: n: expected an integer, found end of file\n"},
        {"  \n\n", "laugh: laugh.in:3:1: n: expected an integer, found end of file\n"},
        {"x ahah", "laugh: laugh.in:1:1: n: expected an integer, found \"x\"\n"},
        {"\n 4x ahah", "laugh: laugh.in:2:2: n: expected an integer, found \"4x\"\n"},
        {"1.5 a", "laugh: laugh.in:1:1: n: expected an integer, found \"1.5\"\n"},
        {"3000000000 a",
         "laugh: laugh.in:1:1: n: 3000000000 is out of range [-2147483648, 2147483647]\n"},
    });
}

TEST_F(Laugh, FileErrors) { expectFileErrors("1 a"); }

TEST_P(LaughBuild, MatchesBruteForce)
{
    const SeedRange seeds = differentialSeeds(build(), 2000);
    for (uint64_t seed = seeds.first; seed < seeds.first + seeds.count; seed++) {
        Rng rng(seed);
        std::string word = smallLaughWord(rng);
        std::string input = laughInput(word, rng);
        RunResult r = run(input, differentialRunOptions(seed));
        ASSERT_EQ(r.exitCode, 0) << "replay: laugh_gen " << seed << "\n" << r.describe();
        ASSERT_EQ(r.out, std::to_string(bruteLaugh(word)) + "\n") << "replay: laugh_gen " << seed << "\ninput: " << input;
    }
}

// Words of three reading buffers and a bit, read in four pieces: the length
// counts every piece, and an alternating stretch counts whole across the
// buffer's ends. A buffer holds the length's token and its blank (head
// bytes) before the word's first bytes, so the ends fall at word positions
// B - head, 2B - head and 3B - head. The stretch has an "x" on either side,
// every other letter is "a", so the answer is the stretch's length.
TEST_P(LaughBuild, LongWordAcrossBuffers)
{
    const long long B = (long long)bufferBytes(), length = 3 * B + 7;
    const long long head = (long long)std::to_string(length).size() + 1;
    struct Stretch {
        long long from, to; // word[from, to) alternates
    };
    const Stretch stretches[] = {
        {B / 2, B + B / 2 + 1},               // across the first end
        {B - head, 2 * B - head},             // exactly the second piece
        {B - head - 1, 2 * B - head + 1},     // one more on each side
        {B - head + 1, 2 * B - head - 1},     // one less on each side
        {B / 3, 3 * B - head + 5},            // across three ends
        {2 * B + B / 2, length},              // the word's last piece, to its end
        {0, length},                          // the whole word
    };
    for (const Stretch& s : stretches) {
        std::string word(size_t(length), 'a');
        for (long long i = s.from; i < s.to; i++) word[size_t(i)] = (i - s.from) % 2 ? 'h' : 'a';
        if (s.from > 0) word[size_t(s.from - 1)] = 'x';
        if (s.to < length) word[size_t(s.to)] = 'x';
        RunResult r = run(std::to_string(length) + " " + word);
        EXPECT_EQ(r.exitCode, 0) << "stretch [" << s.from << ", " << s.to << "): " << r.describe();
        EXPECT_EQ(r.out, std::to_string(s.to - s.from) + "\n") << "stretch [" << s.from << ", " << s.to << ")";
    }
}

// More blanks between the length and the word than the reading buffer holds:
// the length's token must not be kept while the blanks are skipped.
TEST_P(LaughBuild, BlanksLongerThanTheBuffer)
{
    std::string blanks(3 * bufferBytes(), ' ');
    for (size_t i = 0; i < blanks.size(); i += 1000) blanks[i] = '\n';
    for (const std::string& input : {"5" + blanks + "ahaha\n", "999999" + blanks}) {
        RunResult r = run(input);
        bool wordRead = input.back() == '\n';
        EXPECT_EQ(r.exitCode, wordRead ? 0 : 1) << r.describe();
        EXPECT_EQ(r.out, wordRead ? "5\n" : "");
    }
}

TEST_P(LaughBuild, DamagedInputs)
{
    robustnessSweep({"6\nahahah\n", "9 xahahhaha", "0\n", "1 h"}, 4);
}

// A mistyped command line of the test plan writes no test: the usage line
// and status 2. The good forms write an input.
TEST(LaughGenerator, RejectsBadArguments)
{
    const char* const bad[] = {
        "", "--help", "x", "-1", "1x", "18446744073709551616", "1 foo", "1 large", "1 large -5", "1 large 5 6",
        "1 repeat", "1 repeat 3", "1 repeat 3 ah extra", "1 repeat 10000001 ah", "1 repeat 3 aH", "1 repeat x ah",
        "1 random 20000001 a", "1 random 5 A", "1 random 5 a1", "1 stretches 10 0 0", "1 stretches 10 3 11",
        "1 stretches 20000001 3 0", "1 stretches 10 3",
    };
    for (const char* args : bad) {
        ProgramRun r = runProgram(GENERATOR, wordsOf(args));
        EXPECT_EQ(r.status, 2) << "laugh_gen " << args;
        EXPECT_EQ(r.out, "") << "laugh_gen " << args;
        EXPECT_NE(r.err.find("usage: laugh_gen <seed>"), std::string::npos) << "laugh_gen " << args << ": " << r.err;
    }
    const char* const good[] = {"1", "18446744073709551615", "1 large 10", "1 repeat 0 a", "1 repeat 10000000 ah",
                                "1 random 3 ahx", "1 stretches 20 3 5", "1 stretches 20 3 20"};
    for (const char* args : good) {
        ProgramRun r = runProgram(GENERATOR, wordsOf(args));
        EXPECT_EQ(r.status, 0) << "laugh_gen " << args;
    }
}

// The shapes of the test plan at small sizes: each input keeps the
// validator's layout, and the solver answers it as the brute force does
// (for stretches, the last stretch's length where no stretch before it is
// longer).
TEST_F(Laugh, ShapesPassTheValidatorAndMatchTheBruteForce)
{
    for (uint64_t seed = 1; seed <= 150; seed++) {
        Rng rng(seed);
        std::string args = std::to_string(seed);
        long long length = rng.between(0, 60), last = -1, longest = 0; // last: -1 but for stretches
        switch (seed % 3) {
        case 0: args += " repeat " + std::to_string(rng.between(0, 8)) + " " + randomWord(rng, rng.between(1, 6), "ahx"); break;
        case 1: args += " random " + std::to_string(length) + " " + randomWord(rng, rng.between(1, 4), "ahbz"); break;
        default:
            last = rng.between(0, length);
            longest = rng.between(1, 8);
            args += " stretches " + std::to_string(length) + " " + std::to_string(longest) + " " + std::to_string(last);
            break;
        }
        ProgramRun gen = runProgram(GENERATOR, wordsOf(args));
        ASSERT_EQ(gen.status, 0) << "laugh_gen " << args;
        EXPECT_EQ(validatorStatus(gen.out), 42) << "laugh_gen " << args << "\n" << gen.out;
        size_t lineEnd = gen.out.find('\n');
        std::string word = lineEnd + 1 < gen.out.size() ? gen.out.substr(lineEnd + 1, gen.out.size() - lineEnd - 2) : "";
        RunResult r = run(gen.out);
        ASSERT_EQ(r.exitCode, 0) << "laugh_gen " << args << "\n" << r.describe();
        EXPECT_EQ(r.out, std::to_string(bruteLaugh(word)) + "\n") << "laugh_gen " << args;
        if (last >= 0 && last >= longest) {
            EXPECT_EQ(bruteLaugh(word), last) << "laugh_gen " << args;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Laugh, LaughBuild, testing::ValuesIn(solverBuilds()));

} // namespace
