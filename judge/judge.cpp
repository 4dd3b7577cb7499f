// judge: builds a task's test data, checks it and its solutions as a
// contest's judge would, and writes and checks the task's problem package.
//
//   judge testdata TASK PLAN GENERATOR SOLVER OUT_DIR
//       runs every line of the test plan PLAN (GENERATOR ARG... > NAME.in)
//       and the solver on each input (NAME.ans), in OUT_DIR/{sample,secret}
//   judge validator TASK VALIDATOR CASES
//       the validator's table CASES, and junk, each judged as the table says
//   judge inputs TASK VALIDATOR TEST_DIR
//       every .in of TEST_DIR is valid; every small one, changed once in each
//       way of judging.h's changedInputs, is not
//   judge solutions TASK SOURCE_DIR TEST_DIR WORK_DIR COMPILER [--brute EXE] [--checker EXE]
//       compiles every solution of SOURCE_DIR/TASK as a judge does, runs them
//       in file mode (TASK.in, TASK.out in the working folder): the accepted
//       ones must pass every test (the brute force agrees where it answers,
//       exit 3 meaning out of its reach; with --checker, a testlib checker
//       INPUT OUTPUT ANSWER judges the answers), and each wrong one must get
//       its declared verdict at the time limit they imply
//   judge package TASK SOURCE_DIR TEST_DIR OUT_DIR
//       writes the task's problem package folder OUT_DIR
//   judge package-check ZIP WORK_DIR COMPILER CMAKE
//       unpacks ZIP into WORK_DIR and checks it as the format's verifier
//       does, judging every submission from the unpacked files (stdin and
//       stdout, the output validator when the package has one)
//
// Every fault is named on stderr; the status is 0 when all passed, 1 when a
// check failed, 2 for a bad command line.
#include "judge/judging.h"
#include "judge/sandbox.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const long long memoryLimitBytes = 1024LL << 20; // the format's default, 1024 MiB
// The format sets no limit on what a submission writes; this guard keeps a
// wrong one that prints without end from filling the disk (it then ends by
// SIGXFSZ, a run-time error). No answer of these tasks comes near it.
const long long outputLimitBytes = 1024LL << 20;
const char* const usage =
    "usage: judge testdata TASK PLAN GENERATOR SOLVER OUT_DIR\n"
    "       judge validator TASK VALIDATOR CASES\n"
    "       judge inputs TASK VALIDATOR TEST_DIR\n"
    "       judge solutions TASK SOURCE_DIR TEST_DIR WORK_DIR COMPILER [--brute EXE] [--checker EXE]\n"
    "       judge package TASK SOURCE_DIR TEST_DIR OUT_DIR\n"
    "       judge package-check ZIP WORK_DIR COMPILER CMAKE\n";

