// Every file of fuzz/corpus/<task>/, for each registered task, is run on the
// task's solver, built as usual and as <task>_smallbuffer (the small read
// buffer of tasks.txt), under the robustness sweep's rules (whyNotClean,
// clean_run.h): exit 0 with an answer of the right form, or exit 1 with an empty
// <task>.out and one error line on stderr (path writes its line of four
// values first); never a signal, a time-out or a sanitizer report. Both
// builds must also end the same way, byte for byte: where the buffer ends
// must not change anything.
#include "testsupport/clean_run.h"
#include "testsupport/programs.h"
#include "testsupport/run.h"
#include "testsupport/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

namespace fs = std::filesystem;

void replayCorpus(const std::string& task)
{
    const TaskPrograms& programs = programsOf(task);
    fs::path dir = fs::path(CORPUS_DIR) / task;
    ASSERT_TRUE(fs::is_directory(dir)) << "no corpus folder " << dir << " for the task " << task;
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
        std::string name = task + " corpus file " + file.filename().string() + " (" + printable(input) + ")";

        RunResult runs[2];
        const char* const exes[2] = {programs.solver, programs.smallBuffer};
        for (int b = 0; b < 2; b++) {
            RunOptions limit;
            limit.timeLimitSeconds = 20;
            RunResult& r = runs[b] = runSolver(exes[b], task, input, limit);
            std::string why = whyNotClean(task, r);
            if (!why.empty()) {
                failures++;
                ADD_FAILURE() << name << " ended badly on " << exes[b] << ": " << why << "\n"
                              << r.describe() << "\noutput: " << printable(r.out);
            }
        }
        if (runs[0].exitCode != runs[1].exitCode || runs[0].out != runs[1].out || runs[0].err != runs[1].err) {
            failures++;
            ADD_FAILURE() << name << ": the small read buffer changes the run\ndefault: " << runs[0].describe()
                          << "\noutput: " << printable(runs[0].out) << "\nsmall buffer: " << runs[1].describe()
                          << "\noutput: " << printable(runs[1].out);
        }
        if (failures >= 5) break;
    }
}

// CorpusReplay.<Task>, for each registered task (CorpusReplay.Pelmora, ...).
class CorpusReplay : public testing::Test {
public:
    explicit CorpusReplay(std::string task) : task(std::move(task)) {}
    void TestBody() override { replayCorpus(task); }

private:
    std::string task;
};

const bool registered = [] {
    for (const TaskInfo& t : registeredTasks) {
        std::string name = t.name;
        name[0] = char(toupper((unsigned char)name[0]));
        testing::RegisterTest("CorpusReplay", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [task = std::string(t.name)]() -> CorpusReplay* { return new CorpusReplay(task); });
    }
    return true;
}();

} // namespace
