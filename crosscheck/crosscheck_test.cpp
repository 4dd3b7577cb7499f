// Examples: every examples/<task>.in answers examples/<task>.out.
//
// Cross: every <task>/<task>.cpp compiled alone, as a judge compiles it, with
// -O2 -Wall -Wextra -Werror, and run on a small table of inputs next to the
// solver of this build (the Linux build, g++ as C++20):
// - Clang: clang++ as C++20 and as C++17; Gcc17: g++ as C++17. Each answers
//   exactly as the Linux build does.
// - Linux32: g++ -m32 -static as C++17 and C++20, run under qemu-i386, answers
//   exactly as the Linux build does, on the table and (the C++17 build) on the
//   differential test's first inputs.
// - Windows: MinGW-w64 g++ for 64-bit Windows, run under wine, all the cases of
//   one task in one wine process; its task files are text streams, so its
//   answer is the Linux answer with every line end written as CR LF, and its
//   stderr is compared with the Linux build's modulo CR LF.
// - Windows32: MinGW-w64 g++ for 32-bit Windows, compiled only (wine cannot run
//   32-bit programs on this machine's kernel).
// - Stdio: the stdio form (TASK_STDIO) as problem packages hold it, compiled
//   by g++ as their judges compile it, reading stdin and writing stdout: the
//   Linux build's answers, with stdin and stdout named in its reports.
// The compilers, qemu-i386 and wine are looked up on PATH: a test whose tool
// is missing says so and is skipped.
#include "testsupport/programs.h"
#include "testsupport/run.h"
#include "testsupport/sweep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The solver of this build (the Linux build) and the generator of a task.
std::string linuxBuild(const std::string& task) { return programsOf(task).solver; }
std::string generator(const std::string& task) { return programsOf(task).generator; }

const fs::path sourceDir = SOURCE_DIR;
const fs::path workDir = WORK_DIR;
const fs::path winePrefix = workDir / "wineprefix";

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string withoutCr(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); i++)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
    return result;
}

// One word for /bin/sh.
std::string quote(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The first of names found on PATH (or given as an absolute path); empty when
// none is there.
std::string findProgram(const std::vector<std::string>& names)
{
    const char* path = getenv("PATH");
    for (const std::string& name : names) {
        if (name.starts_with("/")) {
            if (access(name.c_str(), X_OK) == 0) return name;
            continue;
        }
        std::istringstream dirs(path ? path : "");
        for (std::string dir; std::getline(dirs, dir, ':');) {
            fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
            if (access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate)) return candidate.string();
        }
    }
    return "";
}

std::string wine() { return findProgram({"wine", "wine64", "/usr/lib/wine/wine64"}); }
std::string wineserver() { return findProgram({"wineserver", "/usr/lib/wine/wineserver64"}); }

