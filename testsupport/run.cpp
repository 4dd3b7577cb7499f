#include "testsupport/run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path makeScratchDir()
{
    std::string pattern = (fs::temp_directory_path() / "solver-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed: " + std::string(strerror(errno)));
    return pattern;
}

// Runs exe in dir with stderr to errPath; fills the exit fields of result.
void runIn(const std::string& exe, const std::vector<std::string>& args, const fs::path& dir,
           const fs::path& errPath, double timeLimit, RunResult& result)
{
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed: " + std::string(strerror(errno)));
    if (pid == 0) {
        // A sanitizer report must not look like the solver's own exit status 1.
        setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=1", 1);
        setenv("UBSAN_OPTIONS", "halt_on_error=1:exitcode=87:print_stacktrace=1", 1);
        int devNull = open("/dev/null", O_RDWR);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (devNull < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(127);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(err, 2);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    auto sleep = std::chrono::microseconds(50);
    for (;;) {
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed > timeLimit && !result.timedOut) {
            result.timedOut = true;
            kill(pid, SIGKILL);
        }
        std::this_thread::sleep_for(sleep);
        if (sleep < std::chrono::milliseconds(2)) sleep *= 2;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.maxRssKiB = usage.ru_maxrss;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
}

RunResult runWith(const std::string& exe, const std::vector<std::string>& args, const std::string& task,
                  const std::function<void(const fs::path&)>& placeInput, const RunOptions& options)
{
    fs::path scratch = makeScratchDir();
    fs::path dir = scratch / "run";
    fs::create_directory(dir);
    RunResult result;
    try {
        placeInput(dir / (task + ".in"));
        if (options.setup) options.setup(dir.string());
        fs::path errPath = scratch / "stderr";
        runIn(exe, args, dir, errPath, options.timeLimitSeconds, result);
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
        options);
}

RunResult runSolverOnFile(const std::string& exe, const std::string& task, const std::string& inputPath,
                          const std::vector<std::string>& args)
{
    return runWith(
        exe, args, task,
        [&](const fs::path& in) {
            std::error_code ec;
            fs::create_hard_link(inputPath, in, ec);
            if (ec) fs::copy_file(inputPath, in);
        },
        RunOptions{600, {}});
}

int countLines(const std::string& text)
{
    int lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') lines++;
    return lines;
}
