// Runs a solver with <task>.in a named pipe instead of a file: an input that
// can be read only once, front to back, and whose size is unknown.
#pragma once
#include "testsupport/run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The solver reads input from <task>.in, a named pipe that a thread of this
// process writes and then closes. A solver that stops reading early (an
// error) makes the writer's write fail, which ends the writer.
inline RunResult runSolverThroughPipe(const std::string& exe, const std::string& task, const std::string& input,
                                      double timeLimitSeconds = 20)
{
    std::thread writer;
    RunOptions options;
    options.timeLimitSeconds = timeLimitSeconds;
    options.setup = [&](const std::string& dir) {
        std::string path = dir + "/" + task + ".in";
        if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + path + " failed");
        writer = std::thread([path, input, timeLimitSeconds] {
            // A write to a pipe that nobody reads any more fails with EPIPE
            // here instead of raising SIGPIPE in the whole test process.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeLimitSeconds);
            int fd;
            while ((fd = open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // until the solver opens it
            if (fd < 0) return;
            fcntl(fd, F_SETFL, 0);
            for (size_t done = 0; done < input.size();) {
                ssize_t wrote = write(fd, input.data() + done, input.size() - done);
                if (wrote <= 0) break;
                done += size_t(wrote);
            }
            close(fd);
        });
    };
    RunResult result;
    try {
        result = runSolver(exe, task, std::nullopt, options);
    } catch (...) {
        if (writer.joinable()) writer.join();
        throw;
    }
    if (writer.joinable()) writer.join();
    return result;
}

// Each input gives the same exit status, answer and stderr through a named
// pipe as from a file, and in good time: a report must not wait on the pipe.
inline void expectSameThroughPipe(const std::string& exe, const std::string& task,
                                  const std::vector<std::string>& inputs)
{
    for (const std::string& input : inputs) {
        RunResult file = runSolver(exe, task, input);
        RunResult pipe = runSolverThroughPipe(exe, task, input);
        EXPECT_FALSE(pipe.timedOut) << input << ": the run through a pipe did not end";
        EXPECT_EQ(pipe.exitCode, file.exitCode) << input << "\nfile: " << file.describe() << "\npipe: " << pipe.describe();
        EXPECT_EQ(pipe.out, file.out) << input;
        EXPECT_EQ(pipe.err, file.err) << input;
    }
}
