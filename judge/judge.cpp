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
//       way of changedInputs, is not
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
//
// One file, as the judged programs are; its parts in order: the pieces that
// need no process (plan, tables, verdicts, package rules), the runner of a
// limited process, then the commands.
#include "../testsupport/rng.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <set>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// ---- Judging: the pieces that need no process ----
// The pieces of the judge that need no process: the test plan, the
// validator's table of cases, the changed inputs a validator must reject,
// verdicts and time limits, the answer comparison, and the package rules on
// names and problem.yaml. Every function that reads a file's text reports a
// fault as std::runtime_error with "FILE:LINE: what".

// ---- the test plan, <task>/tests.txt ----
// A line is blank, "# comment", or "GROUP NAME GENERATOR ARG...": GROUP
// sample or secret, NAME [a-z0-9][a-z0-9-]* and unique, GENERATOR the task's
// <task>_gen, at least one ARG (the seed), every ARG a plain word of
// letters, digits and . _ - (no quotes, no shell characters).
struct PlannedTest {
    std::string group, name;
    std::vector<std::string> args;  // the generator's arguments
    int line = 0;
};
std::vector<PlannedTest> parsePlan(const std::string& text, const std::string& task, const std::string& file);

// ---- the validator's table, <task>/validator_cases.txt ----
// Blocks separated by a line "---"; a block's first line is "expect: valid"
// or "expect: TEXT" (TEXT a part of the validator's report), the rest its
// input, each line ended by a line feed; a last line "<no final line feed>"
// drops the final line feed (alone in its block, the input is empty), and
// <CR>, <TAB>, <NUL> stand for those bytes.
struct ValidatorCase {
    bool valid = false;
    std::string expected;  // the part of the report, when not valid
    std::string input;
    int line = 0;          // the line of its "expect:"
};
std::vector<ValidatorCase> parseValidatorCases(const std::string& text, const std::string& file);

// ---- inputs a validator must reject ----
struct ChangedInput {
    std::string how;   // "a blank doubled", ...
    std::string text;
};
// A valid input changed once in each of these ways, those that apply: the
// first blank doubled, a blank before the first line feed, the first line
// feed doubled, a leading zero on the first integer token, 200 junk
// characters appended. Each leaves an input that breaks the exact layout.
std::vector<ChangedInput> changedInputs(const std::string& input);
// Junk: an empty file, 1 KiB of random bytes, the printable ASCII bytes,
// random printable text (seeded, so the same every run).
std::vector<ChangedInput> junkInputs(uint64_t seed);

// ---- verdicts ----
enum class Verdict { accepted, wrongAnswer, timeLimit, runTimeError, judgeError };
const char* verdictName(Verdict v);          // "accepted", "wrong answer", ...
const char* verdictFolder(Verdict v);        // "accepted", "wrong_answer", ...
// The worse of two: judge error > run-time error > time limit > wrong answer > accepted.
Verdict worse(Verdict a, Verdict b);
// The verdict a wrong solution declares on its first line,
// "// VERDICT: the mistake"; throws when the line is not of that form.
Verdict declaredVerdict(const std::string& source, const std::string& file);
// The time limit in whole seconds for the slowest accepted CPU time:
// max(1, ceil(5 * slowest)).
int timeLimitFor(double slowestSeconds);

// ---- answers ----
// Token by token, blanks and line ends in any amount, letter case ignored.
bool sameTokens(const std::string& a, const std::string& b);

// ---- package rules ----
// A file or folder name a package may hold: [a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}.
bool validFileName(const std::string& name);
// A problem folder's name: [a-z0-9]+.
bool validProblemName(const std::string& name);
// problem.yaml as this project writes it: "key: value" lines and one
// "limits:" with indented "key: value" lines. Returns the faults found (a
// key the format does not define, a license that is none of its values or
// lacks an owner, a limit that is not a positive number); fills outputMiB
// with limits.output (8 by default) and validation with the validation key
// ("default" when absent).
std::vector<std::string> checkProblemYaml(const std::string& text, int& outputMiB, std::string& validation);