int failures = 0;
void fail(const std::string& what)
{
    fprintf(stderr, "judge: %s\n", what.c_str());
    failures++;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The first line of a program's stderr, for a report.
std::string firstLine(const fs::path& path)
{
    std::error_code ec;
    if (!fs::exists(path, ec)) return "";
    std::string text = readFile(path);
    text = text.substr(0, text.find('\n'));
    return text.empty() ? "" : ": " + text.substr(0, 300);
}

// Runs a tool (a generator, a compiler) without limits; throws with its
// first stderr line when it fails.
void runTool(const std::vector<std::string>& argv, const fs::path& dir, const std::string& in, const std::string& out,
             fs::path err = {})
{
    if (err.empty()) err = dir / "tool.err";
    Outcome o = runLimited(argv, dir.string(), in, out, err.string(), Limits{3600, 0});
    if (!o.exitedCleanly()) throw std::runtime_error(argv[0] + " " + (argv.size() > 1 ? argv[1] : "") + ": " +
                                                     o.describe() + firstLine(err));
}

std::string seconds(double s)
{
    char text[32];
    snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

// ---- tests ----

struct Test {
    std::string group, name;
    fs::path in, ans;
};

// The tests of TEST_DIR, sample before secret, each group in name order.
std::vector<Test> listTests(const fs::path& dir)
{
    std::vector<Test> tests;
    for (const char* group : {"sample", "secret"}) {
        std::vector<Test> found;
        std::error_code ec;
        if (!fs::is_directory(dir / group, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir / group)) {
            fs::path p = entry.path();
            if (p.extension() != ".in") continue;
            found.push_back({group, p.stem().string(), p, fs::path(p).replace_extension(".ans")});
        }
        std::sort(found.begin(), found.end(), [](const Test& a, const Test& b) { return a.name < b.name; });
        tests.insert(tests.end(), found.begin(), found.end());
    }
    if (tests.empty()) throw std::runtime_error("no test in " + dir.string());
    return tests;
}

// A test's input where a file-mode run reads it: a hard link where the
// file system allows one (the largest inputs are some tens of MB), else a copy.
void placeInput(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to);
}

// ---- judging a run ----

enum class Io { files, stdio };

// How an answer is judged: token by token against the .ans, by a testlib
// checker (INPUT OUTPUT ANSWER; 0 accepted, 1 and 2 wrong), or by an output
// validator (INPUT ANSWER FEEDBACK_DIR < OUTPUT; 42 accepted, 43 wrong).
struct AnswerCheck {
    enum Kind { tokens, testlib, outputValidator } kind = tokens;
    std::string exe;
};

struct Judged {
    Verdict verdict = Verdict::accepted;     // at the time limit
    Verdict atHigh = Verdict::accepted;      // at twice it
    double cpuSeconds = 0;
    std::string detail;
};

Verdict judgeAnswer(const AnswerCheck& check, const Test& test, const fs::path& out, const fs::path& work,
                    std::string& detail)
{
    if (check.kind == AnswerCheck::tokens) {
        if (sameTokens(readFile(out), readFile(test.ans))) return Verdict::accepted;
        detail = "the answer differs from " + test.ans.filename().string();
        return Verdict::wrongAnswer;
    }
    // The checker runs in work: every path it is given is absolute.
    fs::path err = fs::absolute(work / "check.err"), feedback = fs::absolute(work / "feedback");
    std::string in = fs::absolute(test.in).string(), ans = fs::absolute(test.ans).string();
    std::string exe = fs::absolute(check.exe).string();
    fs::remove_all(feedback);
    fs::create_directories(feedback);
    Outcome o;
    if (check.kind == AnswerCheck::testlib) {
        o = runLimited({exe, in, fs::absolute(out).string(), ans}, work.string(), "", "", err.string(), Limits{600, 0});
    } else {
        o = runLimited({exe, in, ans, feedback.string() + "/"}, work.string(), out.string(), "", err.string(),
                       Limits{600, 0});
        err = feedback / "judgemessage.txt";
    }
    int accepted = check.kind == AnswerCheck::testlib ? 0 : 42;
    bool wrong = check.kind == AnswerCheck::testlib ? o.exitCode == 1 || o.exitCode == 2 : o.exitCode == 43;
    if (o.signal == 0 && o.exitCode == accepted) return Verdict::accepted;
    detail = "the checker: " + o.describe() + firstLine(err);
    return wrong && o.signal == 0 ? Verdict::wrongAnswer : Verdict::judgeError;
}

// Runs exe on one test with a CPU limit of high seconds and reads its
// verdict at limit and at high.
Judged judgeRun(const std::string& task, const fs::path& exe, Io io, const Test& test, double limit, double high,
                const AnswerCheck& check, const fs::path& work)
{
    fs::remove_all(work);
    fs::create_directories(work);
    fs::path out = work / (io == Io::files ? task + ".out" : "stdout");
    fs::path err = work / "stderr";
    std::string in;
    if (io == Io::files) placeInput(test.in, work / (task + ".in"));
    else in = test.in.string();
    Outcome o = runLimited({fs::absolute(exe).string()}, work.string(), in, io == Io::stdio ? out.string() : "",
                           err.string(), Limits{high, memoryLimitBytes, 0, outputLimitBytes});
    Judged j;
    j.cpuSeconds = o.cpuSeconds;
    Verdict base;
    if (o.cpuSeconds > high || o.signal == SIGXCPU || o.stoppedByWallClock) {
        base = Verdict::timeLimit;
        j.detail = "stopped at " + seconds(o.cpuSeconds) + " of CPU";
    } else if (!o.exitedCleanly()) {
        base = Verdict::runTimeError;
        j.detail = o.describe() + firstLine(err);
    } else {
        std::error_code ec;
        if (!fs::exists(out, ec)) writeFile(out, "");
        base = judgeAnswer(check, test, out, work, j.detail);
    }
    j.atHigh = base;
    j.verdict = o.cpuSeconds > limit && base != Verdict::judgeError ? Verdict::timeLimit : base;
    if (j.verdict == Verdict::timeLimit && j.detail.empty())
        j.detail = seconds(o.cpuSeconds) + " of CPU, over " + seconds(limit);
    return j;
}

struct Submission {
    std::string name;          // its file name
    fs::path exe;
    Verdict expected = Verdict::accepted;
};

// A whole submission over the tests: within a group the first test that
// fails decides; over the groups the worst.
struct SubmissionResult {
    Verdict verdict = Verdict::accepted, atHigh = Verdict::accepted;
    std::string decidedBy;     // "secret/03-big: detail"
    Verdict secret = Verdict::accepted; // the verdict of the secret tests alone
    std::string secretDecidedBy;
    double slowest = 0;
};

SubmissionResult judgeSubmission(const std::string& task, const Submission& s, Io io, const std::vector<Test>& tests,
                                 double limit, double high, const AnswerCheck& check, const fs::path& work,
                                 bool stopAtFailure)
{
    SubmissionResult r;
    std::map<std::string, bool> groupDecided, groupDecidedHigh;
    for (const Test& test : tests) {
        if (stopAtFailure && groupDecided[test.group] && groupDecidedHigh[test.group]) continue;
        Judged j = judgeRun(task, s.exe, io, test, limit, high, check, work);
        r.slowest = std::max(r.slowest, j.cpuSeconds);
        if (!groupDecided[test.group] && j.verdict != Verdict::accepted) {
            groupDecided[test.group] = true;
            if (test.group == "secret") {
                r.secret = j.verdict;
                r.secretDecidedBy = test.name + ": " + j.detail;
            }
            if (worse(r.verdict, j.verdict) != r.verdict || r.decidedBy.empty()) {
                r.verdict = worse(r.verdict, j.verdict);
                r.decidedBy = test.group + "/" + test.name + ": " + j.detail;
            }
        }
        if (!groupDecidedHigh[test.group] && j.atHigh != Verdict::accepted) {
            groupDecidedHigh[test.group] = true;
            r.atHigh = worse(r.atHigh, j.atHigh);
        }
    }
    return r;
}

// ---- compiling as a judge does ----

void compile(const std::string& compiler, const fs::path& source, const fs::path& exe, const fs::path& work)
{
    fs::create_directories(work);
    runTool({compiler, "-g", "-O2", "-std=gnu++23", "-static", "-o", fs::absolute(exe).string(),
             fs::absolute(source).string(), "-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"},
            work, "", "");
}

// ---- judge testdata ----

int makeTestdata(const std::string& task, const fs::path& planFile, const std::string& gen, const std::string& solver,
                 const fs::path& outDir)
{
    std::vector<PlannedTest> plan = parsePlan(readFile(planFile), task, planFile.string());
    fs::remove_all(outDir);
    fs::create_directories(outDir / "sample");
    fs::create_directories(outDir / "secret");
    fs::path work = outDir / "work";
    long long total = 0;
    for (const PlannedTest& t : plan) {
        fs::path in = fs::absolute(outDir / t.group / (t.name + ".in"));
        std::vector<std::string> argv{fs::absolute(gen).string()};
        argv.insert(argv.end(), t.args.begin(), t.args.end());
        fs::create_directories(work);
        try {
            runTool(argv, work, "", in.string());
        } catch (const std::exception& e) {
            throw std::runtime_error(planFile.string() + ":" + std::to_string(t.line) + ": " + e.what());
        }
        fs::remove_all(work);
        fs::create_directories(work);
        fs::copy_file(in, work / (task + ".in"));
        Outcome o = runLimited({fs::absolute(solver).string()}, work.string(), "", "", (work / "err").string(),
                               Limits{600, 0});
        if (!o.exitedCleanly())
            throw std::runtime_error(planFile.string() + ":" + std::to_string(t.line) + ": the solver on " +
                                     t.name + ".in: " + o.describe() + firstLine(work / "err"));
        fs::copy_file(work / (task + ".out"), fs::path(in).replace_extension(".ans"));
        fs::remove_all(work);
        long long size = (long long)fs::file_size(in);
        total += size;
        printf("%s %s/%s: %lld bytes, solver %.2f s\n", task.c_str(), t.group.c_str(), t.name.c_str(), size,
               o.cpuSeconds);
    }
    printf("%s: %zu tests, %lld bytes of input\n", task.c_str(), plan.size(), total);
    return 0;
}

// ---- judge validator / inputs ----

// Runs the validator on text; returns its status (-1 on a signal) and its
// stderr.
int validateFile(const std::string& validator, const fs::path& in, const fs::path& work, std::string& report);

int validate(const std::string& validator, const std::string& text, const fs::path& work, std::string& report)
{
    fs::create_directories(work);
    writeFile(work / "input", text);
    return validateFile(validator, work / "input", work, report);
}

int validateFile(const std::string& validator, const fs::path& in, const fs::path& work, std::string& report)
{
    fs::create_directories(work);
    Outcome o = runLimited({fs::absolute(validator).string()}, work.string(), fs::absolute(in).string(), "",
                           (work / "err").string(), Limits{600, 0});
    report = readFile(work / "err");
    while (!report.empty() && report.back() == '\n') report.pop_back();
    return o.signal ? -1 : o.exitCode;
}

int checkValidatorTable(const std::string& task, const std::string& validator, const fs::path& casesFile)
{
    std::vector<ValidatorCase> cases = parseValidatorCases(readFile(casesFile), casesFile.string());
    fs::path work = fs::temp_directory_path() / ("judge-validator-" + task + "-" + std::to_string(getpid()));
    for (const ValidatorCase& c : cases) {
        std::string report;
        int status = validate(validator, c.input, work, report);
        std::string where = casesFile.string() + ":" + std::to_string(c.line) + ": ";
        if (c.valid && status != 42) fail(where + "expected valid, the validator gave status " + std::to_string(status) + ": " + report);
        if (!c.valid && status != 43) fail(where + "expected rejected, the validator gave status " + std::to_string(status));
        if (!c.valid && status == 43 && report.find(c.expected) == std::string::npos)
            fail(where + "expected a report holding \"" + c.expected + "\", found: " + report);
    }
    for (const ChangedInput& junk : junkInputs(1)) {
        std::string report;
        int status = validate(validator, junk.text, work, report);
        if (status != 43) fail(task + ": " + junk.how + ": expected status 43, the validator gave " + std::to_string(status));
    }
    fs::remove_all(work);
    printf("%s: %zu cases of the table and 4 of junk judged\n", task.c_str(), cases.size());
    return failures ? 1 : 0;
}

const uintmax_t smallInputBytes = 1 << 16; // inputs this small are also changed and must be rejected

int checkInputs(const std::string& task, const std::string& validator, const fs::path& testDir)
{
    fs::path work = fs::temp_directory_path() / ("judge-inputs-" + task + "-" + std::to_string(getpid()));
    int changed = 0;
    std::vector<Test> tests = listTests(testDir);
    for (const Test& t : tests) {
        std::string report, name = t.group + "/" + t.name + ".in";
        int status = validateFile(validator, t.in, work, report);
        if (status != 42) fail(task + ": " + name + ": the validator gave status " + std::to_string(status) + ": " + report);
        if (fs::file_size(t.in) > smallInputBytes) continue;
        for (const ChangedInput& c : changedInputs(readFile(t.in))) {
            changed++;
            if (validate(validator, c.text, work, report) != 43)
                fail(task + ": " + name + " with " + c.how + ": the validator did not reject it");
        }
    }
    fs::remove_all(work);
    printf("%s: %zu inputs valid, %d changed ones rejected\n", task.c_str(), tests.size(), changed);
    return failures ? 1 : 0;
}

// ---- judge solutions ----

std::vector<fs::path> sortedFiles(const fs::path& dir, const std::string& extension)
{
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The time limit of a test set and the slowest accepted CPU time that sets
// it: every accepted submission on every test, with a CPU limit of 60 s.
int acceptedAndLimit(const std::string& task, const std::vector<Submission>& accepted, Io io,
                     const std::vector<Test>& tests, const AnswerCheck& check, const fs::path& work, double& slowest)
{
    slowest = 0;
    for (const Submission& s : accepted) {
        SubmissionResult r = judgeSubmission(task, s, io, tests, 60, 60, check, work, false);
        slowest = std::max(slowest, r.slowest);
        if (r.verdict != Verdict::accepted)
            fail(task + ": accepted/" + s.name + ": " + verdictName(r.verdict) + " on " + r.decidedBy);
        printf("%s: accepted/%s: %s, slowest %.2f s\n", task.c_str(), s.name.c_str(), verdictName(r.verdict),
               r.slowest);
    }
    int limit = timeLimitFor(slowest);
    printf("%s: slowest accepted run %.2f s: time limit %d s\n", task.c_str(), slowest, limit);
    return limit;
}

void judgeWrong(const std::string& task, const std::vector<Submission>& wrong, Io io, const std::vector<Test>& tests,
                int limit, int high, const AnswerCheck& check, const fs::path& work)
{
    for (const Submission& s : wrong) {
        SubmissionResult r = judgeSubmission(task, s, io, tests, limit, high, check, work, true);
        std::string name = std::string(verdictFolder(s.expected)) + "/" + s.name;
        std::string high = r.atHigh != r.verdict ? ", but at twice the limit " + std::string(verdictName(r.atHigh)) : "";
        printf("%s: %s: %s (%s; on the secret tests: %s)%s\n", task.c_str(), name.c_str(), verdictName(r.verdict),
               r.decidedBy.c_str(), r.secretDecidedBy.c_str(), high.c_str());
        if (r.verdict != s.expected)
            fail(task + ": " + name + ": expected " + verdictName(s.expected) + ", got " + verdictName(r.verdict) +
                 (r.decidedBy.empty() ? "" : " on " + r.decidedBy));
        else if (r.secret != s.expected)
            fail(task + ": " + name + ": " + verdictName(r.verdict) + " on the samples, but " +
                 verdictName(r.secret) + " on the secret tests" +
                 (r.secretDecidedBy.empty() ? "" : " (" + r.secretDecidedBy + ")"));
        else if (r.atHigh != r.verdict)
            fail(task + ": " + name + ": " + verdictName(r.verdict) + " at the time limit but " +
                 verdictName(r.atHigh) + " at twice it");
    }
}

int checkSolutions(const std::string& task, const fs::path& sourceDir, const fs::path& testDir, const fs::path& work,
                   const std::string& compiler, const std::string& brute, const std::string& checker)
{
    std::vector<Test> tests = listTests(testDir);
    fs::path folder = sourceDir / task, bin = work / "bin";
    fs::remove_all(work);
    fs::create_directories(bin);
    std::vector<Submission> accepted, wrong;
    for (fs::path source : {folder / (task + ".cpp"), folder / "plain.cpp"}) {
        std::error_code ec;
        if (source.filename() == "plain.cpp" && !fs::exists(source, ec)) continue;
        accepted.push_back({source.filename().string(), bin / ("accepted-" + source.stem().string())});
        compile(compiler, source, accepted.back().exe, work);
    }
    std::vector<fs::path> wrongSources = sortedFiles(folder / "wrong", ".cpp");
    if (wrongSources.empty()) fail(task + ": no wrong solution in " + (folder / "wrong").string());
    for (const fs::path& source : wrongSources) {
        Verdict v = declaredVerdict(readFile(source), source.string());
        wrong.push_back({source.filename().string(), bin / ("wrong-" + source.stem().string()), v});
        compile(compiler, source, wrong.back().exe, work);
    }
    AnswerCheck check;
    if (!checker.empty()) check = {AnswerCheck::testlib, checker};
    double slowest;
    int limit = acceptedAndLimit(task, accepted, Io::files, tests, check, work / "run", slowest);

    if (!brute.empty()) {
        int answered = 0;
        Submission b{"brute", brute};
        for (const Test& t : tests) {
            fs::path run = work / "run";
            fs::remove_all(run);
            fs::create_directories(run);
            placeInput(t.in, run / (task + ".in"));
            Outcome o = runLimited({fs::absolute(brute).string()}, run.string(), "", "", (run / "err").string(),
                                   Limits{600, memoryLimitBytes});
            if (o.signal == 0 && o.exitCode == 3) continue;
            answered++;
            if (!o.exitedCleanly()) {
                fail(task + ": the brute force on " + t.group + "/" + t.name + ": " + o.describe() + firstLine(run / "err"));
                continue;
            }
            std::string detail;
            fs::path out = fs::absolute(work / "brute.out");
            fs::copy_file(run / (task + ".out"), out, fs::copy_options::overwrite_existing);
            if (judgeAnswer(check, t, out, run, detail) != Verdict::accepted)
                fail(task + ": the brute force disagrees on " + t.group + "/" + t.name + ": " + detail);
        }
        printf("%s: the brute force answered %d of %zu tests\n", task.c_str(), answered, tests.size());
    }
    judgeWrong(task, wrong, Io::files, tests, limit, limit, check, work / "run");
    fs::remove_all(work);
    return failures ? 1 : 0;
}

// ---- judge package ----

// The name in the statement's \problemname{...}.
std::string problemName(const std::string& statement, const std::string& file)
{
    const std::string head = "\\problemname{";
    size_t at = statement.find(head);
    size_t end = at == std::string::npos ? at : statement.find('}', at);
    if (end == std::string::npos) throw std::runtime_error(file + ": no \\problemname{...}");
    return statement.substr(at + head.size(), end - at - head.size());
}

// A program as a package holds it: the switch a judge's build needs, then a
// #line that keeps the reports' lines and file name, then the source byte
// for byte.
std::string withSwitch(const std::string& define, const fs::path& source)
{
    return "#define " + define + " 1\n#line 1 \"" + source.filename().string() + "\"\n" + readFile(source);
}

void copyTests(const fs::path& testDir, const fs::path& dataDir)
{
    for (const Test& t : listTests(testDir)) {
        fs::create_directories(dataDir / t.group);
        for (const fs::path& file : {t.in, t.ans}) {
            fs::path to = dataDir / t.group / file.filename();
            std::error_code ec;
            fs::create_hard_link(file, to, ec);
            if (ec) fs::copy_file(file, to);
        }
    }
}

int makePackage(const std::string& task, const fs::path& sourceDir, const fs::path& testDir, const fs::path& out)
{
    fs::path folder = sourceDir / task;
    fs::path statementFile = folder / "statement.tex", yamlFile = folder / "problem.yaml";
    std::string statement = readFile(statementFile), yaml = readFile(yamlFile);
    int outputMiB;
    std::string validation;
    std::vector<std::string> faults = checkProblemYaml(yaml, outputMiB, validation);
    if (!faults.empty()) throw std::runtime_error(yamlFile.string() + ": " + faults[0]);
    if (yaml.find("\nname:") != std::string::npos || yaml.rfind("name:", 0) == 0)
        throw std::runtime_error(yamlFile.string() + ": the name comes from the statement's \\problemname");

    fs::remove_all(out);
    fs::create_directories(out / "problem_statement");
    // The name, then the file's lines without its comments (which speak of
    // the file in the repository).
    std::string lines = "name: " + problemName(statement, statementFile.string()) + "\n";
    std::istringstream yamlLines(yaml);
    for (std::string line; std::getline(yamlLines, line);)
        if (line.rfind("#", 0) != 0) lines += line + "\n";
    writeFile(out / "problem.yaml", lines);
    writeFile(out / "problem_statement" / "problem.en.tex", statement);
    copyTests(testDir, out / "data");
    fs::create_directories(out / "input_validators" / task);
    fs::copy_file(folder / "validate.cpp", out / "input_validators" / task / "validate.cpp");
    if (validation == "custom") {
        fs::path checker = folder / (task + "_check.cpp");
        fs::path dir = out / "output_validators" / (task + "_check");
        fs::create_directories(dir);
        writeFile(dir / checker.filename(), withSwitch("OUTPUT_VALIDATOR", checker));
    }
    fs::path submissions = out / "submissions";
    fs::create_directories(submissions / "accepted");
    // The solutions written for the judge read stdin under the switch; one
    // that does not name it would read <task>.in and fail every test.
    auto needSwitch = [](const fs::path& source) {
        if (readFile(source).find("TASK_STDIO") == std::string::npos)
            throw std::runtime_error(source.string() + ": no TASK_STDIO switch, so it cannot be packaged: "
                                     "under it a solution reads stdin and writes stdout");
    };
    for (fs::path source : {folder / (task + ".cpp"), folder / "plain.cpp"}) {
        std::error_code ec;
        if (source.filename() == "plain.cpp" && !fs::exists(source, ec)) continue;
        if (source.filename() == "plain.cpp") needSwitch(source);
        writeFile(submissions / "accepted" / source.filename(), withSwitch("TASK_STDIO", source));
    }
    for (const fs::path& source : sortedFiles(folder / "wrong", ".cpp")) {
        needSwitch(source);
        fs::path dir = submissions / verdictFolder(declaredVerdict(readFile(source), source.string()));
        fs::create_directories(dir);
        writeFile(dir / source.filename(), withSwitch("TASK_STDIO", source));
    }
    printf("%s: package written in %s\n", task.c_str(), out.string().c_str());
    return 0;
}

// ---- judge package-check ----

// The programs of a folder such as submissions/accepted: each .cpp file, or
// each folder of them (compiled together).
struct Program {
    std::string name;
    std::vector<fs::path> sources;
};

std::vector<Program> programsIn(const fs::path& dir)
{
    std::vector<Program> programs;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return programs;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir)) entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    for (const fs::path& p : entries) {
        if (fs::is_directory(p)) {
            Program program{p.filename().string(), sortedFiles(p, ".cpp")};
            if (program.sources.empty()) fail(p.string() + ": a program folder with no .cpp file");
            else programs.push_back(program);
        } else if (p.extension() == ".cpp") {
            programs.push_back({p.filename().string(), {p}});
        } else {
            fail(p.string() + ": neither a C++ program nor a folder of one");
        }
    }
    return programs;
}

