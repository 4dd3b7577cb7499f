#include "testsupport/run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh scratch directory. A run whose input comes from memory runs in
// memory too, in /dev/shm where there is one (and TMPDIR is not set): its
// files are then made and removed without the disk file system's journal,
// which cost about 0.5 ms of CPU a run, and on a busy machine several ms of
// waiting. An input file is hard-linked where it lies, on the disk.
fs::path makeScratchDir(bool inMemory)
{
    fs::path base = fs::temp_directory_path();
    std::error_code ec;
    if (inMemory && !getenv("TMPDIR") && fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK | X_OK) == 0)
        base = "/dev/shm";
    std::string pattern = (base / "solver-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed: " + std::string(strerror(errno)));
    return pattern;
}

// The environment of every run: the caller's, with the sanitizer options set so
// that a sanitizer report never looks like the solver's own exit status 1. A
// run may preload a library of the tests (RunOptions::env), which would put
// the sanitizer's runtime second in the list of libraries: it is told not to
// refuse that. leakCheck: whether the leak check runs at exit.
std::vector<std::string> childEnvironment(bool leakCheck)
{
    const std::string asan = std::string("ASAN_OPTIONS=exitcode=86:detect_leaks=") + (leakCheck ? "1" : "0") +
                             ":verify_asan_link_order=0";
    static const std::string ubsan = "UBSAN_OPTIONS=halt_on_error=1:exitcode=87:print_stacktrace=1";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        if (!entry.starts_with("ASAN_OPTIONS=") && !entry.starts_with("UBSAN_OPTIONS=")) env.emplace_back(entry);
    }
    env.push_back(asan);
    env.push_back(ubsan);
    return env;
}

// Linux starts a spawned program's peak memory at the peak of the process that
// started it (its memory is the child's until exec). Resetting this process's
// peak to its present size first leaves only what it holds now.
void resetOwnPeakMemory()
{
    int fd = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] ssize_t written = write(fd, "5", 1);
    close(fd);
}

struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

// Waits for pid, killing it once timeLimit seconds have passed since start;
// returns its wait status and resource use.
int waitFor(pid_t pid, std::chrono::steady_clock::time_point start, double timeLimit, RunResult& result,
            struct rusage& usage)
{
    int status = 0;
    auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(timeLimit));
    int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        // The descriptor becomes readable when the child ends, so the wait
        // neither polls nor oversleeps.
        for (;;) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{pidfd, POLLIN, 0};
            int ready = result.timedOut ? 1 : poll(&p, 1, int(std::max<long long>(0, left.count())));
            if (ready > 0) break;
            if (ready == 0) {
                result.timedOut = true;
                kill(pid, SIGKILL);
            } else if (errno != EINTR) {
                break;
            }
        }
        close(pidfd);
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
        return status;
    }
    auto sleep = std::chrono::microseconds(50);
    for (;;) {
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline && !result.timedOut) {
            result.timedOut = true;
            kill(pid, SIGKILL);
        }
        std::this_thread::sleep_for(sleep);
        if (sleep < std::chrono::milliseconds(2)) sleep *= 2;
    }
    return status;
}

// Runs exe in dir with stderr to errPath and standard input and output on
// /dev/null or the files of options; fills the exit fields of result. The child is started with
// posix_spawn, which does not copy this process (a test process under the
// sanitizers holds large mappings that a fork would have to copy).
void runIn(const std::string& exe, const std::vector<std::string>& args, const fs::path& dir,
           const fs::path& errPath, const RunOptions& options, RunResult& result)
{
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = childEnvironment(options.leakCheck);
    for (const std::string& extra : options.env) {
        std::string name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(env, [&](const std::string& entry) { return entry.starts_with(name); });
        env.push_back(extra);
    }
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    // The child changes to dir first, so that the paths of options are
    // taken there (errPath is absolute).
    FileActions files;
    const std::string in = options.stdinFrom.empty() ? "/dev/null" : options.stdinFrom;
    const std::string out = options.stdoutTo.empty() ? "/dev/null" : options.stdoutTo;
    posix_spawn_file_actions_addchdir_np(&files.actions, dir.c_str());
    posix_spawn_file_actions_addopen(&files.actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files.actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files.actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    resetOwnPeakMemory();
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    // The child changes to dir before it starts exe: a relative path is
    // resolved here.
    std::string program = fs::absolute(exe).string();
    int failed = posix_spawn(&pid, program.c_str(), &files.actions, nullptr, argv.data(), envp.data());
    if (failed) throw std::runtime_error("cannot start " + exe + ": " + strerror(failed));
    struct rusage usage {};
    int status = waitFor(pid, start, options.timeLimitSeconds, result, usage);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.maxRssKiB = usage.ru_maxrss;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
}

RunResult runWith(const std::string& exe, const std::vector<std::string>& args, const std::string& task,
                  const std::function<void(const fs::path&)>& placeInput, bool inMemory, const RunOptions& options)
{
    fs::path scratch = makeScratchDir(inMemory);
    fs::path dir = scratch / "run";
    fs::create_directory(dir);
    RunResult result;
    try {
        placeInput(dir / (task + ".in"));
        if (options.setup) options.setup(dir.string());
        fs::path errPath = fs::absolute(scratch / "stderr");
        runIn(exe, args, dir, errPath, options, result);
        result.err = readFile(errPath);
        fs::path out = dir / (task + ".out");
        std::error_code ec;
        result.outExists = fs::is_regular_file(out, ec);
        if (result.outExists) result.out = readFile(out);
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    fs::remove_all(scratch);
    return result;
}

} // namespace

std::string RunResult::describe() const
{
    std::ostringstream text;
    if (timedOut) text << "timed out";
    else if (signal) text << "killed by signal " << signal << " (" << strsignal(signal) << ")";
    else text << "exit status " << exitCode;
    text << ", " << (outExists ? "output " + std::to_string(out.size()) + " bytes" : "no output file");
    text << ", stderr: " << (err.empty() ? "(empty)" : err.substr(0, 4000));
    return text.str();
}

RunResult runSolver(const std::string& exe, const std::string& task,
                    const std::optional<std::string>& input, const RunOptions& options)
{
    return runWith(
        exe, {}, task,
        [&](const fs::path& in) {
            if (!input) return;
            std::ofstream file(in, std::ios::binary);
            file << *input;
        },
        true, options);
}

RunResult runSolverOnFile(const std::string& exe, const std::string& task, const std::string& inputPath,
                          const std::vector<std::string>& args, const RunOptions& options)
{
    return runWith(
        exe, args, task,
        [&](const fs::path& in) {
            std::error_code ec;
            fs::create_hard_link(inputPath, in, ec);
            if (ec) fs::copy_file(inputPath, in);
        },
        false, options);
}

ProgramRun runProgram(const std::string& exe, const std::vector<std::string>& args, const std::string& input)
{
    RunOptions options;
    options.stdinFrom = "program.in";
    options.stdoutTo = "program.out";
    RunResult r = runWith(
        exe, args, "program",
        [&](const fs::path& in) {
            std::ofstream file(in, std::ios::binary);
            file << input;
        },
        true, options);
    ProgramRun run;
    if (!r.timedOut && r.signal == 0) run.status = r.exitCode;
    run.out = r.out;
    run.err = r.err;
    return run;
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

int countLines(const std::string& text)
{
    int lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') lines++;
    return lines;
}
