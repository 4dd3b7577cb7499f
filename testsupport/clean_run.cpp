#include "testsupport/clean_run.h"
#include "testsupport/tasks.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace {

// An integer in its usual decimal form: an optional '-' (only when
// allowMinus), then digits with no leading zero; "-0" is not one.
bool isInteger(std::string_view text, bool allowMinus)
{
    if (allowMinus && text.starts_with('-')) {
        text.remove_prefix(1);
        if (text == "0") return false;
    }
    if (text.empty() || (text[0] == '0' && text.size() > 1)) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// line without its final '\n' holds count integers separated by single blanks.
bool isIntegerRow(std::string_view line, int count)
{
    for (int i = 0; i < count; i++) {
        size_t end = i + 1 < count ? line.find(' ') : line.size();
        if (end == std::string_view::npos || !isInteger(line.substr(0, end), true)) return false;
        line.remove_prefix(i + 1 < count ? end + 1 : end);
    }
    return true;
}

bool wellFormed(AnswerForm form, std::string_view out)
{
    if (!out.ends_with('\n')) return false;
    out.remove_suffix(1);
    switch (form) {
    case AnswerForm::integer: return isInteger(out, true);
    case AnswerForm::natural: return isInteger(out, false);
    case AnswerForm::seating: { // "NO", or "YES" and a line of 0 and 1 separated by single blanks
        if (out == "NO") return true;
        if (!out.starts_with("YES\n") || out.size() % 2 != 1) return false;
        for (size_t i = 4; i < out.size(); i++)
            if (i % 2 == 0 ? out[i] != '0' && out[i] != '1' : out[i] != ' ') return false;
        return true;
    }
    }
    return false;
}

const char* formText(AnswerForm form)
{
    switch (form) {
    case AnswerForm::integer: return "one integer line";
    case AnswerForm::natural: return "one line of an integer that is not negative";
    case AnswerForm::seating: return "NO, or YES and a line of 0s and 1s separated by single blanks";
    }
    return "";
}

// The lines of text, each without its '\n'; false when the last has none.
bool splitLines(std::string_view text, std::vector<std::string_view>& lines)
{
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) return false;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return true;
}

std::string lineCount(size_t n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

} // namespace

std::string whyNotClean(const std::string& task, const RunResult& r)
{
    const TaskInfo* t = findTask(task);
    if (!t) return "unknown task \"" + task + "\"";
    // path's line of its four derived values, written before it answers and
    // before it reports the answer out of range.
    const bool derivedLine = t->stderrLine == StderrLine::fourIntegers;

    if (r.err.find("Sanitizer") != std::string::npos || r.err.find("runtime error") != std::string::npos)
        return "a sanitizer report on stderr";
    if (r.timedOut) return "timed out";
    if (r.signal) return "killed by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")";
    if (r.exitCode != 0 && r.exitCode != 1) return "exit status " + std::to_string(r.exitCode);

    const std::string status = "exit status " + std::to_string(r.exitCode) + ": ";
    const std::string out = task + ".out";
    if (!r.outExists) return status + "no " + out;
    std::vector<std::string_view> lines;
    if (!splitLines(r.err, lines)) return status + "the last line on stderr does not end in a line feed";
    // path's line of derived values, when it comes first.
    size_t derived = derivedLine && !lines.empty() && isIntegerRow(lines[0], 4) ? 1 : 0;

    if (r.exitCode == 0) {
        if (!wellFormed(t->answer, r.out)) return status + out + " is not " + formText(t->answer);
        if (derivedLine && derived == 0) return status + "stderr does not begin with the four derived values";
        if (lines.size() > derived)
            return status + lineCount(lines.size()) + " on stderr, a normal run writes " + lineCount(derived);
        return "";
    }
    if (!r.out.empty()) return status + out + " holds " + std::to_string(r.out.size()) + " bytes, not none";
    if (lines.size() != derived + 1)
        return status + lineCount(lines.size()) + " on stderr, not one error line" +
               (derivedLine ? " (after the four derived values)" : "");
    if (!lines[derived].starts_with(task + ": ")) return status + "the error line does not begin with \"" + task + ": \"";
    return "";
}
