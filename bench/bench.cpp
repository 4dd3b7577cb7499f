// bench [--runs N] [task...]: generates the large inputs (cached in
// bench-inputs/ beside this program), runs every solver and the I/O floor on
// each of them in scratch directories, and prints a table of median wall time,
// peak memory and the ratio of the solver's time to the floor's.
#include "testsupport/run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Case {
    std::string task, shape;
    long long size;   // the generator's size argument (values, seats, characters)
    std::string gen;  // generator arguments after the seed; empty: a fixed input
};

const std::vector<Case> cases = {
    {"pelmora", "random", 100000, "random 100000"},
    {"pelmora", "random", 1000000, "random 1000000"},
    {"pelmora", "random", 4000000, "random 4000000"},
    {"pelmora", "ties", 1000000, "ties 1000000"},
    {"pelmora", "nondecreasing", 1000000, "nondecreasing 1000000"},
    {"pelmora", "nondecreasing", 4000000, "nondecreasing 4000000"},
    {"pelmora", "nondecreasing", 10000000, "nondecreasing 10000000"},
    {"pelmora", "decreasing", 1000000, "decreasing 1000000"},
    {"pencils", "k=n/2", 4000000, "half 4000000"},
    {"pencils", "k=n/2", 10000000, "half 10000000"},
    {"pencils", "k=1", 4000000, "one 4000000"},
    {"pencils", "k=1", 10000000, "one 10000000"},
    {"seating", "k=1", 1000000, "k1 1000000"},
    {"seating", "k=0", 10000000, "k0 10000000"},
    {"seating", "k=1", 10000000, "k1 10000000"},
    {"seating", "k=1 NO", 10000000, "k1-no 10000000"},
    {"seating", "k=n/10", 10000000, "tenth 10000000"},
    {"seating", "2k+1=n", 10000000, "whole 10000000"},
    {"laugh", "a/h word", 10000000, "large 10000000"},
    {"laugh", "a/h word", 100000000, "large 100000000"},
    {"path", "fixed", 4, ""},
};

const std::map<std::string, std::pair<std::string, std::string>> programs = {
    {"pelmora", {PELMORA, PELMORA_GEN}}, {"pencils", {PENCILS, PENCILS_GEN}},
    {"seating", {SEATING, SEATING_GEN}}, {"laugh", {LAUGH, LAUGH_GEN}},
    {"path", {PATH_SOLVER, PATH_GEN}},
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Every run is forked from this process, and Linux counts the forked
    // copy's resident memory in the run's peak: keep this process small by
    // handing large blocks (such as a read-back output) straight back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    int runs = 5;
    std::vector<std::string> only;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) runs = std::max(1, atoi(argv[++i]));
        else if (programs.count(arg)) only.push_back(arg);
        else {
            fprintf(stderr, "usage: bench [--runs N] [pelmora|pencils|seating|laugh|path ...]\n");
            return 2;
        }
    }
    fs::path inputs = fs::path(argv[0]).parent_path() / "bench-inputs";
    fs::create_directories(inputs);

    printf("| task | shape | size | input MB | median s | peak MiB | floor s | ratio |\n");
    printf("|---|---|---:|---:|---:|---:|---:|---:|\n");
    fflush(stdout);
    bool ok = true;
    for (const Case& c : cases) {
        if (!only.empty() && std::find(only.begin(), only.end(), c.task) == only.end()) continue;
        auto [solver, gen] = programs.at(c.task);
        std::string name = c.task + "-" + (c.gen.empty() ? "fixed" : c.gen) + ".in";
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
        double megabytes = double(fs::file_size(input)) / 1e6;
        std::vector<double> solverTimes, floorTimes;
        long peakKiB = 0;
        runSolverOnFile(FLOOR, c.task, input.string(), {c.task}); // warm the page cache
        for (int r = 0; r < runs; r++) {
            RunResult s = runSolverOnFile(solver, c.task, input.string());
            RunResult f = runSolverOnFile(FLOOR, c.task, input.string(), {c.task});
            if (s.exitCode != 0 || f.exitCode != 0) {
                fprintf(stderr, "bench: %s %s: %s\n", c.task.c_str(), c.gen.c_str(),
                        (s.exitCode != 0 ? s : f).describe().c_str());
                ok = false;
            }
            solverTimes.push_back(s.seconds);
            floorTimes.push_back(f.seconds);
            peakKiB = std::max(peakKiB, s.maxRssKiB);
        }
        double solverTime = median(solverTimes), floorTime = median(floorTimes);
        printf("| %s | %s | %lld | %.1f | %.4f | %.1f | %.4f | %.2f |\n", c.task.c_str(), c.shape.c_str(), c.size,
               megabytes, solverTime, peakKiB / 1024.0, floorTime, solverTime / floorTime);
        fflush(stdout);
    }
    return ok ? 0 : 1;
}
