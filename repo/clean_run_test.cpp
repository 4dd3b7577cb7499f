// The rules of a clean run (clean_run.h) on runs made up by hand: each must be
// found clean or not, and a run that is not gets a one-line reason.
#include "testsupport/clean_run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

// Builds run results by hand and holds the verdict of whyNotClean on each against a table. The
// four builders chain: this one makes a run that exits with 0, rejected and ended start from it
// and change how the run ended, and withoutOut takes the output away from a finished result. The
// test then walks the table, where a row pairs a task name and a run with the expected verdict. An
// empty reason stands for clean, and a reason given for an unclean run must fit on one line.
RunResult answered(const std::string& out, const std::string& err = "")
{
    RunResult r;
    r.exitCode = 0;
    // Set even when out is empty, so answered("") is a run with an empty output, distinct from the
    // absent output that withoutOut makes.
    r.outExists = true;
    r.out = out;
    r.err = err;
    return r;
}

// The parameters are in the opposite order to those of answered, error text first, because a
// rejected run is mostly told by its stderr. Both are strings, so swapped arguments would still
// compile: rejected(pelmoraError, "14\n") has "14\n" as its output and exit code 1.
RunResult rejected(const std::string& err, const std::string& out = "")
{
    RunResult r = answered(out, err);
    // Must follow the call of answered, which has set 0.
    r.exitCode = 1;
    return r;
}

// Takes the run by value, so it changes and returns a copy. The row
// withoutOut(rejected(pelmoraError)) is expected to be unclean while rejected(pelmoraError) is
// clean, so the absent output alone decides there.
RunResult withoutOut(RunResult r)
{
    r.outExists = false;
    // Keeps the result consistent: an output that does not exist has no text either.
    r.out.clear();
    return r;
}

// For endings other than exit codes 0 and 1. The rows pass signal 0 for a run that no signal
// ended, and exit code -1 beside a signal. An error text can be given to show that a well-formed
// error line does not make such a run clean, as in ended(2, 0, false, pelmoraError).
RunResult ended(int exitCode, int signal, bool timedOut, const std::string& err = "")
{
    RunResult r = answered("", err);
    r.exitCode = exitCode;
    r.signal = signal;
    r.timedOut = timedOut;
    return r;
}

struct Case {
    std::string task;
    RunResult run;
    // True when whyNotClean must return an empty string for this run, false when it must return a
    // reason.
    bool clean;
};

// Ends with its line feed, and the rows rely on that: doubled, it makes two whole error lines, and
// the substr that drops the last character makes the row without a line feed.
const std::string pelmoraError = "pelmora: pelmora.in:1:3: K: expected an integer, found \"x\"\n";
// The line feed belongs to the value, so derived + pathError puts the error on a line of its own.
// In a rejected path run this line may stand before the error line, but not after it or alone.
const std::string derived = "4 17 18 23\n"; // path's line of four derived values
const std::string pathError = "path: path.in:1:1: x1: expected an integer, found end of file\n";

