// clean_run TASK ENDING OUT ERR: whether one run of TASK's solver that a
// script made ended cleanly, by the same rules as the tests (clean_run.h).
// ENDING is how the run ended: "exit:N" (exit status N), "signal:N" or
// "timeout"; OUT is where the run's <task>.out was (it may be missing), ERR
// the file that holds its stderr. Prints "answered", "rejected" or why the
// run did not end cleanly, and exits with status 0 when it ended cleanly, 1
// when not, 2 on a usage error.
#include "testsupport/clean_run.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// A whole decimal number from 0 to 255.
bool parseStatus(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value <= 255;
}

int usage(const char* why)
{
    fprintf(stderr, "clean_run: %s\nusage: clean_run TASK exit:N|signal:N|timeout OUT ERR\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) return usage("four arguments needed");
    std::string task = argv[1], ending = argv[2];
    RunResult r;
    if (ending == "timeout") r.timedOut = true;
    else if (ending.starts_with("exit:") && parseStatus(ending.substr(5), r.exitCode)) {}
    else if (ending.starts_with("signal:") && parseStatus(ending.substr(7), r.signal) && r.signal > 0) {}
    else return usage(("bad ending \"" + ending + "\"").c_str());
    r.outExists = readFile(argv[3], r.out);
    if (!readFile(argv[4], r.err)) return usage((std::string("cannot read ") + argv[4]).c_str());

    std::string why = whyNotClean(task, r);
    puts(why.empty() ? (r.exitCode == 0 ? "answered" : "rejected") : why.c_str());
    return why.empty() ? 0 : 1;
}