namespace {

[[noreturn]] void fault(const std::string& file, int line, const std::string& what)
{
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

std::string trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Whether every byte of s is in chars (and s is not empty).
bool allOf(const std::string& s, const char* chars)
{
    return !s.empty() && s.find_first_not_of(chars) == std::string::npos;
}

const char* const lowerDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
const char* const nameChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-";

} // namespace

std::vector<PlannedTest> parsePlan(const std::string& text, const std::string& task, const std::string& file)
{
    std::vector<PlannedTest> plan;
    std::set<std::string> names;
    std::vector<std::string> lines = splitLines(text);
    if (!text.empty() && text.back() != '\n') fault(file, int(lines.size()), "the last line has no line feed");
    for (size_t i = 0; i < lines.size(); i++) {
        int at = int(i) + 1;
        const std::string& line = lines[i];
        if (line.find_first_not_of(" \t\r\n") == std::string::npos || trim(line)[0] == '#') continue;
        if (line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._- ") !=
            std::string::npos)
            fault(file, at, "a character other than letters, digits, . _ - and blanks: \"" + line + "\"");
        std::vector<std::string> w = words(line);
        if (w.size() < 4)
            fault(file, at, "expected \"GROUP NAME " + task + "_gen SEED ARG...\", found \"" + line + "\"");
        if (w[0] != "sample" && w[0] != "secret") fault(file, at, "the group \"" + w[0] + "\" is neither sample nor secret");
        if (!allOf(w[1].substr(0, 1), lowerDigits) || !allOf(w[1], "abcdefghijklmnopqrstuvwxyz0123456789-")) fault(file, at, "the test name \"" + w[1] + "\" is not [a-z0-9][a-z0-9-]*");
        if (!names.insert(w[1]).second) fault(file, at, "a second test named \"" + w[1] + "\"");
        if (w[2] != task + "_gen") fault(file, at, "the generator is \"" + w[2] + "\", not " + task + "_gen");
        PlannedTest test{w[0], w[1], {w.begin() + 3, w.end()}, at};
        for (const std::string& a : test.args)
            if (!allOf(a, nameChars)) fault(file, at, "the argument \"" + a + "\" is not a plain word");
        plan.push_back(test);
    }
    if (plan.empty()) fault(file, int(lines.size()), "no test");
    return plan;
}

std::vector<ValidatorCase> parseValidatorCases(const std::string& text, const std::string& file)
{
    std::vector<ValidatorCase> cases;
    std::vector<std::string> lines = splitLines(text);
    size_t i = 0;
    while (i < lines.size()) {
        int at = int(i) + 1;
        const std::string& head = lines[i];
        if (head.rfind("expect: ", 0) != 0) fault(file, at, "a block begins \"expect: valid\" or \"expect: REPORT\", not \"" + head + "\"");
        ValidatorCase c;
        c.line = at;
        c.expected = head.substr(8);
        c.valid = c.expected == "valid";
        if (c.expected.empty()) fault(file, at, "an empty expected report");
        bool finalLineFeed = true;
        for (i++; i < lines.size() && lines[i] != "---"; i++) {
            if (!finalLineFeed) fault(file, int(i) + 1, "a line after \"<no final line feed>\"");
            if (lines[i] == "<no final line feed>") {
                finalLineFeed = false;
                if (!c.input.empty()) c.input.pop_back(); // alone, it leaves the empty input
                continue;
            }
            std::string line = lines[i];
            for (auto [escape, byte] : {std::pair<std::string, char>{"<CR>", '\r'}, {"<TAB>", '\t'}, {"<NUL>", '\0'}})
                for (size_t p; (p = line.find(escape)) != std::string::npos;) line.replace(p, escape.size(), 1, byte);
            c.input += line + "\n";
        }
        if (i < lines.size()) i++; // the "---"
        cases.push_back(c);
    }
    if (cases.empty()) fault(file, 1, "no case");
    return cases;
}

std::vector<ChangedInput> changedInputs(const std::string& input)
{
    std::vector<ChangedInput> out;
    size_t blank = input.find(' '), lineFeed = input.find('\n');
    if (blank != std::string::npos) out.push_back({"a blank doubled", std::string(input).insert(blank, " ")});
    if (lineFeed != std::string::npos) {
        out.push_back({"a trailing blank", std::string(input).insert(lineFeed, " ")});
        out.push_back({"a line feed doubled", std::string(input).insert(lineFeed, "\n")});
    }
    for (size_t p = 0; p < input.size(); p++) {
        bool tokenStart = p == 0 || input[p - 1] == ' ' || input[p - 1] == '\n';
        size_t digit = input[p] == '-' ? p + 1 : p;
        if (tokenStart && digit < input.size() && isdigit((unsigned char)input[digit])) {
            out.push_back({"a leading zero", std::string(input).insert(digit, "0")});
            break;
        }
    }
    std::string junk;
    Rng rng(200);
    for (int i = 0; i < 200; i++) junk += char(rng.between('!', '~'));
    out.push_back({"200 junk characters appended", input + junk});
    return out;
}

std::vector<ChangedInput> junkInputs(uint64_t seed)
{
    Rng rng(seed);
    std::string bytes, printable, text;
    for (int i = 0; i < 1024; i++) bytes += char(rng.between(0, 255));
    for (int c = 32; c < 127; c++) printable += char(c);
    for (int i = 0; i < 1024; i++) text += i % 60 == 59 ? '\n' : char(rng.between(' ', '~'));
    return {{"an empty file", ""}, {"1 KiB of random bytes", bytes}, {"the printable bytes", printable},
            {"random text", text}};
}

const char* verdictName(Verdict v)
{
    switch (v) {
    case Verdict::accepted: return "accepted";
    case Verdict::wrongAnswer: return "wrong answer";
    case Verdict::timeLimit: return "time limit exceeded";
    case Verdict::runTimeError: return "run-time error";
    default: return "judge error";
    }
}

const char* verdictFolder(Verdict v)
{
    switch (v) {
    case Verdict::accepted: return "accepted";
    case Verdict::wrongAnswer: return "wrong_answer";
    case Verdict::timeLimit: return "time_limit_exceeded";
    case Verdict::runTimeError: return "run_time_error";
    default: return "judge_error";
    }
}

Verdict worse(Verdict a, Verdict b)
{
    static const Verdict order[] = {Verdict::accepted, Verdict::wrongAnswer, Verdict::timeLimit,
                                    Verdict::runTimeError, Verdict::judgeError};
    auto rank = [](Verdict v) { return std::find(std::begin(order), std::end(order), v) - std::begin(order); };
    return rank(a) >= rank(b) ? a : b;
}

Verdict declaredVerdict(const std::string& source, const std::string& file)
{
    std::string first = source.substr(0, source.find('\n'));
    for (Verdict v : {Verdict::wrongAnswer, Verdict::timeLimit, Verdict::runTimeError}) {
        std::string prefix = std::string("// ") + verdictName(v) + ": ";
        if (first.rfind(prefix, 0) == 0 && first.size() > prefix.size()) return v;
    }
    fault(file, 1, "the first line is not \"// VERDICT: the mistake\" with VERDICT wrong answer, time limit "
                   "exceeded or run-time error: \"" + first + "\"");
}

int timeLimitFor(double slowestSeconds) { return std::max(1, int(std::ceil(slowestSeconds * 5 - 1e-9))); }

bool sameTokens(const std::string& a, const std::string& b)
{
    std::vector<std::string> x = words(a), y = words(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); i++) {
        if (x[i].size() != y[i].size()) return false;
        for (size_t j = 0; j < x[i].size(); j++)
            if (tolower((unsigned char)x[i][j]) != tolower((unsigned char)y[i][j])) return false;
    }
    return true;
}

