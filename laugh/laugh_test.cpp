#include "brute.h"
#include "gen.h"
#include "testsupport/checks.h"
#include "testsupport/pipe.h"
#include "testsupport/run.h"
#include "testsupport/sweep.h"

#include <gtest/gtest.h>

namespace {

RunResult run(const std::optional<std::string>& input) { return runSolver(SOLVER, "laugh", input); }

TEST(Laugh, WorkedCases)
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

TEST(Laugh, EmptyWordWithZeroLengthAtEndOfFile)
{
    RunResult r = run("0");
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(r.out, "0\n");
}

// The word is one token: what follows it is never read.
TEST(Laugh, TextAfterTheWordIsIgnored)
{
    RunResult r = run("4 haha hahahaha and more\n");
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(r.out, "4\n");
}

TEST(Laugh, LengthMismatchFailsTheCheck)
{
    const std::string report = "laugh: laugh.cpp:12: check failed: (int)s.size() == n\n";
    expectRejections(SOLVER, "laugh", {{"5 ahah", report}, {"-1 a", report}, {"3\n", report}, {"2 ahh", report}});
}

TEST(Laugh, InputErrors)
{
    expectRejections(SOLVER, "laugh",
                     {
                         {"", "laugh: laugh.in:1:1: n: expected an integer, found end of file\n"},
                         {"  \n\n", "laugh: laugh.in:3:1: n: expected an integer, found end of file\n"},
                         {"x ahah", "laugh: laugh.in:1:1: n: expected an integer, found \"x\"\n"},
                         {"\n 4x ahah", "laugh: laugh.in:2:2: n: expected an integer, found \"4x\"\n"},
                         {"1.5 a", "laugh: laugh.in:1:1: n: expected an integer, found \"1.5\"\n"},
                         {"3000000000 a",
                          "laugh: laugh.in:1:1: n: 3000000000 is out of range [-2147483648, 2147483647]\n"},
                     });
}

TEST(Laugh, FileErrors) { expectFileErrors(SOLVER, "laugh", "1 a"); }

TEST(Laugh, MatchesBruteForce)
{
    for (uint64_t seed = 1; seed <= 2000; seed++) {
        Rng rng(seed);
        std::string word = smallLaughWord(rng);
        std::string input = laughInput(word, rng);
        RunResult r = run(input);
        ASSERT_EQ(r.exitCode, 0) << "replay: laugh_gen " << seed << "\n" << r.describe();
        ASSERT_EQ(r.out, std::to_string(bruteLaugh(word)) + "\n") << "replay: laugh_gen " << seed << "\ninput: " << input;
    }
}

// A word longer than the reading buffer, with the best stretch across a
// buffer boundary.
TEST(Laugh, LongWordAcrossBuffers)
{
    std::string word(200000, 'a');
    for (size_t i = 65000; i < 66000; i++) word[i] = (i % 2) ? 'h' : 'a';
    RunResult r = run(std::to_string(word.size()) + " " + word);
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(r.out, "1001\n");
}

// More blanks between the length and the word than the reading buffer holds:
// the length's token must not be kept while the blanks are skipped.
TEST(Laugh, BlanksLongerThanTheBuffer)
{
    std::string blanks(3 << 20, ' ');
    for (size_t i = 0; i < blanks.size(); i += 1000) blanks[i] = '\n';
    for (const std::string& input : {"5" + blanks + "ahaha\n", "999999" + blanks}) {
        RunResult r = run(input);
        bool wordRead = input.back() == '\n';
        EXPECT_EQ(r.exitCode, wordRead ? 0 : 1) << r.describe();
        EXPECT_EQ(r.out, wordRead ? "5\n" : "");
    }
}

TEST(Laugh, DamagedInputs)
{
    SweepOptions options;
    options.exe = SOLVER;
    options.task = "laugh";
    options.valid = {"6\nahahah\n", "9 xahahhaha", "0\n", "1 h"};
    options.seed = 4;
    robustnessSweep(options);
}

// An input that can be read only once: answers and reports are the same as
// from a file and come at once.
TEST(Laugh, InputThroughAPipe)
{
    std::string word(300000, 'a');
    for (size_t i = 1000; i < 250000; i++) word[i] = i % 2 ? 'h' : 'a';
    expectSameThroughPipe(SOLVER, "laugh", {"6\nahahah\n", std::to_string(word.size()) + " " + word, "",
                                            "x ahah", "5 ahah", "3000000000 a", "3 " + word});
}

} // namespace
