#include "judge/judging.h"

#include "testsupport/rng.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

[[noreturn]] void fault(const std::string& file, int line, const std::string& what)
{
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

std::string trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Whether every byte of s is in chars (and s is not empty).
bool allOf(const std::string& s, const char* chars)
{
    return !s.empty() && s.find_first_not_of(chars) == std::string::npos;
}

const char* const lowerDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
const char* const nameChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-";

} // namespace

std::vector<PlannedTest> parsePlan(const std::string& text, const std::string& task, const std::string& file)
{
    std::vector<PlannedTest> plan;
    std::set<std::string> names;
    std::vector<std::string> lines = splitLines(text);
    if (!text.empty() && text.back() != '\n') fault(file, int(lines.size()), "the last line has no line feed");
    for (size_t i = 0; i < lines.size(); i++) {
        int at = int(i) + 1;
        const std::string& line = lines[i];
        if (line.find_first_not_of(" \t\r\n") == std::string::npos || trim(line)[0] == '#') continue;
        if (line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._- ") !=
            std::string::npos)
            fault(file, at, "a character other than letters, digits, . _ - and blanks: \"" + line + "\"");
        std::vector<std::string> w = words(line);
        if (w.size() < 4)
            fault(file, at, "expected \"GROUP NAME " + task + "_gen SEED ARG...\", found \"" + line + "\"");
        if (w[0] != "sample" && w[0] != "secret") fault(file, at, "the group \"" + w[0] + "\" is neither sample nor secret");
        if (!allOf(w[1].substr(0, 1), lowerDigits) || !allOf(w[1], "abcdefghijklmnopqrstuvwxyz0123456789-")) fault(file, at, "the test name \"" + w[1] + "\" is not [a-z0-9][a-z0-9-]*");
        if (!names.insert(w[1]).second) fault(file, at, "a second test named \"" + w[1] + "\"");
        if (w[2] != task + "_gen") fault(file, at, "the generator is \"" + w[2] + "\", not " + task + "_gen");
        PlannedTest test{w[0], w[1], {w.begin() + 3, w.end()}, at};
        for (const std::string& a : test.args)
            if (!allOf(a, nameChars)) fault(file, at, "the argument \"" + a + "\" is not a plain word");
        plan.push_back(test);
    }
    if (plan.empty()) fault(file, int(lines.size()), "no test");
    return plan;
}

std::vector<ValidatorCase> parseValidatorCases(const std::string& text, const std::string& file)
{
    std::vector<ValidatorCase> cases;
    std::vector<std::string> lines = splitLines(text);
    size_t i = 0;
    while (i < lines.size()) {
        int at = int(i) + 1;
        const std::string& head = lines[i];
        if (head.rfind("expect: ", 0) != 0) fault(file, at, "a block begins \"expect: valid\" or \"expect: REPORT\", not \"" + head + "\"");
        ValidatorCase c;
        c.line = at;
        c.expected = head.substr(8);
        c.valid = c.expected == "valid";
        if (c.expected.empty()) fault(file, at, "an empty expected report");
        bool finalLineFeed = true;
        for (i++; i < lines.size() && lines[i] != "---"; i++) {
            if (!finalLineFeed) fault(file, int(i) + 1, "a line after \"<no final line feed>\"");
            if (lines[i] == "<no final line feed>") {
                finalLineFeed = false;
                if (!c.input.empty()) c.input.pop_back(); // alone, it leaves the empty input
                continue;
            }
            std::string line = lines[i];
            for (auto [escape, byte] : {std::pair<std::string, char>{"<CR>", '\r'}, {"<TAB>", '\t'}, {"<NUL>", '\0'}})
                for (size_t p; (p = line.find(escape)) != std::string::npos;) line.replace(p, escape.size(), 1, byte);
            c.input += line + "\n";
        }
        if (i < lines.size()) i++; // the "---"
        cases.push_back(c);
    }
    if (cases.empty()) fault(file, 1, "no case");
    return cases;
}

std::vector<ChangedInput> changedInputs(const std::string& input)
{
    std::vector<ChangedInput> out;
    size_t blank = input.find(' '), lineFeed = input.find('\n');
    if (blank != std::string::npos) out.push_back({"a blank doubled", std::string(input).insert(blank, " ")});
    if (lineFeed != std::string::npos) {
        out.push_back({"a trailing blank", std::string(input).insert(lineFeed, " ")});
        out.push_back({"a line feed doubled", std::string(input).insert(lineFeed, "\n")});
    }
    for (size_t p = 0; p < input.size(); p++) {
        bool tokenStart = p == 0 || input[p - 1] == ' ' || input[p - 1] == '\n';
        size_t digit = input[p] == '-' ? p + 1 : p;
        if (tokenStart && digit < input.size() && isdigit((unsigned char)input[digit])) {
            out.push_back({"a leading zero", std::string(input).insert(digit, "0")});
            break;
        }
    }
    std::string junk;
    Rng rng(200);
    for (int i = 0; i < 200; i++) junk += char(rng.between('!', '~'));
    out.push_back({"200 junk characters appended", input + junk});
    return out;
}

std::vector<ChangedInput> junkInputs(uint64_t seed)
{
    Rng rng(seed);
    std::string bytes, printable, text;
    for (int i = 0; i < 1024; i++) bytes += char(rng.between(0, 255));
    for (int c = 32; c < 127; c++) printable += char(c);
    for (int i = 0; i < 1024; i++) text += i % 60 == 59 ? '\n' : char(rng.between(' ', '~'));
    return {{"an empty file", ""}, {"1 KiB of random bytes", bytes}, {"the printable bytes", printable},
            {"random text", text}};
}

