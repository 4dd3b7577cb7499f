// bench [--runs N] [--plot FILE] [--min-size N] [--max-size N] [--shape SHAPE]... [--cold]
// [--against PROGRAM] [task...]: generates the large inputs (cached in bench-inputs/ beside this
// program), runs every solver and the I/O floor on each of them in scratch
// directories, and prints a table of median wall time, peak memory and the
// ratio of the solver's time to the floor's. Also writes scaling.svg beside
// this program (or FILE): against the size, log-log, each run's time over the
// floor's time on the same input, and peak memory; one line per plotted
// shape, and one at 1 for the floor. --min-size, --max-size and --shape (the
// table's shape column, as many as wanted) narrow the rows.
//
// --cold adds, for each input, the worst and the median of coldRuns runs made
// each after another process has touched coldBytes of memory and a pause of
// coldPause (as a judge's machine often is when a submission starts: other
// programs have just used its memory, and a virtual machine has handed it
// back to its host). --against PROGRAM
// (one task only) runs PROGRAM, another build of that task's solver, in the
// same rounds right after the solver, and adds its median, peak and ratio:
// a paired comparison, both seeing the machine in the same state.
#include "plot.h"
#include "testsupport/programs.h"
#include "testsupport/run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Case {
    std::string task, shape;
    long long size;   // the generator's size argument (values, seats, characters)
    std::string gen;  // generator arguments after the seed; empty: a fixed input
    bool plotted;     // one point of its shape's line in the scaling plot
};