bool validFileName(const std::string& name)
{
    return name.size() <= 255 && allOf(name, nameChars) && name[0] != '.' && name[0] != '-';
}

bool validProblemName(const std::string& name) { return allOf(name, lowerDigits); }

std::vector<std::string> checkProblemYaml(const std::string& text, int& outputMiB, std::string& validation)
{
    static const std::set<std::string> keys = {"name", "uuid", "author", "source", "source_url", "rights_owner",
                                               "license", "type", "validation", "validator_flags", "keywords",
                                               "limits"};
    static const std::set<std::string> limitKeys = {"time_multiplier", "time_safety_margin", "memory", "output",
                                                    "code", "validation_time", "validation_memory"};
    static const std::set<std::string> licenses = {"unknown", "public domain", "cc0", "cc by", "cc by-sa",
                                                   "educational", "permission"};
    std::vector<std::string> faults;
    std::set<std::string> seen;
    std::string license = "unknown";
    bool owner = false, inLimits = false;
    outputMiB = 8;
    validation = "default";
    std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        std::string where = "problem.yaml:" + std::to_string(i + 1) + ": ";
        const std::string& line = lines[i];
        if (trim(line).empty() || trim(line)[0] == '#') continue;
        bool indented = line[0] == ' ';
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            faults.push_back(where + "not \"key: value\"");
            continue;
        }
        std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        if (indented && inLimits) {
            if (!limitKeys.count(key)) faults.push_back(where + "limits." + key + " is not a key of the format");
            else if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos || std::stod(value) <= 0)
                faults.push_back(where + "limits." + key + " is not a positive number");
            else if (key == "output") outputMiB = std::stoi(value);
            continue;
        }
        if (indented) {
            faults.push_back(where + "an indented line outside limits");
            continue;
        }
        inLimits = key == "limits";
        if (!keys.count(key)) faults.push_back(where + key + " is not a key of the format");
        if (!seen.insert(key).second) faults.push_back(where + "a second " + key);
        if (key == "license") license = value;
        if ((key == "author" || key == "source" || key == "rights_owner") && !value.empty()) owner = true;
        if (key == "author" && value.find_first_of(",&") != std::string::npos)
            faults.push_back(where + "an author name with , or &");
        if (key == "validation") validation = value;
        if (key == "type" && value != "pass-fail") faults.push_back(where + "type is not pass-fail");
    }
    if (!licenses.count(license)) faults.push_back("problem.yaml: the license \"" + license + "\" is none of the format's");
    if (license == "unknown") faults.push_back("problem.yaml: no license");
    if (license != "unknown" && license != "public domain" && !owner)
        faults.push_back("problem.yaml: the license " + license + " needs an author, a source or a rights owner");
    if (license == "public domain" && seen.count("rights_owner"))
        faults.push_back("problem.yaml: public domain takes no rights owner");
    if (!seen.count("uuid")) faults.push_back("problem.yaml: no uuid");
    if (validation != "default" && validation != "custom")
        faults.push_back("problem.yaml: validation is \"" + validation + "\", neither default nor custom");
    return faults;
}