fs::path compileProgram(const std::string& compiler, const Program& program, const fs::path& bin,
                        const std::string& prefix)
{
    fs::path exe = fs::absolute(bin / (prefix + "-" + fs::path(program.name).stem().string()));
    std::vector<std::string> argv{compiler, "-g", "-O2", "-std=gnu++23", "-static", "-o", exe.string()};
    for (const fs::path& source : program.sources) argv.push_back(fs::absolute(source).string());
    for (const char* tail : {"-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"}) argv.push_back(tail);
    runTool(argv, bin, "", "");
    return exe;
}

// The layout rules: names, sizes, every .in with its .ans, the groups.
void checkLayout(const fs::path& root, int outputMiB)
{
    const uintmax_t maxFile = 100u << 20, maxPackage = 200u << 20;
    uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        fs::path rel = fs::relative(entry.path(), root);
        if (!validFileName(entry.path().filename().string())) fail(rel.string() + ": a name the format does not allow");
        if (entry.is_symlink()) fail(rel.string() + ": a link");
        if (!entry.is_regular_file()) continue;
        uintmax_t size = entry.file_size();
        total += size;
        if (size > maxFile) fail(rel.string() + ": " + std::to_string(size) + " bytes, over 100 MB");
    }
    if (total > maxPackage) fail("the package holds " + std::to_string(total) + " bytes, over 200 MB");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / "data")) {
        std::string group = entry.path().filename().string();
        if (group != "sample" && group != "secret") fail("data/" + group + ": not a group of the format");
    }
    if (!fs::is_directory(root / "data" / "sample", ec)) printf("warning: no data/sample\n");
    bool secret = false;
    for (const char* group : {"sample", "secret"}) {
        if (!fs::is_directory(root / "data" / group, ec)) continue;
        for (const auto& entry : fs::directory_iterator(root / "data" / group)) {
            fs::path p = entry.path(), rel = fs::relative(p, root);
            std::string ext = p.extension().string();
            if (ext != ".in" && ext != ".ans") {
                fail(rel.string() + ": neither .in nor .ans");
                continue;
            }
            fs::path partner = fs::path(p).replace_extension(ext == ".in" ? ".ans" : ".in");
            if (!fs::exists(partner, ec)) fail(rel.string() + ": no " + partner.filename().string());
            if (std::string(group) == "secret" && ext == ".in") secret = true;
            if (ext == ".ans" && fs::file_size(p) > uintmax_t(outputMiB) << 20)
                fail(rel.string() + ": over limits.output");
            else if (ext == ".ans" && fs::file_size(p) > uintmax_t(outputMiB) << 19)
                printf("warning: %s: over half of limits.output\n", rel.string().c_str());
            std::string text = readFile(p);
            if (text.find('\r') != std::string::npos || (!text.empty() && text.back() != '\n'))
                printf("warning: %s: a carriage return or no final line feed\n", rel.string().c_str());
        }
    }
    if (!secret) fail("data/secret holds no test");
    // Identical inputs: the same size first, then the same bytes.
    std::map<uintmax_t, std::vector<fs::path>> bySize;
    for (const Test& t : listTests(root / "data")) bySize[fs::file_size(t.in)].push_back(t.in);
    for (const auto& [size, paths] : bySize)
        for (size_t i = 0; i < paths.size(); i++)
            for (size_t j = i + 1; j < paths.size(); j++)
                if (readFile(paths[i]) == readFile(paths[j]))
                    printf("warning: %s and %s are the same input\n", fs::relative(paths[i], root).c_str(),
                           fs::relative(paths[j], root).c_str());
}

