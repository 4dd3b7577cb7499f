#include "judge/sandbox.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char* what)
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
    if (inFd < 0 || dup2(inFd, 0) < 0) fail("judge: cannot open the input\n");
    int outFd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || dup2(outFd, 1) < 0) fail("judge: cannot open the output\n");
    if (chdir(dir) != 0) fail("judge: cannot enter the working folder\n");
    rlimit cpu{};
    cpu.rlim_cur = cpu.rlim_max = rlim_t(std::ceil(limits.cpuSeconds)) + 1;
    rlimit stack{RLIM_INFINITY, RLIM_INFINITY};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0) fail("judge: cannot set the CPU limit\n");
    setrlimit(RLIMIT_STACK, &stack); // where the hard limit allows it
    if (limits.memoryBytes > 0) {
        rlimit memory{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
        if (setrlimit(RLIMIT_AS, &memory) != 0) fail("judge: cannot set the memory limit\n");
    }
    if (limits.fileBytes > 0) {
        rlimit file{rlim_t(limits.fileBytes), rlim_t(limits.fileBytes)};
        if (setrlimit(RLIMIT_FSIZE, &file) != 0) fail("judge: cannot set the file size limit\n");
    }
    execv(argv[0], argv);
    fail("judge: cannot start the program\n");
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
