// Whether a solver run ended cleanly, decided in this one place: for the
// robustness sweep, the corpus replay and (through the program clean_run)
// fuzz/run and fuzz/replay.
#pragma once
#include "testsupport/run.h"

#include <string>

// Why the run of task's solver did not end cleanly, as one line; "" when it
// did. A clean run has no signal, no time-out and no sanitizer report
// ("Sanitizer" or "runtime error" on stderr), every stderr line ends in '\n',
// and it either
//  - answered: exit status 0, <task>.out holds an answer of the task's form,
//    and stderr holds what a normal run writes: for path the line of its four
//    derived values, for the others nothing; or
//  - rejected: exit status 1, <task>.out exists and is empty, and stderr is
//    one error line "<task>: ...", for path possibly after its line of four
//    derived values.
// The answer's form, and whether a run writes a line of four values first,
// are the task's row in tasks.txt (testsupport/tasks.h). A task that is not
// registered is never clean (the reason names it).
std::string whyNotClean(const std::string& task, const RunResult& r);
