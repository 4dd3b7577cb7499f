// The judge as a whole on a made-up task "t" (the answer is twice the one
// integer of the input): `judge solutions` gives each wrong solution its
// verdict and fails one that declares another, and `judge package-check`
// passes the task's package and fails it for each fault of a table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void put(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program of the task: reads x (t.in, or stdin under TASK_STDIO) and
// prints body's value of it.
std::string program(const std::string& firstLine, const std::string& body)
{
    return firstLine + "\n#include <cstdio>\n#include <cstdlib>\nint main()\n{\n#ifndef TASK_STDIO\n"
           "    if (!freopen(\"t.in\", \"r\", stdin) || !freopen(\"t.out\", \"w\", stdout)) return 1;\n#endif\n"
           "    long long x;\n    if (scanf(\"%lld\", &x) != 1) return 1;\n" + body + "\n    return 0;\n}\n";
}

const char* const validator =
    "// Valid: one line of one integer in canonical form, 0 to 999.\n"
    "#include <cstdio>\n#include <string>\nstatic int reject()\n{\n    fputs(\"validate: stdin:1:1: x: bad\\n\", stderr);\n"
    "    return 43;\n}\nint main()\n{\n    std::string s;\n    int c;\n"
    "    while ((c = getchar()) != EOF) s += char(c);\n"
    "    if (s.size() < 2 || s.size() > 4 || s.back() != '\\n' || (s[0] == '0' && s.size() > 2)) return reject();\n"
    "    for (size_t i = 0; i + 1 < s.size(); i++)\n        if (s[i] < '0' || s[i] > '9') return reject();\n"
    "    return 42;\n}\n";

struct Scratch {
    fs::path dir;
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "judge-run-test-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    ~Scratch() { fs::remove_all(dir); }
};

// The task's files under dir/src/t and its tests under dir/tests.
void writeTask(const fs::path& dir, bool slowOne)
{
    fs::path t = dir / "src" / "t";
    put(t / "t.cpp", program("// The answer.", "    printf(\"%lld\\n\", 2 * x);"));
    put(t / "wrong" / "plus_one.cpp", program("// wrong answer: adds one", "    printf(\"%lld\\n\", 2 * x + 1);"));
    put(t / "wrong" / "crash.cpp", program("// run-time error: exits with status 3", "    exit(3);"));
    if (slowOne)
        put(t / "wrong" / "spin.cpp",
            program("// time limit exceeded: spins on the secret tests",
                    "    for (volatile long long i = 0; x >= 5; i = i + 1) {}\n    printf(\"%lld\\n\", 2 * x);"));
    put(t / "validate.cpp", validator);
    put(t / "statement.tex", "\\problemname{Twice}\nPrint twice $x$.\n\\section*{Input}\n$x$\n\\section*{Output}\n$2x$\n");
    put(t / "problem.yaml", "# a comment\nuuid: 0\nsource: S\nlicense: cc0\n");
    for (auto [file, text] : {std::pair<const char*, const char*>{"sample/01.in", "3\n"}, {"sample/01.ans", "6\n"},
                              {"secret/02.in", "5\n"}, {"secret/02.ans", "10\n"}, {"secret/03.in", "7\n"},
                              {"secret/03.ans", "14\n"}})
        put(dir / "tests" / file, text);
}

struct Judging {
    int status;
    std::string out;
};

Judging judge(const fs::path& dir, const std::string& args)
{
    std::string command = std::string(JUDGE) + " " + args + " >" + (dir / "judge.out").string() + " 2>&1";
    int status = system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "judge.out")};
}

// Compiles source (written to dir/name.cpp) as dir/name.
fs::path build(const fs::path& dir, const std::string& name, const std::string& source)
{
    put(dir / (name + ".cpp"), source);
    std::string command = std::string(JUDGE_COMPILER) + " -O2 -o " + (dir / name).string() + " " + (dir / (name + ".cpp")).string();
    EXPECT_EQ(system(command.c_str()), 0) << command;
    return dir / name;
}