const char* verdictName(Verdict v)
{
    switch (v) {
    case Verdict::accepted: return "accepted";
    case Verdict::wrongAnswer: return "wrong answer";
    case Verdict::timeLimit: return "time limit exceeded";
    case Verdict::runTimeError: return "run-time error";
    default: return "judge error";
    }
}

const char* verdictFolder(Verdict v)
{
    switch (v) {
    case Verdict::accepted: return "accepted";
    case Verdict::wrongAnswer: return "wrong_answer";
    case Verdict::timeLimit: return "time_limit_exceeded";
    case Verdict::runTimeError: return "run_time_error";
    default: return "judge_error";
    }
}

Verdict worse(Verdict a, Verdict b)
{
    static const Verdict order[] = {Verdict::accepted, Verdict::wrongAnswer, Verdict::timeLimit,
                                    Verdict::runTimeError, Verdict::judgeError};
    auto rank = [](Verdict v) { return std::find(std::begin(order), std::end(order), v) - std::begin(order); };
    return rank(a) >= rank(b) ? a : b;
}

Verdict declaredVerdict(const std::string& source, const std::string& file)
{
    std::string first = source.substr(0, source.find('\n'));
    for (Verdict v : {Verdict::wrongAnswer, Verdict::timeLimit, Verdict::runTimeError}) {
        std::string prefix = std::string("// ") + verdictName(v) + ": ";
        if (first.rfind(prefix, 0) == 0 && first.size() > prefix.size()) return v;
    }
    fault(file, 1, "the first line is not \"// VERDICT: the mistake\" with VERDICT wrong answer, time limit "
                   "exceeded or run-time error: \"" + first + "\"");
}

int timeLimitFor(double slowestSeconds) { return std::max(1, int(std::ceil(slowestSeconds * 5 - 1e-9))); }

bool sameTokens(const std::string& a, const std::string& b)
{
    std::vector<std::string> x = words(a), y = words(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); i++) {
        if (x[i].size() != y[i].size()) return false;
        for (size_t j = 0; j < x[i].size(); j++)
            if (tolower((unsigned char)x[i][j]) != tolower((unsigned char)y[i][j])) return false;
    }
    return true;
}

bool validFileName(const std::string& name)
{
    return name.size() <= 255 && allOf(name, nameChars) && name[0] != '.' && name[0] != '-';
}

bool validProblemName(const std::string& name) { return allOf(name, lowerDigits); }

std::vector<std::string> checkProblemYaml(const std::string& text, int& outputMiB, std::string& validation)
{
    static const std::set<std::string> keys = {"name", "uuid", "author", "source", "source_url", "rights_owner",
                                               "license", "type", "validation", "validator_flags", "keywords",
                                               "limits"};
    static const std::set<std::string> limitKeys = {"time_multiplier", "time_safety_margin", "memory", "output",
                                                    "code", "validation_time", "validation_memory"};
    static const std::set<std::string> licenses = {"unknown", "public domain", "cc0", "cc by", "cc by-sa",
                                                   "educational", "permission"};
    std::vector<std::string> faults;
    std::set<std::string> seen;
    std::string license = "unknown";
    bool owner = false, inLimits = false;
    outputMiB = 8;
    validation = "default";
    std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        std::string where = "problem.yaml:" + std::to_string(i + 1) + ": ";
        const std::string& line = lines[i];
        if (trim(line).empty() || trim(line)[0] == '#') continue;
        bool indented = line[0] == ' ';
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            faults.push_back(where + "not \"key: value\"");
            continue;
        }
        std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        if (indented && inLimits) {
            if (!limitKeys.count(key)) faults.push_back(where + "limits." + key + " is not a key of the format");
            else if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos || std::stod(value) <= 0)
                faults.push_back(where + "limits." + key + " is not a positive number");
            else if (key == "output") outputMiB = std::stoi(value);
            continue;
        }
        if (indented) {
            faults.push_back(where + "an indented line outside limits");
            continue;
        }
        inLimits = key == "limits";
        if (!keys.count(key)) faults.push_back(where + key + " is not a key of the format");
        if (!seen.insert(key).second) faults.push_back(where + "a second " + key);
        if (key == "license") license = value;
        if ((key == "author" || key == "source" || key == "rights_owner") && !value.empty()) owner = true;
        if (key == "author" && value.find_first_of(",&") != std::string::npos)
            faults.push_back(where + "an author name with , or &");
        if (key == "validation") validation = value;
        if (key == "type" && value != "pass-fail") faults.push_back(where + "type is not pass-fail");
    }
    if (!licenses.count(license)) faults.push_back("problem.yaml: the license \"" + license + "\" is none of the format's");
    if (license == "unknown") faults.push_back("problem.yaml: no license");
    if (license != "unknown" && license != "public domain" && !owner)
        faults.push_back("problem.yaml: the license " + license + " needs an author, a source or a rights owner");
    if (license == "public domain" && seen.count("rights_owner"))
        faults.push_back("problem.yaml: public domain takes no rights owner");
    if (!seen.count("uuid")) faults.push_back("problem.yaml: no uuid");
    if (validation != "default" && validation != "custom")
        faults.push_back("problem.yaml: validation is \"" + validation + "\", neither default nor custom");
    return faults;
}