// Wine's settings for every run: this build's own prefix, no debug output, and
// no offer to install Mono or Gecko while the prefix is made.
void setWineEnvironment()
{
    setenv("WINEPREFIX", winePrefix.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
}

struct Command {
    int status = -1; // exit status, -1 when the command did not exit normally
    std::string output; // its stdout and stderr
};

// Runs a /bin/sh command line with no standard input; its output goes to log.
Command runCommand(const std::string& command, const fs::path& log)
{
    int status = std::system((command + " </dev/null >" + quote(log.string()) + " 2>&1").c_str());
    Command result;
    if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.output = readFile(log);
    return result;
}

struct Case {
    std::string what;
    std::optional<std::string> input; // nullopt: no input file
};

// The table of one task: its example (also with CR LF line ends), a worked
// case, values at the ends of their range, input errors, and no input file.
std::vector<Case> casesOf(const std::string& task)
{
    static const std::map<std::string, std::vector<Case>> own = {
        {"pelmora",
         {{"worked case", "5 2\n1 2 3 4 5\n"},
          {"extreme values", "4 2147483647\n-2147483648 2147483647 -2147483648 2147483647\n"},
          {"input error", "8 0\n1 2 3 4 5 6 7 7.5\n"},
          {"out of range", "2 3000000000 1 2\n"}}},
        {"pencils",
         {{"worked case", "3 2\n2 1 5\n0\n1 9\n"},
          {"extreme values", "2 2\n1 -2147483648\n1 2147483647\n"},
          {"input error", "2 1\n1 5\nx 7\n"},
          {"out of range", "1 1\n1 2147483648\n"}}},
        {"seating",
         {{"worked case", "5 0\n1 0 1 1 0\n"},
          {"no seating", "3 1\n1 2 3\n"},
          {"input error", "3 0\n1 x 1\n"},
          {"bound", "4 2\n1 1 1 1\n"}}},
        {"laugh",
         {{"worked case", "6\nahahah\n"},
          {"length check", "5 ahah"},
          {"input error", "x ahah"},
          {"out of range", "3000000000 a"}}},
        {"path",
         {{"worked case", "1 2 3 4\n"},
          {"64-bit values", "3000000000 3000000001 1 1\n"},
          {"values that do not fit", "9223372036854775807 0 -9223372036854775808 0\n"},
          {"input error", "1 2 3\n"}}},
    };
    std::string example = readFile(sourceDir / "examples" / (task + ".in"));
    std::vector<Case> cases = {{"example", example}, {"example with CR LF line ends", toCrlf(example)}};
    auto table = own.find(task);
    if (table == own.end()) throw std::invalid_argument("crosscheck_test.cpp has no table of cases for " + task);
    for (const Case& c : table->second) cases.push_back(c);
    cases.push_back({"no input file", std::nullopt});
    return cases;
}

std::string shown(const Case& c) { return c.what + " (" + (c.input ? "\"" + *c.input + "\"" : "no file") + ")"; }

TEST(Examples, AnswerAsTheirOutFiles)
{
    for (const std::string& task : taskNames()) {
        const std::string solver = linuxBuild(task);
        fs::path in = sourceDir / "examples" / (task + ".in"), out = sourceDir / "examples" / (task + ".out");
        ASSERT_TRUE(fs::exists(out)) << out;
        RunResult r = runSolverOnFile(solver, task, in.string());
        EXPECT_EQ(r.exitCode, 0) << task << ": " << r.describe();
        EXPECT_EQ(r.out, readFile(out)) << task;
    }
}

class Cross : public testing::TestWithParam<std::string> {};

// Compiles <task>.cpp (or program.cpp of the task's folder) alone into exe;
// fails the test (with the compiler's output) when it does not compile
// without a warning.
void compileAlone(const std::string& compiler, const std::string& flags, const std::string& task,
                  const fs::path& exe, const std::string& extra = "", const std::string& program = "")
{
    fs::create_directories(exe.parent_path());
    fs::remove(exe);
    std::string source = (sourceDir / task / ((program.empty() ? task : program) + ".cpp")).string();
    Command c = runCommand(quote(compiler) + " " + flags + " " + extra + " -o " + quote(exe.string()) + " " +
                               quote(source),
                           exe.string() + ".log");
    EXPECT_EQ(c.status, 0) << compiler << " " << flags << " " << task << ".cpp:\n" << c.output;
    EXPECT_EQ(c.output, "") << compiler << " " << flags << " " << task << ".cpp:\n" << c.output;
}

// A build of one task made by another compiler or for another target, run
// on the task's table next to the Linux build and, for sample > 0, on the
// differential test's first inputs (<task>_gen <seed> for seeds 1..sample,
// which the task's own tests check against the brute force on the Linux
// build). runner: "" to run the build itself, or an emulator to run it under.
struct OtherBuild {
    std::string what;  // for the messages: compiler, flags and target
    std::string compiler, flags, runner;
    int sample = 0;
};

// What runs exe: exe itself, or, under an emulator, a script beside it that
// starts exe there (a program of its own for the runs).
std::string runnable(const fs::path& exe, const std::string& runner)
{
    if (runner.empty()) return exe.string();
    fs::path script = exe.string() + ".sh";
    writeFile(script, "#!/bin/sh\nexec " + quote(runner) + " " + quote(exe.string()) + " \"$@\"\n");
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
}

// Compiles each build alone, then runs it on the task's table and sample;
// every run answers exactly as the Linux build does.
void checkBuilds(const std::string& task, const std::vector<OtherBuild>& builds, const fs::path& dir)
{
    for (size_t b = 0; b < builds.size(); b++) {
        const OtherBuild& build = builds[b];
        fs::path exe = dir / (task + "-" + std::to_string(b));
        compileAlone(build.compiler, build.flags, task, exe);
        ASSERT_TRUE(fs::exists(exe)) << build.what;
        std::string run = runnable(exe, build.runner);
        auto compare = [&](const std::string& what, const std::optional<std::string>& input) {
            RunResult expected = runSolver(linuxBuild(task), task, input);
            RunResult got = runSolver(run, task, input);
            EXPECT_EQ(got.exitCode, expected.exitCode) << build.what << ", " << what << ": " << got.describe();
            EXPECT_EQ(got.out, expected.out) << build.what << ", " << what;
            EXPECT_EQ(got.err, expected.err) << build.what << ", " << what;
        };
        for (const Case& c : casesOf(task)) compare(shown(c), c.input);
        for (int seed = 1; seed <= build.sample; seed++) {
            Command gen = runCommand(quote(generator(task)) + " " + std::to_string(seed), exe.string() + ".in");
            ASSERT_EQ(gen.status, 0) << task << "_gen " << seed << ":\n" << gen.output;
            compare(task + "_gen " + std::to_string(seed), gen.output);
        }
    }
}

// clang++ as C++20 and C++17, and g++ as C++17 (the Linux build is g++'s C++20).
TEST_P(Cross, Clang)
{
    const std::string task = GetParam();
    std::string clang = findProgram({"clang++"});
    if (clang.empty()) GTEST_SKIP() << "clang++ not found on PATH: the clang builds of " << task << " are not checked";
    const std::string flags = "-O2 -Wall -Wextra -Werror";
    checkBuilds(task,
                {{"clang++ -std=c++20", clang, "-std=c++20 " + flags, ""},
                 {"clang++ -std=c++17", clang, "-std=c++17 " + flags, ""}},
                workDir / "clang");
}

TEST_P(Cross, Gcc17)
{
    const std::string task = GetParam();
    std::string gcc = findProgram({"g++"});
    if (gcc.empty()) GTEST_SKIP() << "g++ not found on PATH: the C++17 build of " << task << " is not checked";
    checkBuilds(task, {{"g++ -std=c++17", gcc, "-std=c++17 -O2 -Wall -Wextra -Werror", ""}}, workDir / "gcc17");
}

// Whether compiler builds a static program with these flags (a 32-bit build
// needs the 32-bit libraries: Debian's g++-multilib).
bool canBuild(const std::string& compiler, const std::string& flags, const fs::path& dir)
{
    fs::create_directories(dir);
    writeFile(dir / "probe.cpp", "#include <cstdio>\nint main() { std::puts(\"\"); }\n");
    return runCommand(quote(compiler) + " " + flags + " -o " + quote((dir / "probe").string()) + " " +
                          quote((dir / "probe.cpp").string()),
                      dir / "probe.log")
               .status == 0;
}

// 32-bit x86 Linux, as C++17 and C++20, run under qemu-i386 (this machine's
// kernel may not run 32-bit programs itself): the table on both, a sample of
// the differential test's inputs on the C++17 build.
TEST_P(Cross, Linux32)
{
    const std::string task = GetParam();
    std::string gcc = findProgram({"g++"}), qemu = findProgram({"qemu-i386"});
    const std::string flags = "-m32 -static -O2 -Wall -Wextra -Werror";
    fs::path dir = workDir / "linux32";
    if (gcc.empty() || !canBuild(gcc, flags, dir))
        GTEST_SKIP() << "g++ -m32 cannot build a static program here (g++-multilib missing?): the 32-bit build of "
                     << task << " is not checked";
    if (qemu.empty())
        GTEST_SKIP() << "qemu-i386 not found on PATH (Debian's qemu-user): the 32-bit build of " << task
                     << " is not run";
    const int sample = 100;
    std::vector<OtherBuild> builds = {{"g++ -m32 -std=c++17", gcc, "-std=c++17 " + flags, qemu, sample},
                                      {"g++ -m32 -std=c++20", gcc, "-std=c++20 " + flags, qemu}};
    checkBuilds(task, builds, dir);
}

// The first line of the stdio form of a program's source: the line
// "#define TASK_STDIO 1" and a #line that keeps the reports' file name and
// lines, before the unchanged source (as a problem package holds it).
std::string stdioSource(const std::string& task, const std::string& program)
{
    return "#define TASK_STDIO 1\n#line 1 \"" + program + ".cpp\"\n" +
           readFile(sourceDir / task / (program + ".cpp"));
}

// text with every name of a task file replaced by the standard stream that
// takes its place in the stdio form.
std::string namingStreams(std::string text, const std::string& task)
{
    for (const auto& [file, stream] : {std::pair{task + ".in", std::string("stdin")}, {task + ".out", "stdout"}})
        for (size_t at; (at = text.find(file)) != std::string::npos;) text.replace(at, file.size(), stream);
    return text;
}

// The stdio form of the solver, compiled as the problem packages' judges
// compile a submission (g++ -g -O2 -std=gnu++23 -static; warnings are errors
// here), run on the table and the differential test's first inputs with the
// input on its standard input: the Linux build's answer on its standard
// output, its exit status, and its stderr with the task files named stdin
// and stdout. (The table's run without an input file has no stdio form.)
TEST_P(Cross, Stdio)
{
    const std::string task = GetParam();
    std::string gcc = findProgram({"g++"});
    if (gcc.empty()) GTEST_SKIP() << "g++ not found on PATH: the stdio form of " << task << " is not checked";
    fs::path dir = workDir / "stdio";
    fs::create_directories(dir);
    fs::path source = dir / (task + ".cpp"), exe = dir / task;
    writeFile(source, stdioSource(task, task));
    fs::remove(exe);
    Command c = runCommand(quote(gcc) + " -g -O2 -std=gnu++23 -static -Wall -Wextra -Werror -o " +
                               quote(exe.string()) + " " + quote(source.string()),
                           exe.string() + ".log");
    ASSERT_EQ(c.status, 0) << "g++ -g -O2 -std=gnu++23 -static " << source << ":\n" << c.output;
    EXPECT_EQ(c.output, "") << source;
    // The input is moved away from <task>.in, so that a build that opened
    // the task files would fail.
    RunOptions streams;
    streams.setup = [&](const std::string& runDir) {
        fs::rename(fs::path(runDir) / (task + ".in"), fs::path(runDir) / "input.txt");
    };
    streams.stdinFrom = "input.txt";
    streams.stdoutTo = task + ".out";
    auto compare = [&](const std::string& what, const std::string& input) {
        RunResult expected = runSolver(linuxBuild(task), task, input);
        RunResult got = runSolver(exe.string(), task, input, streams);
        EXPECT_EQ(got.exitCode, expected.exitCode) << "stdio, " << what << ": " << got.describe();
        EXPECT_EQ(got.out, expected.out) << "stdio, " << what;
        EXPECT_EQ(got.err, namingStreams(expected.err, task)) << "stdio, " << what;
    };
    for (const Case& t : casesOf(task))
        if (t.input) compare(shown(t), *t.input);
    const int sample = 20;
    for (int seed = 1; seed <= sample; seed++) {
        Command gen = runCommand(quote(generator(task)) + " " + std::to_string(seed), exe.string() + ".in");
        ASSERT_EQ(gen.status, 0) << task << "_gen " << seed << ":\n" << gen.output;
        compare(task + "_gen " + std::to_string(seed), gen.output);
    }
}

// 32-bit Windows: compiled only (wine may not run 32-bit programs here).
TEST_P(Cross, Windows32)
{
    const std::string task = GetParam();
    std::string mingw = findProgram({"i686-w64-mingw32-g++-posix"});
    if (mingw.empty())
        GTEST_SKIP() << "i686-w64-mingw32-g++-posix not found on PATH: the 32-bit Windows build of " << task
                     << " is not checked";
    compileAlone(mingw, "-std=c++17 -O2 -static -Wall -Wextra -Werror", task,
                 workDir / "windows32" / (task + ".exe"));
}

// The Windows path of a file of this machine (wine shows / as drive Z:).
std::string windowsPath(const fs::path& path)
{
    std::string text = "Z:" + fs::absolute(path).string();
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

TEST_P(Cross, Windows)
{
    const std::string task = GetParam();
    std::string mingw = findProgram({"x86_64-w64-mingw32-g++-posix"});
    if (mingw.empty())
        GTEST_SKIP() << "x86_64-w64-mingw32-g++-posix not found on PATH: the Windows build of " << task
                     << " is not checked";
    fs::path dir = workDir / "windows" / task;
    fs::remove_all(dir);
    fs::path exe = dir / (task + ".exe");
    // The compiler is shown a Windows path, as a judge on Windows shows it,
    // for the reports that name the source file.
    std::string sourcePrefix = (sourceDir / task).string() + "/";
    compileAlone(mingw, "-std=c++20 -O2 -static -Wall -Wextra -Werror", task, exe,
                 "-fmacro-prefix-map=" + quote(sourcePrefix + "=C:\\judge\\"));
    ASSERT_TRUE(fs::exists(exe));
    std::string winePath = wine();
    if (winePath.empty()) GTEST_SKIP() << "wine not found on PATH: the Windows build of " << task << " is not run";

    // One batch file runs every case in a folder of its own.
    std::vector<Case> cases = casesOf(task);
    std::string batch = "@echo off\r\n";
    for (size_t i = 0; i < cases.size(); i++) {
        fs::path caseDir = dir / std::to_string(i);
        fs::create_directory(caseDir);
        if (cases[i].input) writeFile(caseDir / (task + ".in"), *cases[i].input);
        batch += "cd /d " + windowsPath(caseDir) + "\r\n";
        batch += windowsPath(exe) + " <NUL >NUL 2>stderr.txt\r\n";
        batch += ">status.txt echo %ERRORLEVEL%\r\n";
    }
    batch += "exit /b 0\r\n";
    writeFile(dir / "run.bat", batch);
    setWineEnvironment();
    Command run = runCommand("cd " + quote(dir.string()) + " && timeout 120 " + quote(winePath) + " cmd /c run.bat",
                             dir / "wine.log");
    ASSERT_EQ(run.status, 0) << "wine cmd /c run.bat:\n" << run.output;

    bool crlfStderr = false, lfStderr = false;
    for (size_t i = 0; i < cases.size(); i++) {
        const Case& c = cases[i];
        fs::path caseDir = dir / std::to_string(i);
        RunResult expected = runSolver(linuxBuild(task), task, c.input);
        ASSERT_TRUE(fs::exists(caseDir / "status.txt")) << shown(c) << ": no exit status; wine:\n" << run.output;
        int status = atoi(readFile(caseDir / "status.txt").c_str());
        std::string err = readFile(caseDir / "stderr.txt");
        fs::path outFile = caseDir / (task + ".out");
        EXPECT_EQ(status, expected.exitCode) << shown(c) << ", stderr: " << err;
        EXPECT_EQ(fs::exists(outFile), expected.outExists) << shown(c);
        EXPECT_EQ(readFile(outFile), toCrlf(expected.out)) << shown(c);
        EXPECT_EQ(withoutCr(err), expected.err) << shown(c);
        if (err.find("\r\n") != std::string::npos) crlfStderr = true;
        else if (err.find('\n') != std::string::npos) lfStderr = true;
    }
    std::cout << task << ".exe under wine: stderr line ends "
              << (crlfStderr && lfStderr ? "CR LF and LF" : crlfStderr ? "CR LF" : lfStderr ? "LF" : "(none)")
              << "\n";
}

INSTANTIATE_TEST_SUITE_P(Task, Cross, testing::ValuesIn(taskNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// seating_check, the checker of seating's answers, compiled alone in the same
// ways and run as a judge runs it: "seating_check INPUT OUTPUT ANSWER", in a
// folder that holds the files, on a small table (every verdict, CR LF line
// ends, missing files, a wrong call). The clang build and the Windows build
// give the Linux build's exit status and stderr (the Windows build's modulo
// CR LF).
struct CheckCase {
    std::string what;
    std::optional<std::string> input, output, answer; // nullopt: no such file
    int verdict;
    std::vector<std::string> args = {"seating.in", "out.txt", "ans.txt"};
};

std::vector<CheckCase> checkCases()
{
    const std::string in6 = "6 1\n1 1 1 1 1 1\n", yes6 = "YES\n1 0 0 1 0 0\n";
    return {
        {"another seating", in6, "YES\n0 1 0 0 1 0\n", yes6, 0},
        {"CR LF line ends", toCrlf(in6), "YES\r\n0 0 1 0 0 1\r\n", toCrlf(yes6), 0},
        {"NO, as the reference", "4 1\n1 1 1 1\n", "NO\n", "NO\n", 0},
        {"a wrong window", in6, "YES\n1 1 0 0 1 0\n", yes6, 1},
        {"NO where a seating exists", in6, "NO\n", yes6, 1},
        {"a seat value 2", in6, "YES\n0 1 2 0 1 0\n", yes6, 2},
        {"binary junk", in6, std::string("\x7f" "ELF\x02\x01\x01\x00\x00\r\n", 11), yes6, 2},
        {"input error", "6 1\n1 1 x 1 1 1\n", "NO\n", "NO\n", 3},
        {"reference NO where the seating fits", in6, "YES\n0 1 0 0 1 0\n", "NO\n", 3},
        {"no output file", in6, std::nullopt, yes6, 3},
        {"no input file", std::nullopt, "NO\n", yes6, 3},
        {"two arguments", in6, "NO\n", yes6, 3, {"seating.in", "out.txt"}},
    };
}

// Writes the files of each case into dir/<its index>/.
void layOut(const fs::path& dir, const std::vector<CheckCase>& cases)
{
    fs::remove_all(dir);
    for (size_t i = 0; i < cases.size(); i++) {
        fs::path caseDir = dir / std::to_string(i);
        fs::create_directories(caseDir);
        if (cases[i].input) writeFile(caseDir / "seating.in", *cases[i].input);
        if (cases[i].output) writeFile(caseDir / "out.txt", *cases[i].output);
        if (cases[i].answer) writeFile(caseDir / "ans.txt", *cases[i].answer);
    }
}

struct CheckRun {
    int status;
    std::string err;
};

// Runs exe on each case laid out under dir, in the case's folder.
std::vector<CheckRun> runChecks(const std::string& exe, const fs::path& dir, const std::vector<CheckCase>& cases)
{
    layOut(dir, cases);
    std::vector<CheckRun> runs;
    for (size_t i = 0; i < cases.size(); i++) {
        fs::path caseDir = dir / std::to_string(i);
        std::string command = "cd " + quote(caseDir.string()) + " && { " + quote(exe);
        for (const std::string& arg : cases[i].args) command.append(" ").append(quote(arg));
        Command c = runCommand(command + " 2>stderr.txt; }", dir / "log.txt");
        runs.push_back({c.status, readFile(caseDir / "stderr.txt")});
    }
    return runs;
}

std::string shown(const CheckCase& c) { return c.what; }

// Builds seating_check alone with each compiler, flags and runner of builds
// and checks that every build judges every case as the Linux build does.
void checkCheckerBuilds(const std::vector<OtherBuild>& builds, const fs::path& dir)
{
    std::vector<CheckCase> cases = checkCases();
    std::vector<CheckRun> expected = runChecks(CHECKER_seating, dir / "seating_check-linux", cases);
    for (size_t i = 0; i < cases.size(); i++)
        EXPECT_EQ(expected[i].status, cases[i].verdict) << shown(cases[i]) << ", stderr: " << expected[i].err;
    for (size_t b = 0; b < builds.size(); b++) {
        const OtherBuild& build = builds[b];
        fs::path exe = dir / ("seating_check-" + std::to_string(b));
        compileAlone(build.compiler, build.flags, "seating", exe, "", "seating_check");
        ASSERT_TRUE(fs::exists(exe)) << build.what;
        std::string run = runnable(exe, build.runner);
        std::vector<CheckRun> got = runChecks(run, dir / ("seating_check-runs-" + std::to_string(b)), cases);
        for (size_t i = 0; i < cases.size(); i++) {
            EXPECT_EQ(got[i].status, expected[i].status) << build.what << ", " << shown(cases[i])
                                                         << ", stderr: " << got[i].err;
            EXPECT_EQ(got[i].err, expected[i].err) << build.what << ", " << shown(cases[i]);
        }
    }
}

TEST(Checker, Clang)
{
    std::string clang = findProgram({"clang++"});
    if (clang.empty()) GTEST_SKIP() << "clang++ not found on PATH: the clang builds of seating_check are not checked";
    const std::string flags = "-O2 -Wall -Wextra -Werror";
    checkCheckerBuilds({{"clang++ -std=c++20", clang, "-std=c++20 " + flags, ""},
                        {"clang++ -std=c++17", clang, "-std=c++17 " + flags, ""}},
                       workDir / "clang");
}

// g++ as C++17; as 32-bit Linux (C++17 and C++20, under qemu-i386) where it
// can; as 32-bit Windows, compiled only.
TEST(Checker, OtherTargets)
{
    std::string gcc = findProgram({"g++"}), qemu = findProgram({"qemu-i386"});
    if (gcc.empty()) GTEST_SKIP() << "g++ not found on PATH: the other builds of seating_check are not checked";
    const std::string flags = "-O2 -Wall -Wextra -Werror", flags32 = "-m32 -static " + flags;
    std::vector<OtherBuild> builds = {{"g++ -std=c++17", gcc, "-std=c++17 " + flags, ""}};
    if (!canBuild(gcc, flags32, workDir / "linux32"))
        std::cout << "g++ -m32 cannot build a static program here (g++-multilib missing?): the 32-bit build of "
                     "seating_check is not checked\n";
    else if (qemu.empty())
        std::cout << "qemu-i386 not found on PATH (Debian's qemu-user): the 32-bit build of seating_check is not run\n";
    else
        for (const char* standard : {"-std=c++17 ", "-std=c++20 "})
            builds.push_back({std::string("g++ -m32 ") + standard, gcc, standard + flags32, qemu});
    checkCheckerBuilds(builds, workDir / "other");
    std::string mingw = findProgram({"i686-w64-mingw32-g++-posix"});
    if (mingw.empty())
        std::cout << "i686-w64-mingw32-g++-posix not found on PATH: the 32-bit Windows build of seating_check is "
                     "not checked\n";
    else
        compileAlone(mingw, "-std=c++17 -O2 -static " + flags, "seating", workDir / "windows32" / "seating_check.exe",
                     "", "seating_check");
}

// seating_check as an output validator (-DOUTPUT_VALIDATOR), compiled alone
// as the problem packages' judges compile a program and run as they run an
// output validator, "seating_check INPUT ANSWER FEEDBACK_DIR < OUTPUT", on
// the checker's table (but for the cases without an output file or with a
// wrong call): the Linux checker's verdict in that convention (42 accepted,
// 43 a wrong answer or a malformed output, 3 the judge's files), its stderr
// with OUTPUT named stdin, and that line in FEEDBACK_DIR/judgemessage.txt.
TEST(Checker, Validator)
{
    std::string gcc = findProgram({"g++"});
    if (gcc.empty()) GTEST_SKIP() << "g++ not found on PATH: the output validator is not checked";
    fs::path dir = workDir / "stdio";
    fs::path exe = dir / "seating_check_validator";
    compileAlone(gcc, "-g -O2 -std=gnu++23 -static -Wall -Wextra -Werror", "seating", exe, "-DOUTPUT_VALIDATOR",
                 "seating_check");
    ASSERT_TRUE(fs::exists(exe));
    std::vector<CheckCase> cases;
    for (const CheckCase& c : checkCases())
        if (c.output && c.args.size() == 3) cases.push_back(c);
    std::vector<CheckRun> expected = runChecks(CHECKER_seating, dir / "validator-linux", cases);
    fs::path runs = dir / "validator-runs";
    layOut(runs, cases);
    for (size_t i = 0; i < cases.size(); i++) {
        fs::path caseDir = runs / std::to_string(i);
        fs::create_directory(caseDir / "feedback");
        Command c = runCommand("cd " + quote(caseDir.string()) + " && { " + quote(exe.string()) +
                                   " seating.in ans.txt feedback --a-judge-flag <out.txt 2>stderr.txt; }",
                               runs / "log.txt");
        int verdict = cases[i].verdict;
        std::string err = expected[i].err;
        for (size_t at; (at = err.find("out.txt")) != std::string::npos;) err.replace(at, 7, "stdin");
        EXPECT_EQ(c.status, verdict == 0 ? 42 : verdict == 3 ? 3 : 43) << shown(cases[i]) << ": " << c.output;
        EXPECT_EQ(readFile(caseDir / "stderr.txt"), err) << shown(cases[i]);
        EXPECT_EQ(readFile(caseDir / "feedback" / "judgemessage.txt"), err) << shown(cases[i]);
    }
}

TEST(Checker, Windows)
{
    std::string mingw = findProgram({"x86_64-w64-mingw32-g++-posix"});
    if (mingw.empty())
        GTEST_SKIP() << "x86_64-w64-mingw32-g++-posix not found on PATH: the Windows build of seating_check is not "
                        "checked";
    fs::path dir = workDir / "windows" / "seating_check";
    fs::path exe = workDir / "windows" / "seating_check.exe";
    compileAlone(mingw, "-std=c++20 -O2 -static -Wall -Wextra -Werror", "seating", exe, "", "seating_check");
    ASSERT_TRUE(fs::exists(exe));
    std::string winePath = wine();
    if (winePath.empty()) GTEST_SKIP() << "wine not found on PATH: the Windows build of seating_check is not run";

    // One batch file runs every case in its folder.
    std::vector<CheckCase> cases = checkCases();
    layOut(dir, cases);
    std::string batch = "@echo off\r\n";
    for (size_t i = 0; i < cases.size(); i++) {
        batch += "cd /d " + windowsPath(dir / std::to_string(i)) + "\r\n" + windowsPath(exe);
        for (const std::string& arg : cases[i].args) batch += " " + arg;
        batch += " <NUL >NUL 2>stderr.txt\r\n>status.txt echo %ERRORLEVEL%\r\n";
    }
    batch += "exit /b 0\r\n";
    writeFile(dir / "run.bat", batch);
    setWineEnvironment();
    Command run = runCommand("cd " + quote(dir.string()) + " && timeout 120 " + quote(winePath) + " cmd /c run.bat",
                             dir / "wine.log");
    ASSERT_EQ(run.status, 0) << "wine cmd /c run.bat:\n" << run.output;

    std::vector<CheckRun> expected = runChecks(CHECKER_seating, workDir / "windows" / "seating_check-linux", cases);
    for (size_t i = 0; i < cases.size(); i++) {
        fs::path caseDir = dir / std::to_string(i);
        ASSERT_TRUE(fs::exists(caseDir / "status.txt")) << shown(cases[i]) << ": no exit status; wine:\n"
                                                        << run.output;
        int status = atoi(readFile(caseDir / "status.txt").c_str());
        std::string err = readFile(caseDir / "stderr.txt");
        EXPECT_EQ(expected[i].status, cases[i].verdict) << shown(cases[i]) << ", stderr: " << expected[i].err;
        EXPECT_EQ(status, expected[i].status) << shown(cases[i]) << ", stderr: " << err;
        EXPECT_EQ(withoutCr(err), expected[i].err) << shown(cases[i]);
    }
}

// Starts one wine server for the Windows runs, so that they do not each start
// one (Wine.Stop ends it; should that not run, it ends by itself ten minutes
// after its last client), and makes the wine prefix on its first use.
TEST(Wine, Start)
{
    std::string winePath = wine(), server = wineserver();
    if (winePath.empty() || server.empty()) GTEST_SKIP() << "wine not found on PATH: no Windows build is run";
    setWineEnvironment();
    fs::create_directories(winePrefix);
    // Status 2: a server of this prefix is running already.
    Command start = runCommand(quote(server) + " -p600", workDir / "wineserver.log");
    EXPECT_TRUE(start.status == 0 || start.status == 2) << "wineserver -p600:\n" << start.output;
    fs::path ready = workDir / "wineprefix.ready";
    if (!fs::exists(ready)) {
        Command boot = runCommand("timeout 240 " + quote(winePath) + " wineboot -i", workDir / "wineboot.log");
        ASSERT_EQ(boot.status, 0) << "wineboot -i:\n" << boot.output;
        writeFile(ready, "");
    }
}

TEST(Wine, Stop)
{
    std::string server = wineserver();
    if (server.empty()) GTEST_SKIP() << "wineserver not found on PATH";
    setWineEnvironment();
    runCommand(quote(server) + " -k", workDir / "wineserver.log");
}

} // namespace