void checkStatement(const fs::path& root)
{
    fs::path file = root / "problem_statement" / "problem.en.tex";
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        fail("no problem_statement/problem.en.tex");
        return;
    }
    std::string text = readFile(file);
    // The first line that is neither blank nor a comment.
    size_t first = 0;
    while (first < text.size() && (text[first] == '%' || text[first] == '\n' || text[first] == ' ')) {
        size_t end = text[first] == '%' ? text.find('\n', first) : first;
        first = end == std::string::npos ? text.size() : end + 1;
    }
    if (text.compare(first, 13, "\\problemname{") != 0) fail("problem.en.tex does not begin with \\problemname{");
    size_t input = text.find("\\section*{Input}"), output = text.find("\\section*{Output}");
    if (input == std::string::npos || output == std::string::npos || output < input)
        fail("problem.en.tex lacks \\section*{Input} followed by \\section*{Output}");
}

// Outputs that no answer can be: each must be a wrong answer.
std::vector<std::string> malformedOutputs()
{
    return {"", "-1\n", "NaN\n", std::string("\0\0\0\n", 4), "2147483648\n", "-9223372036854775809\n",
            "1e9\n", "0x10\n", "YES\n", "NO NO\n", "YES\n0 1 2\n", "\xff\xfe\n", "inf\n", "  \n\n", "abc\n",
            "18446744073709551616\n", "0.5\n", "+0\n", "--1\n", "1 2 3 4 5 6 7 8 9 10\n"};
}

