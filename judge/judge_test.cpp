// The judge's pieces on tables (judge.cpp's "Judging" part), and its runner
// (runLimited) on judge_test_program. The judge's main is renamed so that
// gtest's main runs.
#define main judgeMain
#include "judge/judge.cpp"
#undef main

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The message of the error that f throws, or "" when it throws none.
template <class F>
std::string errorOf(F f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(JudgePlan, ReadsGroupsNamesAndArguments)
{
    std::vector<PlannedTest> plan = parsePlan("# a comment\n\nsample 01-a t_gen 1\n  secret 02-b t_gen 7 random 10\n",
                                              "t", "tests.txt");
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].group, "sample");
    EXPECT_EQ(plan[0].name, "01-a");
    EXPECT_EQ(plan[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(plan[0].line, 3);
    EXPECT_EQ(plan[1].group, "secret");
    EXPECT_EQ(plan[1].args, (std::vector<std::string>{"7", "random", "10"}));
    EXPECT_EQ(plan[1].line, 4);
}

TEST(JudgePlan, RejectsEveryFaultWithItsLine)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"sample 01 t_gen 1\nhidden 02 t_gen 1\n", "tests.txt:2: the group \"hidden\""},
        {"secret Big t_gen 1\n", "tests.txt:1: the test name \"Big\""},
        {"secret -a t_gen 1\n", "the test name \"-a\""},
        {"secret 01 t_gen 1\nsample 01 t_gen 2\n", "tests.txt:2: a second test named \"01\""},
        {"secret 01 u_gen 1\n", "the generator is \"u_gen\""},
        {"secret 01\n", "expected \"GROUP NAME t_gen SEED ARG...\""},
        {"secret 01 t_gen\n", "tests.txt:1: expected \"GROUP NAME t_gen SEED ARG...\", found \"secret 01 t_gen\""},
        {"secret 01 t_gen 1 \"x\"\n", "a character other than"},
        {"secret 01 t_gen 1 >x\n", "a character other than"},
        {"secret 01 t_gen $HOME\n", "a character other than"},
        {"secret 01 t_gen 1", "tests.txt:1: the last line has no line feed"},
        {"# only a comment\n", "no test"},
    };
    for (const Case& c : cases)
        EXPECT_NE(errorOf([&] { parsePlan(c.text, "t", "tests.txt"); }).find(c.error), std::string::npos)
            << c.text << " gave: " << errorOf([&] { parsePlan(c.text, "t", "tests.txt"); });
}

TEST(JudgeValidatorCases, ReadsBlocksAndEscapes)
{
    std::vector<ValidatorCase> cases = parseValidatorCases(
        "expect: valid\n1 2\n3\n---\nexpect: n: expected\n1<TAB>2<CR>\n<NUL>\n<no final line feed>\n---\n"
        "expect: end: x\n\n---\nexpect: n: y\n<no final line feed>\n---\nexpect: n: z\n---\nexpect: valid\n\n<no final line feed>\n",
        "cases.txt");
    ASSERT_EQ(cases.size(), 6u);
    EXPECT_TRUE(cases[0].valid);
    EXPECT_EQ(cases[0].input, "1 2\n3\n");
    EXPECT_FALSE(cases[1].valid);
    EXPECT_EQ(cases[1].expected, "n: expected");
    EXPECT_EQ(cases[1].input, std::string("1\t2\r\n\0", 6));
    EXPECT_EQ(cases[1].line, 5);
    EXPECT_EQ(cases[2].input, "\n");
    for (int i : {3, 4, 5}) EXPECT_EQ(cases[i].input, "") << i;
}

TEST(JudgeValidatorCases, RejectsMalformedTables)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"valid\n1\n", "cases.txt:1: a block begins"},
        {"expect: valid\n1\n---\n1\n", "cases.txt:4: a block begins"},
        {"expect: valid\n1\n<no final line feed>\n2\n", "cases.txt:4: a line after"},
        {"", "no case"},
    };
    for (const Case& c : cases)
        EXPECT_NE(errorOf([&] { parseValidatorCases(c.text, "cases.txt"); }).find(c.error), std::string::npos)
            << c.text;
}

TEST(JudgeChangedInputs, ChangesOncePerWay)
{
    std::vector<ChangedInput> changed = changedInputs("2 -5\n10 7\n");
    ASSERT_EQ(changed.size(), 5u);
    EXPECT_EQ(changed[0].text, "2  -5\n10 7\n");
    EXPECT_EQ(changed[1].text, "2 -5 \n10 7\n");
    EXPECT_EQ(changed[2].text, "2 -5\n\n10 7\n");
    EXPECT_EQ(changed[3].text, "02 -5\n10 7\n");
    EXPECT_EQ(changed[4].text.substr(0, 10), "2 -5\n10 7\n");
    EXPECT_EQ(changed[4].text.size(), 210u);
    // Without a blank or a number, only the ways that apply.
    std::vector<ChangedInput> word = changedInputs("ab\n");
    ASSERT_EQ(word.size(), 3u);
    EXPECT_EQ(word[0].how, "a trailing blank");
    // The leading zero goes after a minus sign.
    EXPECT_EQ(changedInputs("-3\n")[2].text, "-03\n");
}

