// Every file of fuzz/corpus/<task>/ is run on the task's solver, built as
// usual and with a 64-byte read buffer, under the robustness sweep's rules
// (whyNotClean, judge.h): exit 0 with an answer of the right form, or exit 1
// with an empty <task>.out and one error line on stderr (path writes its line
// of four values first); never a signal, a time-out or a sanitizer report.
// Both builds must also end the same way, byte for byte: where the buffer
// ends must not change anything.
#include "testsupport/judge.h"
#include "testsupport/run.h"
#include "testsupport/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Replay {
    std::string task;
    std::string solver, smallBuffer; // executables
};

void replayCorpus(const Replay& t)
{
    fs::path dir = fs::path(CORPUS_DIR) / t.task;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 10u) << "too few corpus files in " << dir;

    int failures = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        std::string input = content.str();
        std::string name = t.task + " corpus file " + file.filename().string() + " (" + printable(input) + ")";

        RunResult runs[2];
        const std::string* exes[2] = {&t.solver, &t.smallBuffer};
        for (int b = 0; b < 2; b++) {
            RunOptions limit;
            limit.timeLimitSeconds = 20;
            RunResult& r = runs[b] = runSolver(*exes[b], t.task, input, limit);
            std::string why = whyNotClean(t.task, r);
            if (!why.empty()) {
                failures++;
                ADD_FAILURE() << name << " ended badly on " << *exes[b] << ": " << why << "\n"
                              << r.describe() << "\noutput: " << printable(r.out);
            }
        }
        if (runs[0].exitCode != runs[1].exitCode || runs[0].out != runs[1].out || runs[0].err != runs[1].err) {
            failures++;
            ADD_FAILURE() << name << ": the 64-byte read buffer changes the run\ndefault: " << runs[0].describe()
                          << "\noutput: " << printable(runs[0].out) << "\n64 bytes: " << runs[1].describe()
                          << "\noutput: " << printable(runs[1].out);
        }
        if (failures >= 5) break;
    }
}

#ifdef SOLVER_PELMORA
TEST(CorpusReplay, Pelmora) { replayCorpus({"pelmora", SOLVER_PELMORA, SMALL_BUFFER_PELMORA}); }
#endif
#ifdef SOLVER_PENCILS
TEST(CorpusReplay, Pencils) { replayCorpus({"pencils", SOLVER_PENCILS, SMALL_BUFFER_PENCILS}); }
#endif
#ifdef SOLVER_SEATING
TEST(CorpusReplay, Seating) { replayCorpus({"seating", SOLVER_SEATING, SMALL_BUFFER_SEATING}); }
#endif
#ifdef SOLVER_LAUGH
TEST(CorpusReplay, Laugh) { replayCorpus({"laugh", SOLVER_LAUGH, SMALL_BUFFER_LAUGH}); }
#endif
#ifdef SOLVER_PATH
TEST(CorpusReplay, Path) { replayCorpus({"path", SOLVER_PATH, SMALL_BUFFER_PATH}); }
#endif

} // namespace
