// The pieces of the judge that need no process: the test plan, the
// validator's table of cases, the changed inputs a validator must reject,
// verdicts and time limits, the answer comparison, and the package rules on
// names and problem.yaml. Every function that reads a file's text reports a
// fault as std::runtime_error with "FILE:LINE: what".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// ---- the test plan, <task>/tests.txt ----
// A line is blank, "# comment", or "GROUP NAME GENERATOR ARG...": GROUP
// sample or secret, NAME [a-z0-9][a-z0-9-]* and unique, GENERATOR the task's
// <task>_gen, at least one ARG (the seed), every ARG a plain word of
// letters, digits and . _ - (no quotes, no shell characters).
struct PlannedTest {
    std::string group, name;
    std::vector<std::string> args;  // the generator's arguments
    int line = 0;
};
std::vector<PlannedTest> parsePlan(const std::string& text, const std::string& task, const std::string& file);

// ---- the validator's table, <task>/validator_cases.txt ----
// Blocks separated by a line "---"; a block's first line is "expect: valid"
// or "expect: TEXT" (TEXT a part of the validator's report), the rest its
// input, each line ended by a line feed; a last line "<no final line feed>"
// drops the final line feed (alone in its block, the input is empty), and
// <CR>, <TAB>, <NUL> stand for those bytes.
struct ValidatorCase {
    bool valid = false;
    std::string expected;  // the part of the report, when not valid
    std::string input;
    int line = 0;          // the line of its "expect:"
};
std::vector<ValidatorCase> parseValidatorCases(const std::string& text, const std::string& file);

// ---- inputs a validator must reject ----
struct ChangedInput {
    std::string how;   // "a blank doubled", ...
    std::string text;
};
// A valid input changed once in each of these ways, those that apply: the
// first blank doubled, a blank before the first line feed, the first line
// feed doubled, a leading zero on the first integer token, 200 junk
// characters appended. Each leaves an input that breaks the exact layout.
std::vector<ChangedInput> changedInputs(const std::string& input);
// Junk: an empty file, 1 KiB of random bytes, the printable ASCII bytes,
// random printable text (seeded, so the same every run).
std::vector<ChangedInput> junkInputs(uint64_t seed);

// ---- verdicts ----
enum class Verdict { accepted, wrongAnswer, timeLimit, runTimeError, judgeError };
const char* verdictName(Verdict v);          // "accepted", "wrong answer", ...
const char* verdictFolder(Verdict v);        // "accepted", "wrong_answer", ...
// The worse of two: judge error > run-time error > time limit > wrong answer > accepted.
Verdict worse(Verdict a, Verdict b);
// The verdict a wrong solution declares on its first line,
// "// VERDICT: the mistake"; throws when the line is not of that form.
Verdict declaredVerdict(const std::string& source, const std::string& file);
// The time limit in whole seconds for the slowest accepted CPU time:
// max(1, ceil(5 * slowest)).
int timeLimitFor(double slowestSeconds);

// ---- answers ----
// Token by token, blanks and line ends in any amount, letter case ignored.
bool sameTokens(const std::string& a, const std::string& b);

// ---- package rules ----
// A file or folder name a package may hold: [a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}.
bool validFileName(const std::string& name);
// A problem folder's name: [a-z0-9]+.
bool validProblemName(const std::string& name);
// problem.yaml as this project writes it: "key: value" lines and one
// "limits:" with indented "key: value" lines. Returns the faults found (a
// key the format does not define, a license that is none of its values or
// lacks an owner, a limit that is not a positive number); fills outputMiB
// with limits.output (8 by default) and validation with the validation key
// ("default" when absent).
std::vector<std::string> checkProblemYaml(const std::string& text, int& outputMiB, std::string& validation);
