// Every solver given a regular file whose reported size (fstat) is far below
// its contents answers as it does from the plain file. The size is only a
// first guess at how much room the items need: a file that shrinks while it
// is read, or one of /proc (size 0), must not make a solver write past what it
// has allocated. The sizes are faked by a preloaded library (fstat_shim.cpp);
// where it cannot be loaded, the tests are skipped, saying so.
#include "testsupport/programs.h"
#include "testsupport/rng.h"
#include "testsupport/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Values well past what a first reservation from a wrong size would hold
// (700,000 ints are more than the 2 MiB block that a reservation of 0 rounds
// up to on Linux).
std::string pelmoraInput()
{
    const int n = 700000;
    std::string text = std::to_string(n) + " 5\n";
    for (int i = 0; i < n; i++) {
        text += std::to_string(i * 7919LL % 1000 - 500);
        text += i % 10 == 9 ? '\n' : ' ';
    }
    return text;
}

std::string pencilsInput()
{
    const int n = 300000;
    Rng rng(3);
    std::string text = std::to_string(n) + " 1000\n";
    for (int i = 0; i < n; i++) {
        int m = int(rng.between(0, 2));
        text += std::to_string(m);
        for (int j = 0; j < m; j++) {
            text += ' ';
            text += std::to_string(rng.between(-1000000, 1000000));
        }
        text += '\n';
    }
    return text;
}

// The window counts of a random seating, so that the answer is "YES".
std::string seatingInput()
{
    const int n = 300000, k = 3;
    Rng rng(4);
    std::vector<int> seats(n);
    for (int& s : seats) s = int(rng.between(0, 1));
    std::string text = std::to_string(n) + " " + std::to_string(k) + "\n";
    for (int i = 0; i < n; i++) {
        int count = 0;
        for (int d = -k; d <= k; d++) count += seats[size_t(((i + d) % n + n) % n)];
        text += std::to_string(count);
        text += i % 20 == 19 ? '\n' : ' ';
    }
    return text;
}

std::string laughInput()
{
    std::string word(300000, 'a');
    for (size_t i = 0; i < word.size(); i++) word[i] = i % 3 ? 'h' : 'a';
    return std::to_string(word.size()) + "\n" + word + "\n";
}

std::string pathInput() { return "3 7 -2 5\n"; }

// The input of each task, and whether its solver keeps its items (and so
// asks the input's size). A task is one row.
struct Input {
    bool asksSize;
    std::string (*make)();
};
const std::map<std::string, Input> inputs = {
    {"pelmora", {true, pelmoraInput}},
    {"pencils", {true, pencilsInput}},
    {"seating", {true, seatingInput}},
    {"laugh", {false, laughInput}},
    {"path", {false, pathInput}},
};

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReportedSize : public testing::TestWithParam<TaskInfo> {};

TEST_P(ReportedSize, FarBelowTheContentsChangesNothing)
{
    const std::string task = GetParam().name;
    auto found = inputs.find(task);
    ASSERT_NE(found, inputs.end()) << "no input for the task " << task << " in " << __FILE__;
    const Input& made = found->second;
    const std::string exe = programsOf(task).solver;
    std::string input = made.make();
    RunResult plain = runSolver(exe, task, input);
    ASSERT_EQ(plain.exitCode, 0) << plain.describe();

    fs::path proof = fs::temp_directory_path() / ("fstat-shim-proof-" + std::to_string(getpid()) + "-" + task);
    for (long long size : {0LL, 1LL, (long long)input.size() / 3}) {
        fs::remove(proof);
        RunOptions options;
        options.env = {std::string("LD_PRELOAD=") + FSTAT_SHIM, "FSTAT_SHIM_SIZE=" + std::to_string(size),
                       "FSTAT_SHIM_PROOF=" + proof.string()};
        RunResult r = runSolver(exe, task, input, options);
        std::string proved = readAll(proof);
        fs::remove(proof);
        if (proved.find("loaded") == std::string::npos)
            GTEST_SKIP() << "the fstat shim " << FSTAT_SHIM << " could not be preloaded here; stderr: " << r.err;
        if (made.asksSize) EXPECT_NE(proved.find("fstat"), std::string::npos) << "the solver's fstat was not reached";
        else EXPECT_EQ(proved.find("fstat"), std::string::npos) << "the solver asks the size; its row says it does not";
        EXPECT_EQ(r.exitCode, 0) << "reported size " << size << ": " << r.describe();
        EXPECT_EQ(r.out, plain.out) << "reported size " << size;
        EXPECT_EQ(r.err, plain.err) << "reported size " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Task, ReportedSize, testing::ValuesIn(registeredTasks), testing::PrintToStringParamName());

} // namespace
