// Every file of fuzz/corpus/<task>/ is run on the task's solver, built as
// usual and with a 64-byte read buffer, under the robustness sweep's rules:
// exit 0 with an answer of the right form, or exit 1 with an empty <task>.out
// and one line on stderr (path writes its line of four values first); never
// a signal, a time-out or a sanitizer report. Both builds must also end the
// same way, byte for byte: where the buffer ends must not change anything.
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

enum class Form { integer, natural, seating };

bool wellFormed(Form form, const std::string& out)
{
    switch (form) {
    case Form::integer:
    case Form::natural: {
        size_t start = form == Form::integer && !out.empty() && out[0] == '-' ? 1 : 0;
        return out.size() >= start + 2 && out.back() == '\n' &&
               out.find_first_not_of("0123456789", start) == out.size() - 1;
    }
    case Form::seating: { // "NO", or "YES" and a line of 0 and 1 separated by single blanks
        if (out == "NO\n") return true;
        if (out.rfind("YES\n", 0) != 0 || out.size() < 6 || out.size() % 2 != 0 || out.back() != '\n') return false;
        for (size_t i = 4; i + 1 < out.size(); i++)
            if ((i % 2 == 0 && out[i] != '0' && out[i] != '1') || (i % 2 == 1 && out[i] != ' ')) return false;
        return true;
    }
    }
    return false;
}

struct Replay {
    std::string task;
    std::string solver, smallBuffer; // executables
    Form form;
    int okStderrLines = 0; // stderr lines that a normal run writes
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
            RunResult& r = runs[b] = runSolver(*exes[b], t.task, input, RunOptions{20, {}});
            int errLines = countLines(r.err);
            bool clean = r.err.find("Sanitizer") == std::string::npos &&
                         r.err.find("runtime error") == std::string::npos;
            bool answered = r.exitCode == 0 && r.outExists && wellFormed(t.form, r.out) &&
                            errLines <= t.okStderrLines;
            bool rejected = r.exitCode == 1 && r.outExists && r.out.empty() && errLines >= 1 &&
                            errLines <= 1 + t.okStderrLines;
            if (!clean || !(answered || rejected)) {
                failures++;
                ADD_FAILURE() << name << " ended badly on " << *exes[b] << ": " << r.describe()
                              << "\noutput: " << printable(r.out);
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
TEST(CorpusReplay, Pelmora) { replayCorpus({"pelmora", SOLVER_PELMORA, SMALL_BUFFER_PELMORA, Form::integer}); }
#endif
#ifdef SOLVER_PENCILS
TEST(CorpusReplay, Pencils) { replayCorpus({"pencils", SOLVER_PENCILS, SMALL_BUFFER_PENCILS, Form::natural}); }
#endif
#ifdef SOLVER_SEATING
TEST(CorpusReplay, Seating) { replayCorpus({"seating", SOLVER_SEATING, SMALL_BUFFER_SEATING, Form::seating}); }
#endif
#ifdef SOLVER_LAUGH
TEST(CorpusReplay, Laugh) { replayCorpus({"laugh", SOLVER_LAUGH, SMALL_BUFFER_LAUGH, Form::natural}); }
#endif
#ifdef SOLVER_PATH
TEST(CorpusReplay, Path) { replayCorpus({"path", SOLVER_PATH, SMALL_BUFFER_PATH, Form::integer, 1}); }
#endif

} // namespace