TEST(JudgeTestdata, WritesEveryTestOfThePlanWithTheSolversAnswer)
{
    if (std::string(JUDGE_COMPILER).empty()) GTEST_SKIP() << "no g++";
    Scratch s;
    writeTask(s.dir, false);
    // t_gen X prints X; "fail" fails.
    fs::path gen = build(s.dir, "t_gen", "#include <cstdio>\n#include <cstring>\nint main(int argc, char** argv)\n{\n"
                                          "    if (argc != 2 || !strcmp(argv[1], \"fail\")) return 2;\n"
                                          "    printf(\"%s\\n\", argv[1]);\n}\n");
    fs::path solver = build(s.dir, "t", slurp(s.dir / "src" / "t" / "t.cpp"));
    put(s.dir / "tests.txt", "# t\nsample 01-three t_gen 3\n\nsecret 02-big t_gen 500\n");
    std::string args = (s.dir / "tests.txt").string() + " " + gen.string() + " " + solver.string() + " " + (s.dir / "data").string();
    put(s.dir / "data" / "secret" / "stale.in", "1\n");
    Judging r = judge(s.dir, "testdata t " + args);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(slurp(s.dir / "data/sample/01-three.in"), "3\n");
    EXPECT_EQ(slurp(s.dir / "data/sample/01-three.ans"), "6\n");
    EXPECT_EQ(slurp(s.dir / "data/secret/02-big.in"), "500\n");
    EXPECT_EQ(slurp(s.dir / "data/secret/02-big.ans"), "1000\n");
    EXPECT_FALSE(fs::exists(s.dir / "data/secret/stale.in")); // a test no longer planned is gone
    EXPECT_NE(r.out.find("t: 2 tests, 6 bytes of input"), std::string::npos) << r.out;

    struct Case {
        const char* plan;
        const char* report;
    } cases[] = {
        {"sample 01 t_gen 3\nsecret 02 t_gen fail\n", "tests.txt:2: " },
        {"sample 01 t_gen 3\nsecret 02 t_gen x\n", "tests.txt:2: the solver on 02.in: exit status 1"},
        {"sample 01 t_gen 3 4\n", "tests.txt:1: "},
        {"secret 01 t_gen 3;\n", "tests.txt:1: a character other than"},
    };
    for (const Case& c : cases) {
        put(s.dir / "tests.txt", c.plan);
        Judging bad = judge(s.dir, "testdata t " + args);
        EXPECT_EQ(bad.status, 1) << c.plan << bad.out;
        EXPECT_NE(bad.out.find(c.report), std::string::npos) << c.plan << bad.out;
    }
}

TEST(JudgeValidator, JudgesTheTableAndTheInputs)
{
    if (std::string(JUDGE_COMPILER).empty()) GTEST_SKIP() << "no g++";
    Scratch s;
    fs::path v = build(s.dir, "validate", validator);
    // Two blocks that the validator contradicts: lines 11 and 14.
    put(s.dir / "cases.txt", "expect: valid\n7\n---\nexpect: x: bad\n07\n---\nexpect: x: bad\n7\n<no final line feed>\n"
                             "---\nexpect: y\n1000\n---\nexpect: valid\n7 \n");
    Judging table = judge(s.dir, "validator t " + v.string() + " " + (s.dir / "cases.txt").string());
    EXPECT_EQ(table.status, 1) << table.out;
    EXPECT_NE(table.out.find("cases.txt:11: expected a report holding \"y\", found: validate: stdin:1:1: x: bad"),
              std::string::npos) << table.out;
    EXPECT_NE(table.out.find("cases.txt:14: expected valid, the validator gave status 43"), std::string::npos) << table.out;
    for (const char* right : {"cases.txt:1:", "cases.txt:4:", "cases.txt:7:", "judge: t:"})
        EXPECT_EQ(table.out.find(right), std::string::npos) << right << "\n" << table.out;

    writeTask(s.dir, false);
    Judging inputs = judge(s.dir, "inputs t " + v.string() + " " + (s.dir / "tests").string());
    EXPECT_EQ(inputs.status, 0) << inputs.out;
    EXPECT_NE(inputs.out.find("t: 3 inputs valid, 12 changed ones rejected"), std::string::npos) << inputs.out;
    put(s.dir / "tests" / "secret" / "04.in", "1000\n");
    put(s.dir / "tests" / "secret" / "04.ans", "2000\n");
    Judging bad = judge(s.dir, "inputs t " + v.string() + " " + (s.dir / "tests").string());
    EXPECT_EQ(bad.status, 1) << bad.out;
    EXPECT_NE(bad.out.find("judge: t: secret/04.in: the validator gave status 43"), std::string::npos) << bad.out;
}