// Each plotted shape runs from 10^5 to its largest size.
const std::vector<Case> cases = {
    {"pelmora", "random", 100000, "random 100000", true},
    {"pelmora", "random", 300000, "random 300000", true},
    {"pelmora", "random", 1000000, "random 1000000", true},
    {"pelmora", "random", 4000000, "random 4000000", true},
    {"pelmora", "random 9-digit", 1000000, "random9 1000000", false},
    {"pelmora", "ties", 1000000, "ties 1000000", false},
    {"pelmora", "nondecreasing", 100000, "nondecreasing 100000", true},
    {"pelmora", "nondecreasing", 300000, "nondecreasing 300000", true},
    {"pelmora", "nondecreasing", 1000000, "nondecreasing 1000000", true},
    {"pelmora", "nondecreasing", 4000000, "nondecreasing 4000000", true},
    {"pelmora", "nondecreasing", 10000000, "nondecreasing 10000000", true},
    {"pelmora", "decreasing", 1000000, "decreasing 1000000", false},
    // A few long chains: every climb runs to its root (K large), or takes
    // one step at most (K small).
    {"pelmora", "4 chains, K large", 10000000, "chains-root 10000000", false},
    {"pelmora", "4 chains, K small", 10000000, "chains-step 10000000", false},
    {"pencils", "k=n/2", 100000, "half 100000", true},
    {"pencils", "k=n/2", 300000, "half 300000", true},
    {"pencils", "k=n/2", 1000000, "half 1000000", true},
    {"pencils", "k=n/2", 4000000, "half 4000000", true},
    {"pencils", "k=n/2", 10000000, "half 10000000", true},
    {"pencils", "k=1", 100000, "one 100000", true},
    {"pencils", "k=1", 300000, "one 300000", true},
    {"pencils", "k=1", 1000000, "one 1000000", true},
    {"pencils", "k=1", 4000000, "one 4000000", true},
    {"pencils", "k=1", 10000000, "one 10000000", true},
    // Values of one kind each (pencils/gen.h): positive nine-digit, positive
    // nine- or ten-digit, and one- to three-digit values.
    {"pencils", "k=n/2 9-digit", 1000000, "half 1000000 9digit", false},
    {"pencils", "k=n/2 9-digit", 10000000, "half 10000000 9digit", false},
    {"pencils", "k=1 9-digit", 1000000, "one 1000000 9digit", false},
    {"pencils", "k=1 9-digit", 10000000, "one 10000000 9digit", false},
    {"pencils", "k=n/2 9-10 digits", 1000000, "half 1000000 wide", false},
    {"pencils", "k=n/2 9-10 digits", 10000000, "half 10000000 wide", false},
    {"pencils", "k=1 9-10 digits", 1000000, "one 1000000 wide", false},
    {"pencils", "k=1 9-10 digits", 10000000, "one 10000000 wide", false},
    {"pencils", "k=n/2 1-3 digits", 1000000, "half 1000000 small", false},
    {"pencils", "k=n/2 1-3 digits", 10000000, "half 10000000 small", false},
    {"pencils", "k=1 1-3 digits", 1000000, "one 1000000 small", false},
    {"pencils", "k=1 1-3 digits", 10000000, "one 10000000 small", false},
    {"seating", "k=1", 100000, "k1 100000", true},
    {"seating", "k=1", 300000, "k1 300000", true},
    {"seating", "k=1", 1000000, "k1 1000000", true},
    {"seating", "k=1", 3000000, "k1 3000000", true},
    {"seating", "k=1", 10000000, "k1 10000000", true},
    {"seating", "k=0", 10000000, "k0 10000000", false},
    {"seating", "k=1 NO", 10000000, "k1-no 10000000", false},
    {"seating", "k=n/10", 100000, "tenth 100000", true},
    {"seating", "k=n/10", 300000, "tenth 300000", true},
    {"seating", "k=n/10", 1000000, "tenth 1000000", true},
    {"seating", "k=n/10", 3000000, "tenth 3000000", true},
    {"seating", "k=n/10", 10000000, "tenth 10000000", true},
    {"seating", "2k+1=n", 10000000, "whole 10000000", false},
    // The checker on the seating k=1 input, judging seating's own answer.
    {"seating_check", "k=1", 10000000, "k1 10000000", false},
    {"laugh", "a/h word", 100000, "large 100000", true},
    {"laugh", "a/h word", 300000, "large 300000", true},
    {"laugh", "a/h word", 1000000, "large 1000000", true},
    {"laugh", "a/h word", 3000000, "large 3000000", true},
    {"laugh", "a/h word", 10000000, "large 10000000", true},
    {"laugh", "a/h word", 30000000, "large 30000000", true},
    {"laugh", "a/h word", 100000000, "large 100000000", true},
    {"path", "fixed", 4, "", false},
};

// The plot's colour of each task: the colours in the order of the registry
// (tasks.txt); a task's second plotted shape is dashed.
std::string taskColor(const std::string& task)
{
    static const char* const palette[] = {"#d62728", "#1f77b4", "#2ca02c", "#9467bd",
                                          "#ff7f0e", "#8c564b", "#e377c2", "#17becf"};
    const size_t tasks = sizeof registeredTasks / sizeof registeredTasks[0];
    size_t at = 0;
    while (at < tasks && task != registeredTasks[at].name) at++;
    return palette[at % (sizeof palette / sizeof palette[0])];
}

struct Result {
    const Case* c;
    double megabytes, solverTime, floorTime, peakMiB;
};

// The cold runs: coldRuns of them, each after a process that touches
// coldBytes (a page at a time, then exits) and a pause of coldPause, in which
// a virtual machine's kernel reports the freed memory to its host (Linux's
// free page reporting waits 2 s), which takes it back: the next first touch
// of it waits on the host.
const int coldRuns = 10;
const size_t coldBytes = size_t(3) << 30;
const useconds_t coldPause = 2500000;