// ---- The runner ----
// Runs one program as a judge runs a submission: in a given working folder,
// its standard input, output and error on given files, with a CPU-time limit
// (RLIMIT_CPU, the limit + 1 s) and an address-space limit (RLIMIT_AS), and an
// unlimited stack; optionally a limit on the size of the files it writes. The
// CPU time (user + system) comes from wait4.

struct Limits {
    double cpuSeconds = 600;       // the run is stopped past ceil(this) + 1 s of CPU
    long long memoryBytes = 0;     // RLIMIT_AS; 0: none
    double wallSeconds = 0;        // the wall-clock guard; 0: 4 * (ceil(cpuSeconds) + 1) + 10
    long long fileBytes = 0;       // RLIMIT_FSIZE, the largest file it may write; 0: none
};

struct Outcome {
    int exitCode = -1;             // exit status, or -1 when the program did not exit
    int signal = 0;                // the signal that ended it, 0 if none
    double cpuSeconds = 0;         // user + system time
    bool stoppedByWallClock = false; // ran far longer than its CPU limit in wall time (it slept or blocked)

    bool exitedCleanly() const { return signal == 0 && exitCode == 0 && !stoppedByWallClock; }
    // How the run ended, in a few words ("exit status 1", "signal 11 (Segmentation fault)").
    std::string describe() const;
};