TEST(JudgeSolutions, GivesEachWrongSolutionItsVerdict)
{
    if (std::string(JUDGE_COMPILER).empty()) GTEST_SKIP() << "no g++";
    Scratch s;
    writeTask(s.dir, true);
    // One that says it is slow but answers wrongly.
    put(s.dir / "src" / "t" / "wrong" / "said_slow.cpp",
        program("// time limit exceeded: said slow, but wrong", "    printf(\"%lld\\n\", x);"));
    Judging r = judge(s.dir, "solutions t " + (s.dir / "src").string() + " " + (s.dir / "tests").string() + " " +
                             (s.dir / "work").string() + " " + JUDGE_COMPILER);
    EXPECT_EQ(r.status, 1) << r.out;
    for (const char* line : {" s: time limit 1 s\n", "t: wrong_answer/plus_one.cpp: wrong answer (sample/01",
                             "t: run_time_error/crash.cpp: run-time error (sample/01: exit status 3",
                             "t: time_limit_exceeded/spin.cpp: time limit exceeded (secret/02: stopped at ",
                             "judge: t: time_limit_exceeded/said_slow.cpp: expected time limit exceeded, got wrong answer"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin:\n" << r.out;
    EXPECT_EQ(r.out.find("judge: t: wrong_answer/"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("judge: t: run_time_error/"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("judge: t: time_limit_exceeded/spin"), std::string::npos) << r.out;
}

// Writes the task (then changeSource on its source folder), its package,
// changes that (change), zips it and checks it.
Judging checkPackage(const Scratch& s, bool slowOne, const std::function<void(const fs::path&)>& change,
                     const std::function<void(const fs::path&)>& changeSource = [](const fs::path&) {})
{
    writeTask(s.dir, slowOne);
    changeSource(s.dir / "src");
    fs::path pkg = s.dir / "packages" / "t";
    Judging made = judge(s.dir, "package t " + (s.dir / "src").string() + " " + (s.dir / "tests").string() + " " + pkg.string());
    EXPECT_EQ(made.status, 0) << made.out;
    change(pkg);
    std::string zip = "cd " + pkg.string() + " && " + CMAKE + " -E tar cf ../t.zip --format=zip .";
    EXPECT_EQ(system(zip.c_str()), 0);
    return judge(s.dir, "package-check " + (s.dir / "packages" / "t.zip").string() + " " + (s.dir / "check").string() +
                            " " + JUDGE_COMPILER + " " + CMAKE);
}

TEST(JudgePackage, PassesTheTasksPackage)
{
    if (std::string(JUDGE_COMPILER).empty()) GTEST_SKIP() << "no g++";
    Scratch s;
    Judging r = checkPackage(s, true, [](const fs::path&) {});
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* line : {"problem.yaml 43\n", "submissions/time_limit_exceeded/spin.cpp", "t: the package passes",
                             "t: time_limit_exceeded/spin.cpp: time limit exceeded (secret/02: stopped at ",
                             "3 inputs valid, 12 changed ones and 4 of junk rejected"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin:\n" << r.out;
    EXPECT_EQ(slurp(s.dir / "packages" / "t" / "problem.yaml"), "name: Twice\nuuid: 0\nsource: S\nlicense: cc0\n");
    EXPECT_EQ(slurp(s.dir / "packages" / "t" / "submissions" / "wrong_answer" / "plus_one.cpp"),
              "#define TASK_STDIO 1\n#line 1 \"plus_one.cpp\"\n" + slurp(s.dir / "src" / "t" / "wrong" / "plus_one.cpp"));
}

// A checker of t in both conventions: an output validator under
// OUTPUT_VALIDATOR (INPUT ANSWER FEEDBACK_DIR < OUTPUT; 42, 43), otherwise
// testlib's (INPUT OUTPUT ANSWER; 0, 1, 3).
const char* const checker =
    "#include <cstdio>\nint main(int argc, char** argv)\n{\n#ifdef OUTPUT_VALIDATOR\n"
    "    const int accepted = 42, wrong = 43, fault = 1;\n    FILE* out = stdin;\n#else\n"
    "    const int accepted = 0, wrong = 1, fault = 3;\n    FILE* out = argc == 4 ? fopen(argv[2], \"r\") : nullptr;\n#endif\n"
    "    FILE* in = argc >= 4 ? fopen(argv[1], \"r\") : nullptr;\n    long long x, y;\n    char extra;\n"
    "    if (!in || !out || fscanf(in, \"%lld\", &x) != 1) return fault;\n"
    "    if (fscanf(out, \"%lld\", &y) != 1 || fscanf(out, \" %c\", &extra) == 1) return wrong;\n"
    "    return y == 2 * x ? accepted : wrong;\n}\n";

TEST(JudgePackage, JudgesByTheOutputValidatorWithCustomValidation)
{
    if (std::string(JUDGE_COMPILER).empty()) GTEST_SKIP() << "no g++";
    Scratch s;
    Judging r = checkPackage(s, false, [](const fs::path&) {}, [](const fs::path& src) {
        put(src / "t" / "t_check.cpp", checker);
        put(src / "t" / "problem.yaml", "uuid: 0\nsource: S\nlicense: cc0\nvalidation: custom\n");
        // Right, though not token for token the answer.
        put(src / "t" / "wrong" / "plus_one.cpp", program("// wrong answer: adds one", "    printf(\"%lld\\n\", 2 * x + 1);"));
        put(src / "t" / "plain.cpp", program("// Another answer.", "    printf(\"  +%lld\\n\\n\", 2 * x);"));
    });
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* line : {"output_validators/t_check/t_check.cpp", "t: accepted/plain.cpp: accepted",
                             "output validator: every .ans accepted, 60 malformed outputs wrong answers"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin:\n" << r.out;
    // The testlib form judges the file-mode runs of judge solutions.
    std::string build = std::string(JUDGE_COMPILER) + " -O2 -o " + (s.dir / "t_check").string() + " " +
                        (s.dir / "src" / "t" / "t_check.cpp").string();
    ASSERT_EQ(system(build.c_str()), 0);
    Judging solutions = judge(s.dir, "solutions t " + (s.dir / "src").string() + " " + (s.dir / "tests").string() + " " +
                                         (s.dir / "work").string() + " " + JUDGE_COMPILER + " --checker " +
                                         (s.dir / "t_check").string());
    EXPECT_EQ(solutions.status, 0) << solutions.out;
    EXPECT_NE(solutions.out.find("t: accepted/plain.cpp: accepted"), std::string::npos) << solutions.out;
}

struct Fault {
    const char* name;
    std::function<void(const fs::path&)> change;
    const char* report;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class JudgePackageFault : public testing::TestWithParam<Fault> {};

TEST_P(JudgePackageFault, FailsTheCheck)
{
    if (std::string(JUDGE_COMPILER).empty()) GTEST_SKIP() << "no g++";
    Scratch s;
    Judging r = checkPackage(s, false, GetParam().change);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(GetParam().report), std::string::npos) << GetParam().report << "\nin:\n" << r.out;
}

TEST(JudgePackage, RefusesASolutionWithoutTheSwitch)
{
    Scratch s;
    writeTask(s.dir, false);
    put(s.dir / "src" / "t" / "wrong" / "files.cpp", "// wrong answer: reads t.in\nint main() {}\n");
    Judging r = judge(s.dir, "package t " + (s.dir / "src").string() + " " + (s.dir / "tests").string() + " " +
                                 (s.dir / "packages" / "t").string());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("wrong/files.cpp: no TASK_STDIO switch, so it cannot be packaged"), std::string::npos) << r.out;
}

const Fault faults[] = {
    {"AnswerMissing", [](const fs::path& p) { fs::remove(p / "data/secret/02.ans"); }, "data/secret/02.in: no 02.ans"},
    {"BadFileName", [](const fs::path& p) { put(p / "data/secret/a b.in", "1\n"); }, "a name the format does not allow"},
    {"EmptySecret", [](const fs::path& p) { fs::remove_all(p / "data/secret"); }, "data/secret holds no test"},
    {"OtherGroup", [](const fs::path& p) { put(p / "data/extra/04.in", "1\n"); }, "data/extra: not a group"},
    {"UnknownKey", [](const fs::path& p) { put(p / "problem.yaml", "uuid: 0\nsource: S\nlicense: cc0\ncolour: red\n"); },
     "colour is not a key"},
    {"NoOutputSection", [](const fs::path& p) { put(p / "problem_statement/problem.en.tex", "\\problemname{T}\n\\section*{Input}\n"); },
     "lacks \\section*{Input} followed by \\section*{Output}"},
    {"LaxValidator", [](const fs::path& p) { put(p / "input_validators/t/validate.cpp", "int main() { return 42; }\n"); },
     "input_validators/t accepts sample/01.in with a trailing blank"},
    {"StrictValidator", [](const fs::path& p) { put(p / "input_validators/t/validate.cpp", "int main() { return 43; }\n"); },
     "input_validators/t rejects secret/03.in"},
    {"WrongAccepted", [](const fs::path& p) {
         fs::rename(p / "submissions/wrong_answer/plus_one.cpp", p / "submissions/accepted/plus_one.cpp");
     }, "t: accepted/plus_one.cpp: wrong answer on sample/01"},
    {"WrongFolder", [](const fs::path& p) {
         fs::rename(p / "submissions/run_time_error/crash.cpp", p / "submissions/wrong_answer/crash.cpp");
     }, "wrong_answer/crash.cpp: expected wrong answer, got run-time error"},
    {"OtherVerdictFolder", [](const fs::path& p) { put(p / "submissions/partial/x.cpp", "int main() {}\n"); },
     "submissions/partial: not a verdict folder"},
    {"OutputValidatorWithoutCustom", [](const fs::path& p) { put(p / "output_validators/c/c.cpp", "int main() { return 42; }\n"); },
     "output validators without validation: custom"},
};

INSTANTIATE_TEST_SUITE_P(Table, JudgePackageFault, testing::ValuesIn(faults),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

} // namespace