int checkPackage(const fs::path& zip, const fs::path& workDir, const std::string& compiler, const std::string& cmake)
{
    std::string name = zip.stem().string();
    if (!validProblemName(name)) fail(name + ": a problem name must be [a-z0-9]+");
    fs::path root = fs::absolute(workDir / name), bin = fs::absolute(workDir / "bin"), run = fs::absolute(workDir / "run");
    fs::remove_all(workDir);
    fs::create_directories(root);
    fs::create_directories(bin);
    runTool({cmake, "-E", "tar", "xf", fs::absolute(zip).string()}, root, "", "", workDir / "unpack.err");
    printf("%s: %s, %ju bytes, unpacked:\n", name.c_str(), zip.filename().string().c_str(), fs::file_size(zip));
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
    std::sort(files.begin(), files.end());
    uintmax_t total = 0;
    for (const fs::path& f : files) {
        total += fs::file_size(root / f);
        printf("  %s %ju\n", f.string().c_str(), fs::file_size(root / f));
    }
    printf("%s: %zu files, %ju bytes\n", name.c_str(), files.size(), total);

    int outputMiB = 8;
    std::string validation;
    for (const std::string& f : checkProblemYaml(readFile(root / "problem.yaml"), outputMiB, validation)) fail(f);
    checkLayout(root, outputMiB);
    checkStatement(root);
    std::vector<Test> tests = listTests(root / "data");

    std::vector<Program> inputValidators = programsIn(root / "input_validators");
    if (inputValidators.empty()) fail("no input validator");
    for (const Program& v : inputValidators) {
        fs::path exe = compileProgram(compiler, v, bin, "input-validator");
        int changed = 0;
        for (const Test& t : tests) {
            std::string report;
            if (validateFile(exe.string(), t.in, run, report) != 42)
                fail("input_validators/" + v.name + " rejects " + t.group + "/" + t.name + ".in: " + report);
            if (fs::file_size(t.in) > smallInputBytes) continue;
            for (const ChangedInput& c : changedInputs(readFile(t.in))) {
                changed++;
                if (validate(exe.string(), c.text, run, report) != 43)
                    fail("input_validators/" + v.name + " accepts " + t.group + "/" + t.name + ".in with " + c.how);
            }
        }
        for (const ChangedInput& junk : junkInputs(2)) {
            std::string report;
            if (validate(exe.string(), junk.text, run, report) != 43)
                fail("input_validators/" + v.name + " accepts " + junk.how);
        }
        printf("%s: input_validators/%s: %zu inputs valid, %d changed ones and 4 of junk rejected\n", name.c_str(),
               v.name.c_str(), tests.size(), changed);
    }

    AnswerCheck check;
    std::vector<Program> outputValidators = programsIn(root / "output_validators");
    if (validation == "custom" && outputValidators.size() != 1)
        fail("validation: custom needs exactly one output validator, found " + std::to_string(outputValidators.size()));
    if (validation != "custom" && !outputValidators.empty()) fail("output validators without validation: custom");
    if (validation == "custom" && outputValidators.size() == 1) {
        check = {AnswerCheck::outputValidator, compileProgram(compiler, outputValidators[0], bin, "output-validator").string()};
        for (const Test& t : tests) {
            std::string detail;
            fs::create_directories(run);
            Verdict v = judgeAnswer(check, t, t.ans, run, detail);
            if (v != Verdict::accepted) fail("the output validator on " + t.group + "/" + t.name + ".ans against itself: " + detail);
        }
        int malformed = 0;
        for (size_t i = 0; i < tests.size() && i < 3; i++)
            for (const std::string& output : malformedOutputs()) {
                fs::create_directories(run);
                writeFile(run / "team-output", output);
                std::string detail;
                malformed++;
                if (judgeAnswer(check, tests[i], run / "team-output", run, detail) != Verdict::wrongAnswer)
                    fail("the output validator on a malformed output of " + tests[i].name + " (" +
                         std::to_string(output.size()) + " bytes): not a wrong answer " + detail);
            }
        printf("%s: output validator: every .ans accepted, %d malformed outputs wrong answers\n", name.c_str(), malformed);
    }

    std::vector<Submission> accepted, others;
    for (const char* folder : {"accepted", "wrong_answer", "time_limit_exceeded", "run_time_error"}) {
        Verdict expected = Verdict::accepted;
        for (Verdict v : {Verdict::wrongAnswer, Verdict::timeLimit, Verdict::runTimeError})
            if (std::string(folder) == verdictFolder(v)) expected = v;
        for (const Program& p : programsIn(root / "submissions" / folder)) {
            Submission s{p.name, compileProgram(compiler, p, bin, folder), expected};
            (expected == Verdict::accepted ? accepted : others).push_back(s);
        }
    }
    for (const auto& entry : fs::directory_iterator(root / "submissions")) {
        std::string folder = entry.path().filename().string();
        if (folder != "accepted" && folder != "wrong_answer" && folder != "time_limit_exceeded" && folder != "run_time_error")
            fail("submissions/" + folder + ": not a verdict folder of the format");
    }
    if (accepted.empty()) fail("no accepted submission");
    double slowest;
    int limit = acceptedAndLimit(name, accepted, Io::stdio, tests, check, run, slowest);
    judgeWrong(name, others, Io::stdio, tests, limit, 2 * limit, check, run);
    fs::remove_all(workDir);
    printf("%s: %s\n", name.c_str(), failures ? "the package check failed" : "the package passes");
    return failures ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto need = [&](size_t lo, size_t hi) {
        if (args.size() < lo || args.size() > hi) {
            fputs(usage, stderr);
            exit(2);
        }
    };
    try {
        if (args.empty()) need(1, 0);
        const std::string& what = args[0];
        if (what == "testdata") {
            need(6, 6);
            return makeTestdata(args[1], args[2], args[3], args[4], args[5]);
        }
        if (what == "validator") {
            need(4, 4);
            return checkValidatorTable(args[1], args[2], args[3]);
        }
        if (what == "inputs") {
            need(4, 4);
            return checkInputs(args[1], args[2], args[3]);
        }
        if (what == "solutions") {
            need(6, 10);
            std::string brute, checker;
            for (size_t i = 6; i < args.size(); i += 2) {
                if (i + 1 >= args.size()) need(1, 0);
                if (args[i] == "--brute") brute = args[i + 1];
                else if (args[i] == "--checker") checker = args[i + 1];
                else need(1, 0);
            }
            return checkSolutions(args[1], args[2], args[3], args[4], args[5], brute, checker);
        }
        if (what == "package") {
            need(5, 5);
            return makePackage(args[1], args[2], args[3], args[4]);
        }
        if (what == "package-check") {
            need(5, 5);
            return checkPackage(args[1], args[2], args[3], args[4]);
        }
        need(1, 0);
    } catch (const std::exception& e) {
        fprintf(stderr, "judge: %s\n", e.what());
        return 1;
    }
}