// Touches bytes of fresh memory in a child process, which then exits. False
// when the child could not be started or could not map the memory.
bool touchMemory(size_t bytes)
{
    fflush(stdout);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (room == MAP_FAILED) _exit(1);
        volatile char* p = static_cast<char*>(room);
        for (size_t at = 0; at < bytes; at += 4096) p[at] = 1;
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program and the generator of each row's task: every registered task's,
// and seating_check with seating's generator.
const std::map<std::string, std::pair<std::string, std::string>> programs = [] {
    std::map<std::string, std::pair<std::string, std::string>> all;
    for (const TaskPrograms& p : taskPrograms) all[p.task] = {p.solver, p.generator};
    all["seating_check"] = {SEATING_CHECK, programsOf("seating").generator};
    return all;
}();

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One line per plotted shape (time over the floor's on the same input, and
// memory), and the floor's: 1 at every plotted size (time only). Each input
// has its own floor, measured in the same run as the program, so the ratio
// neither depends on how many bytes a shape takes per n nor on how busy the
// machine was during another input's runs.
std::vector<PlotLine> plotLines(const std::vector<Result>& results)
{
    std::vector<PlotLine> lines;
    std::map<std::string, int> shapesOfTask;
    std::vector<double> sizes;
    for (const Result& r : results) {
        if (!r.c->plotted) continue;
        sizes.push_back(double(r.c->size));
        std::string label = r.c->task + " " + r.c->shape;
        auto line = std::find_if(lines.begin(), lines.end(), [&](const PlotLine& l) { return l.label == label; });
        if (line == lines.end()) {
            std::string dash = shapesOfTask[r.c->task]++ % 2 ? "7 4" : "";
            lines.push_back({label, taskColor(r.c->task), dash, r.c->task, {}, {}});
            line = lines.end() - 1;
        }
        line->ratio.push_back({double(r.c->size), r.solverTime / r.floorTime});
        line->memory.push_back({double(r.c->size), r.peakMiB});
    }
    if (sizes.empty()) return lines;
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    PlotLine floor{"I/O floor: each input's own, measured in the same run", "#777777", "2 3", "", {}, {}, false};
    for (double size : sizes) floor.ratio.push_back({size, 1});
    lines.push_back(floor);
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    // Linux counts this process's resident memory in the peak of every run
    // it starts (until the run's exec): keep this process small by handing
    // large blocks (such as a read-back output) straight back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    int runs = 5;
    std::vector<std::string> only;
    fs::path plotPath = fs::path(argv[0]).parent_path() / "scaling.svg";
    long long maxSize = -1, minSize = -1; // a quick look: only the sizes in between
    bool cold = false, usage = false;
    std::string against; // another build of the one task's solver, paired
    std::vector<std::string> shapes; // only these shapes, when any are named
    for (int i = 1; i < argc && !usage; i++) {
        std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) runs = std::max(1, atoi(argv[++i]));
        else if (arg == "--plot" && i + 1 < argc) plotPath = argv[++i];
        else if (arg == "--max-size" && i + 1 < argc) maxSize = atoll(argv[++i]);
        else if (arg == "--min-size" && i + 1 < argc) minSize = atoll(argv[++i]);
        else if (arg == "--cold") cold = true;
        else if (arg == "--shape" && i + 1 < argc) shapes.push_back(argv[++i]);
        else if (arg == "--against" && i + 1 < argc) against = fs::absolute(argv[++i]).string();
        else if (programs.count(arg)) only.push_back(arg);
        else usage = true;
    }
    if (usage || (!against.empty() && only.size() != 1)) {
        std::string names;
        for (const TaskPrograms& p : taskPrograms) names += p.task + std::string("|");
        names += "seating_check";
        fprintf(stderr,
                "usage: bench [--runs N] [--plot FILE] [--min-size N] [--max-size N] [--shape SHAPE]... "
                "[--cold] [--against PROGRAM] [%s ...] (--against: one task)\n",
                names.c_str());
        return 2;
    }
    fs::path inputs = fs::path(argv[0]).parent_path() / "bench-inputs";
    fs::create_directories(inputs);

    printf("| task | shape | size | input MB | median s | peak MiB | floor s | ratio |%s%s\n",
           against.empty() ? "" : " other s | other MiB | other ratio |",
           cold ? (against.empty() ? " cold worst s | cold median s |"
                                   : " cold worst s | cold median s | other cold worst s | other cold median s |")
                : "");
    printf("|---|---|---:|---:|---:|---:|---:|---:|%s%s\n", against.empty() ? "" : "---:|---:|---:|",
           cold ? (against.empty() ? "---:|---:|" : "---:|---:|---:|---:|") : "");
    fflush(stdout);
    bool ok = true;
    std::vector<Result> results;
    for (const Case& c : cases) {
        if (!only.empty() && std::find(only.begin(), only.end(), c.task) == only.end()) continue;
        if ((maxSize >= 0 && c.size > maxSize) || (minSize >= 0 && c.size < minSize)) continue;
        if (!shapes.empty() && std::find(shapes.begin(), shapes.end(), c.shape) == shapes.end()) continue;
        auto [solver, gen] = programs.at(c.task);
        // seating_check runs as "seating_check seating.in ANSWER ANSWER" on a
        // seating input (cached with seating's) and seating's answer to it
        // (cached beside it), and reads all three; its floor is the floor's
        // time on the input plus twice its time on the answer.
        bool checker = c.task == "seating_check";
        std::string task = checker ? "seating" : c.task;
        std::string name = task + "-" + (c.gen.empty() ? "fixed" : c.gen) + ".in";
        std::replace(name.begin(), name.end(), ' ', '-');
        fs::path input = inputs / name;
        if (!fs::exists(input)) {
            fs::path partial = input.string() + ".part";
            std::string command = c.gen.empty() ? "printf '2000000000 2000000000 1000000000 1000000000\\n' > '" +
                                                      partial.string() + "'"
                                                : "'" + gen + "' 1 " + c.gen + " > '" + partial.string() + "'";
            if (std::system(command.c_str()) != 0) {
                fprintf(stderr, "bench: generating %s failed\n", input.c_str());
                return 1;
            }
            fs::rename(partial, input);
        }
        fs::path answer = fs::absolute(input).replace_extension(".ans"); // the run is in a scratch folder
        if (checker && !fs::exists(answer)) {
            RunResult s = runSolverOnFile(programsOf("seating").solver, "seating", input.string());
            if (s.exitCode != 0) {
                fprintf(stderr, "bench: seating on %s: %s\n", input.c_str(), s.describe().c_str());
                return 1;
            }
            fs::path partial = answer.string() + ".part";
            FILE* file = fopen(partial.c_str(), "wb");
            if (!file || fwrite(s.out.data(), 1, s.out.size(), file) != s.out.size() || fclose(file) != 0) {
                fprintf(stderr, "bench: cannot write %s: %s\n", partial.c_str(), strerror(errno));
                return 1;
            }
            fs::rename(partial, answer);
        }
        double megabytes = double(fs::file_size(input) + (checker ? 2 * fs::file_size(answer) : 0)) / 1e6;
        // The floor both ways (a digit at a time, and eight at a time for
        // integers), each run right after the program; its time is the median
        // of the faster way.
        std::vector<std::vector<std::string>> floorArgs = {{task}};
        if (task != "laugh") floorArgs.push_back({task, "wide"});
        std::vector<double> solverTimes, otherTimes, coldTimes, otherColdTimes;
        std::vector<std::vector<double>> floorTimes(floorArgs.size());
        long peakKiB = 0, otherPeakKiB = 0;
        // One run of the solver (or of the other build) on the input; false
        // when it fails.
        auto runOnce = [&](const std::string& exe, std::vector<double>& times, long& peak) {
            RunResult s = checker ? runSolverOnFile(exe, task, input.string(),
                                                    {task + ".in", answer.string(), answer.string()})
                                  : runSolverOnFile(exe, task, input.string());
            if (s.exitCode != 0) {
                fprintf(stderr, "bench: %s %s (%s): %s\n", c.task.c_str(), c.gen.c_str(), exe.c_str(),
                        s.describe().c_str());
                ok = false;
            }
            times.push_back(s.seconds);
            peak = std::max(peak, s.maxRssKiB);
        };
        for (const auto& args : floorArgs) { // warm the page cache
            runSolverOnFile(FLOOR, task, input.string(), args);
            if (checker) runSolverOnFile(FLOOR, task, answer.string(), args);
        }
        for (int r = 0; r < runs; r++) {
            runOnce(solver, solverTimes, peakKiB);
            if (!against.empty()) runOnce(against, otherTimes, otherPeakKiB);
            for (size_t way = 0; way < floorArgs.size(); way++) {
                RunResult f = runSolverOnFile(FLOOR, task, input.string(), floorArgs[way]);
                double floorSeconds = f.seconds;
                for (int read = 0; checker && read < 2 && f.exitCode == 0; read++) {
                    f = runSolverOnFile(FLOOR, task, answer.string(), floorArgs[way]);
                    floorSeconds += f.seconds;
                }
                if (f.exitCode != 0) {
                    fprintf(stderr, "bench: floor on %s %s: %s\n", c.task.c_str(), c.gen.c_str(),
                            f.describe().c_str());
                    ok = false;
                }
                floorTimes[way].push_back(floorSeconds);
            }
        }
        double solverTime = median(solverTimes), floorTime = median(floorTimes[0]);
        const char* floorWay = "digits";
        if (floorTimes.size() > 1 && median(floorTimes[1]) < floorTime) {
            floorTime = median(floorTimes[1]);
            floorWay = "8-digit";
        }
        long coldPeakKiB = 0;
        for (int r = 0; cold && r < coldRuns; r++) {
            for (int build = 0; build < (against.empty() ? 1 : 2); build++) {
                if (!touchMemory(coldBytes)) {
                    fprintf(stderr, "bench: cannot touch %zu bytes of memory for a cold run\n", coldBytes);
                    return 1;
                }
                usleep(coldPause);
                if (build == 0) runOnce(solver, coldTimes, coldPeakKiB);
                else runOnce(against, otherColdTimes, coldPeakKiB);
            }
        }
        printf("| %s | %s | %lld | %.1f | %.4f | %.1f | %.4f %s | %.2f |", c.task.c_str(), c.shape.c_str(), c.size,
               megabytes, solverTime, peakKiB / 1024.0, floorTime, floorWay, solverTime / floorTime);
        if (!against.empty())
            printf(" %.4f | %.1f | %.2f |", median(otherTimes), otherPeakKiB / 1024.0, median(otherTimes) / floorTime);
        if (cold)
            printf(" %.4f | %.4f |", *std::max_element(coldTimes.begin(), coldTimes.end()), median(coldTimes));
        if (cold && !against.empty())
            printf(" %.4f | %.4f |", *std::max_element(otherColdTimes.begin(), otherColdTimes.end()),
                   median(otherColdTimes));
        printf("\n");
        fflush(stdout);
        results.push_back({&c, megabytes, solverTime, floorTime, peakKiB / 1024.0});
    }

    char caption[160];
    time_t now = time(nullptr);
    char date[16];
    strftime(date, sizeof date, "%Y-%m-%d", localtime(&now));
    snprintf(caption, sizeof caption,
             "bench/run, %s: median of %d runs each; peak memory includes the process's start-up", date, runs);
    std::vector<PlotLine> lines = plotLines(results);
    if (!lines.empty()) {
        if (plotPath.has_parent_path()) fs::create_directories(plotPath.parent_path());
        if (!writeScalingPlot(plotPath.string(), lines, caption)) {
            fprintf(stderr, "bench: cannot write %s: %s\n", plotPath.c_str(), strerror(errno));
            return 1;
        }
        fprintf(stderr, "bench: plot written to %s\n", plotPath.c_str());
    }
    return ok ? 0 : 1;
}