TEST(CleanRun, RunsOfEachTask)
{
    const std::vector<Case> cases = {
        // pelmora: one signed integer line
        {"pelmora", answered("14\n"), true},
        {"pelmora", answered("-14\n"), true},
        {"pelmora", answered("0\n"), true},
        {"pelmora", answered("-9223372036854775808\n"), true},
        {"pelmora", answered("007\n"), false},
        {"pelmora", answered("-0\n"), false},
        {"pelmora", answered("-07\n"), false},
        {"pelmora", answered("14"), false},    // no line feed
        {"pelmora", answered("14\n\n"), false},
        {"pelmora", answered("\n"), false},
        {"pelmora", answered(""), false},
        {"pelmora", answered("-\n"), false},
        {"pelmora", answered("+14\n"), false},
        {"pelmora", answered(" 14\n"), false},
        {"pelmora", answered("14 \n"), false},
        {"pelmora", answered("14\r\n"), false},
        {"pelmora", answered("1 4\n"), false},
        {"pelmora", answered("14\n", "a note\n"), false},    // a normal run writes nothing to stderr
        {"pelmora", withoutOut(answered("")), false},
        {"pelmora", rejected(pelmoraError), true},
        {"pelmora", rejected("pelmora: out of memory\n"), true},
        {"pelmora", rejected(pelmoraError + pelmoraError), false},  // two error lines
        {"pelmora", rejected(pelmoraError.substr(0, pelmoraError.size() - 1)), false}, // no line feed
        {"pelmora", rejected(""), false},
        {"pelmora", rejected(pelmoraError, "14\n"), false},    // an answer on exit 1
        {"pelmora", rejected(pelmoraError, "\n"), false},
        {"pelmora", withoutOut(rejected(pelmoraError)), false},
        {"pelmora", rejected("laugh: laugh.in:1:1: n: expected an integer, found end of file\n"), false},
        {"pelmora", rejected("terminate called after throwing an instance of 'std::bad_alloc'\n"), false},
        {"pelmora", ended(2, 0, false, pelmoraError), false},
        {"pelmora", ended(-1, SIGSEGV, false), false},
        {"pelmora", ended(-1, SIGABRT, false, pelmoraError), false},
        {"pelmora", ended(-1, SIGKILL, true), false},
        {"pelmora", rejected("==7==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x6\n"), false},
        {"pelmora", answered("14\n", "pelmora.cpp:80:9: runtime error: signed integer overflow\n"), false},
        {"pelmora", rejected("==7==ERROR: LeakSanitizer: detected memory leaks\n"), false},

        // pencils and laugh: one integer line, not negative
        {"pencils", answered("1000000010\n"), true},
        {"pencils", answered("0\n"), true},
        {"pencils", answered("-3\n"), false},
        {"pencils", answered("00\n"), false},
        {"pencils", answered("-0\n"), false},
        {"pencils", rejected("pencils: pencils.in:2:1: count of group 0: expected an integer, found end of file\n"),
         true},
        {"laugh", answered("6\n"), true},
        {"laugh", answered("0\n"), true},
        {"laugh", answered("06\n"), false},
        {"laugh", answered("-1\n"), false},
        {"laugh", answered("6\n", "\n"), false},
        {"laugh", rejected("laugh: laugh.cpp:12: check failed: (int)s.size() == n\n"), true},
        {"laugh", rejected("laugh: cannot open laugh.in: No such file or directory\n"), true},
        {"laugh", ended(-1, SIGSEGV, false, "laugh: x\n"), false},

        // path: the four derived values on stderr, then one integer line, not negative
        {"path", answered("9\n", derived), true},
        {"path", answered("0\n", "0 -3 -2 3\n"), true},
        {"path", answered("9\n"), false},                             // the derived values missing
        {"path", answered("9\n", derived + derived), false},          // an extra line
        {"path", answered("9\n", derived + "path: note\n"), false},
        {"path", answered("9\n", "4 17 18\n"), false},
        {"path", answered("9\n", "4 17 18 23 5\n"), false},
        {"path", answered("9\n", "4  17 18 23\n"), false},
        {"path", answered("9\n", "4 17 18 023\n"), false},
        {"path", answered("9\n", "-0 17 18 23\n"), false},
        {"path", answered("9\n", "4 17 18 23"), false},               // no line feed
        {"path", answered("-9\n", derived), false},
        {"path", answered("09\n", derived), false},
        {"path", answered("9", derived), false},
        {"path", rejected(pathError), true},
        {"path", rejected(derived + "path: the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = 9223372036854775807 "
                                    "is outside the signed 64-bit range\n"),
         true},
        {"path", rejected(derived), false},                           // no error line
        {"path", rejected(derived + pathError + pathError), false},   // two error lines
        {"path", rejected(pathError + pathError), false},
        {"path", rejected(pathError + derived), false},
        {"path", rejected(derived + pathError, "9\n"), false},
        {"path", ended(-1, SIGFPE, false, derived), false},

        // seating: NO, or YES and a line of n 0s and 1s separated by single blanks
        {"seating", answered("NO\n"), true},
        {"seating", answered("YES\n1\n"), true},
        {"seating", answered("YES\n0 1 1 0 0 1 0\n"), true},
        {"seating", answered("YES\n"), false},
        {"seating", answered("YES\n\n"), false},
        {"seating", answered("YES\n0 1 1"), false},
        {"seating", answered("YES\n0 1 1 \n"), false},
        {"seating", answered("YES\n 0 1 1\n"), false},
        {"seating", answered("YES\n0  1\n"), false},
        {"seating", answered("YES\n01\n"), false},
        {"seating", answered("YES\n0 2\n"), false},
        {"seating", answered("YES\n0 1\n\n"), false},
        {"seating", answered("YES 0 1\n"), false},
        {"seating", answered("YES\r\n0 1\r\n"), false},
        {"seating", answered("NO"), false},
        {"seating", answered("NO\n\n"), false},
        {"seating", answered("no\n"), false},
        {"seating", answered("NO\n", "seating: note\n"), false},
        {"seating", rejected("seating: seating.in:1:3: k: 3 is out of range [0, 2]\n"), true},
        {"seating", rejected("seating: x\n", "NO\n"), false},

        // a task that is not registered
        {"solver", answered("1\n"), false},
        {"", rejected("x\n"), false},
    };
    for (const Case& c : cases) {
        std::string why = whyNotClean(c.task, c.run);
        std::string shown = c.task + " run (" + c.run.describe() + ", output \"" + c.run.out + "\")";
        if (c.clean) {
            EXPECT_EQ(why, "") << shown << " is clean";
        } else {
            EXPECT_NE(why, "") << shown << " is not clean";
            EXPECT_EQ(why.find('\n'), std::string::npos) << "a reason on more than one line: " << why;
        }
    }
}

} // namespace