TEST(JudgeChangedInputs, JunkIsTheSameEveryRun)
{
    std::vector<ChangedInput> a = junkInputs(5), b = junkInputs(5);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].text, "");
    EXPECT_EQ(a[1].text.size(), 1024u);
    EXPECT_EQ(a[1].text, b[1].text);
    EXPECT_EQ(a[2].text.size(), 95u);
    EXPECT_NE(a[3].text, junkInputs(6)[3].text);
}

TEST(JudgeVerdicts, DeclaredOnTheFirstLine)
{
    EXPECT_EQ(declaredVerdict("// wrong answer: sums in 32 bits\nint main() {}\n", "w.cpp"), Verdict::wrongAnswer);
    EXPECT_EQ(declaredVerdict("// time limit exceeded: quadratic\n", "w.cpp"), Verdict::timeLimit);
    EXPECT_EQ(declaredVerdict("// run-time error: a fixed array\n", "w.cpp"), Verdict::runTimeError);
    for (const char* bad : {"// accepted: fine\n", "// wrong answer:\n", "// Wrong answer: x\n", "\n// wrong answer: x\n",
                            "/* wrong answer: x */\n", ""})
        EXPECT_NE(errorOf([&] { declaredVerdict(bad, "w.cpp"); }).find("w.cpp:1: the first line"), std::string::npos)
            << bad;
}

TEST(JudgeVerdicts, WorstAndFolders)
{
    EXPECT_EQ(worse(Verdict::accepted, Verdict::wrongAnswer), Verdict::wrongAnswer);
    EXPECT_EQ(worse(Verdict::timeLimit, Verdict::wrongAnswer), Verdict::timeLimit);
    EXPECT_EQ(worse(Verdict::timeLimit, Verdict::runTimeError), Verdict::runTimeError);
    EXPECT_EQ(worse(Verdict::judgeError, Verdict::runTimeError), Verdict::judgeError);
    EXPECT_STREQ(verdictFolder(Verdict::timeLimit), "time_limit_exceeded");
    EXPECT_STREQ(verdictFolder(Verdict::runTimeError), "run_time_error");
}

TEST(JudgeVerdicts, TimeLimitInWholeSeconds)
{
    struct Case {
        double slowest;
        int limit;
    } cases[] = {{0, 1}, {0.05, 1}, {0.2, 1}, {0.21, 2}, {0.4, 2}, {0.41, 3}, {1, 5}, {2.5, 13}};
    for (const Case& c : cases) EXPECT_EQ(timeLimitFor(c.slowest), c.limit) << c.slowest;
}

TEST(JudgeAnswers, TokensIgnoreSpaceAndCase)
{
    EXPECT_TRUE(sameTokens("YES\n0 1 1\n", "yes 0\t1  1"));
    EXPECT_TRUE(sameTokens("", "\n"));
    EXPECT_FALSE(sameTokens("12\n", "1 2\n"));
    EXPECT_FALSE(sameTokens("12\n", "12 0\n"));
    EXPECT_FALSE(sameTokens("12\n", "13\n"));
    EXPECT_FALSE(sameTokens("012\n", "12\n"));
}

TEST(JudgePackageRules, Names)
{
    for (std::string good : {std::string("a"), std::string("problem.yaml"), std::string("01-big.in"),
                             std::string("_x"), std::string(255, 'a')})
        EXPECT_TRUE(validFileName(good)) << good;
    for (std::string bad : {std::string(""), std::string(".hidden"), std::string("-a"), std::string("a b"),
                            std::string("a/b"), std::string(256, 'a'), std::string("ü")})
        EXPECT_FALSE(validFileName(bad)) << bad;
    EXPECT_TRUE(validProblemName("pelmora"));
    EXPECT_TRUE(validProblemName("p2"));
    for (const char* bad : {"", "Pelmora", "pel_mora", "pel-mora"}) EXPECT_FALSE(validProblemName(bad)) << bad;
}