// Runs argv[0] (a path) with argv in folder dir; stdinPath, stdoutPath and
// stderrPath are opened for it (an empty stdinPath or stdoutPath means
// /dev/null). A run that goes on in wall time past Limits::wallSeconds is
// killed and marked stoppedByWallClock, so that a program that sleeps cannot
// hang the judge. Throws std::runtime_error when the program
// cannot be started.
Outcome runLimited(const std::vector<std::string>& argv, const std::string& dir, const std::string& stdinPath,
                   const std::string& stdoutPath, const std::string& stderrPath, const Limits& limits);

namespace {

[[noreturn]] void childFail(const char* what)
{
    [[maybe_unused]] ssize_t written = write(2, what, strlen(what));
    _exit(126);
}

// In the child, between fork and exec: only async-signal-safe calls. A
// failure is reported by status 126 with a word on stderr.
[[noreturn]] void startChild(char* const* argv, const char* dir, const char* in, const char* out, const char* err,
                             const Limits& limits)
{
    int errFd = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errFd < 0 || dup2(errFd, 2) < 0) _exit(126);
    int inFd = open(in, O_RDONLY);
    if (inFd < 0 || dup2(inFd, 0) < 0) childFail("judge: cannot open the input\n");
    int outFd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || dup2(outFd, 1) < 0) childFail("judge: cannot open the output\n");
    if (chdir(dir) != 0) childFail("judge: cannot enter the working folder\n");
    rlimit cpu{};
    cpu.rlim_cur = cpu.rlim_max = rlim_t(std::ceil(limits.cpuSeconds)) + 1;
    rlimit stack{RLIM_INFINITY, RLIM_INFINITY};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0) childFail("judge: cannot set the CPU limit\n");
    setrlimit(RLIMIT_STACK, &stack); // where the hard limit allows it
    if (limits.memoryBytes > 0) {
        rlimit memory{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
        if (setrlimit(RLIMIT_AS, &memory) != 0) childFail("judge: cannot set the memory limit\n");
    }
    if (limits.fileBytes > 0) {
        rlimit file{rlim_t(limits.fileBytes), rlim_t(limits.fileBytes)};
        if (setrlimit(RLIMIT_FSIZE, &file) != 0) childFail("judge: cannot set the file size limit\n");
    }
    execv(argv[0], argv);
    childFail("judge: cannot start the program\n");
}

} // namespace

std::string Outcome::describe() const
{
    if (stoppedByWallClock) return "stopped after running far past its CPU limit in wall time";
    if (signal) return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    return "exit status " + std::to_string(exitCode);
}

Outcome runLimited(const std::vector<std::string>& args, const std::string& dir, const std::string& stdinPath,
                   const std::string& stdoutPath, const std::string& stderrPath, const Limits& limits)
{
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const char* in = stdinPath.empty() ? "/dev/null" : stdinPath.c_str();
    const char* out = stdoutPath.empty() ? "/dev/null" : stdoutPath.c_str();
    double wallLimit = limits.wallSeconds > 0 ? limits.wallSeconds : 4 * (std::ceil(limits.cpuSeconds) + 1) + 10;

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot fork: ") + strerror(errno));
    if (pid == 0) startChild(argv.data(), dir.c_str(), in, out, stderrPath.c_str(), limits);

    Outcome outcome;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds((long long)(wallLimit * 1000));
    int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
    for (;;) {
        int status = 0;
        rusage usage{};
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            outcome.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
            break;
        }
        if (done < 0 && errno != EINTR) {
            if (pidfd >= 0) close(pidfd);
            throw std::runtime_error(std::string("cannot wait for the program: ") + strerror(errno));
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 && !outcome.stoppedByWallClock) {
            outcome.stoppedByWallClock = true;
            kill(pid, SIGKILL);
            continue;
        }
        if (pidfd >= 0) {
            pollfd p{pidfd, POLLIN, 0};
            poll(&p, 1, int(std::min<long long>(left.count() + 1, 1000)));
        } else {
            usleep(2000);
        }
    }
    if (pidfd >= 0) close(pidfd);
    return outcome;
}

// ---- The commands ----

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
        need(1, 0); // an unknown command: the usage, status 2
    } catch (const std::exception& e) {
        fprintf(stderr, "judge: %s\n", e.what());
        return 1;
    }
    return 2;
}