TEST(JudgePackageRules, ProblemYaml)
{
    int output;
    std::string validation;
    EXPECT_TRUE(checkProblemYaml("name: A\nuuid: x\nsource: S\nlicense: educational\n", output, validation).empty());
    EXPECT_EQ(output, 8);
    EXPECT_EQ(validation, "default");
    EXPECT_TRUE(checkProblemYaml("# c\nuuid: x\nlicense: public domain\nvalidation: custom\nlimits:\n  output: 16\n",
                                 output, validation).empty());
    EXPECT_EQ(output, 16);
    EXPECT_EQ(validation, "custom");
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {"uuid: x\nlicense: cc0\nsource: S\ncolour: red\n", "colour is not a key"},
        {"uuid: x\nlicense: cc0\nsource: S\nlimits:\n  speed: 2\n", "limits.speed is not a key"},
        {"uuid: x\nlicense: cc0\nsource: S\nlimits:\n  output: -1\n", "limits.output is not a positive"},
        {"uuid: x\nlicense: mit\nsource: S\n", "the license \"mit\""},
        {"uuid: x\nlicense: cc by\n", "needs an author"},
        {"uuid: x\nsource: S\n", "no license"},
        {"uuid: x\nlicense: public domain\nrights_owner: R\n", "takes no rights owner"},
        {"license: cc0\nsource: S\n", "no uuid"},
        {"uuid: x\nlicense: cc0\nsource: S\nvalidation: special\n", "neither default nor custom"},
        {"uuid: x\nlicense: cc0\nauthor: A, B\n", "an author name with , or &"},
        {"uuid: x\nlicense: cc0\nsource: S\nsource: T\n", "a second source"},
        {"uuid: x\nlicense: cc0\nsource: S\ntype: scoring\n", "type is not pass-fail"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults = checkProblemYaml(c.text, output, validation);
        std::string all;
        for (const std::string& f : faults) all += f + "; ";
        EXPECT_NE(all.find(c.fault), std::string::npos) << c.text << " gave: " << all;
    }
}

// ---- the runner ----

struct Scratch {
    fs::path dir;
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "judge-test-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    ~Scratch() { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
};

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome runMode(const Scratch& s, const char* mode, Limits limits)
{
    return runLimited({TEST_PROGRAM, mode}, s.dir.string(), "", s.path("out"), s.path("err"), limits);
}

TEST(JudgeRunner, GivesInputOutputAndFolder)
{
    Scratch s;
    std::ofstream(s.path("in")) << "3 4\n";
    Outcome o = runLimited({TEST_PROGRAM, "echo"}, s.dir.string(), s.path("in"), s.path("out"), s.path("err"), {});
    EXPECT_TRUE(o.exitedCleanly()) << o.describe();
    EXPECT_EQ(slurp(s.path("out")), "3 4\n");
    EXPECT_EQ(slurp(s.path("here.txt")), "here");
}

TEST(JudgeRunner, ReportsHowTheRunEnded)
{
    Scratch s;
    Outcome exit3 = runMode(s, "exit3", {});
    EXPECT_EQ(exit3.exitCode, 3);
    EXPECT_EQ(exit3.signal, 0);
    EXPECT_FALSE(exit3.exitedCleanly());
    Outcome crash = runMode(s, "crash", {});
    EXPECT_EQ(crash.signal, SIGSEGV);
    EXPECT_EQ(crash.describe(), "signal 11 (Segmentation fault)");
    EXPECT_EQ(runMode(s, "alloc", Limits{60, 1LL << 30}).exitCode, 4); // the allocation fails
    EXPECT_EQ(runMode(s, "flood", Limits{60, 0, 0, 1 << 20}).signal, SIGXFSZ);
    EXPECT_TRUE(runMode(s, "flood", Limits{60, 0, 0, 4 << 20}).exitedCleanly());
    Outcome bad = runLimited({(s.dir / "missing").string()}, s.dir.string(), "", "", s.path("err"), {});
    EXPECT_EQ(bad.exitCode, 126);
    EXPECT_NE(slurp(s.path("err")).find("cannot start the program"), std::string::npos);
}

TEST(JudgeRunner, StopsARunAtItsCpuLimit)
{
    Scratch s;
    Outcome o = runMode(s, "loop", Limits{0.5, 0});  // RLIMIT_CPU: ceil(0.5) + 1 = 2 s
    EXPECT_TRUE(o.signal == SIGXCPU || o.signal == SIGKILL) << o.describe();
    EXPECT_GE(o.cpuSeconds, 1.5);
    EXPECT_FALSE(o.stoppedByWallClock);
}

TEST(JudgeRunner, StopsASleeperByTheWallClock)
{
    Scratch s;
    Outcome o = runMode(s, "sleep", Limits{1, 0, 0.3});
    EXPECT_TRUE(o.stoppedByWallClock);
    EXPECT_EQ(o.signal, SIGKILL);
    EXPECT_LT(o.cpuSeconds, 1);
}

} // namespace
