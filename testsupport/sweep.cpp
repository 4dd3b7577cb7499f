/*
 * Runs a solver on valid inputs, then on seeded random corruptions of them, and reports bad
 * endings through gtest. robustnessSweep first requires the untouched inputs to be answered, then
 * cycles through them, passing each through damageInput and judging the run with whyNotClean. The
 * random choices come from an Rng built from the seed, so a damaged input can be rebuilt from its
 * base and seed.
 */
#include "testsupport/sweep.h"

#include "testsupport/clean_run.h"
#include "testsupport/rng.h"
#include "testsupport/run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
// Unlike std::isspace, plain comparisons accept negative chars.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// [begin, end) of every whitespace-separated token.
std::vector<std::pair<size_t, size_t>> tokens(const std::string& text)
{
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t i = 0; i < text.size();) {
        if (isSpace(text[i])) { ++i; continue; }
        size_t j = i;
        while (j < text.size() && !isSpace(text[j])) ++j;
        spans.emplace_back(i, j);
        i = j;
    }
    return spans;
}

std::string replaceRandomToken(const std::string& text, Rng& rng, const std::vector<std::string>& choices)
{
    auto spans = tokens(text);
    // Blank text has no token to replace, so the choice becomes the whole input; this also keeps
    // spans.size() - 1 from wrapping.
    if (spans.empty()) return choices[rng.between(0, choices.size() - 1)];
    auto [b, e] = spans[rng.between(0, spans.size() - 1)];
    return text.substr(0, b) + choices[rng.between(0, choices.size() - 1)] + text.substr(e);
}

const std::vector<std::string> garbage = {"x", "12abc", "1.5", "-", "+", "--1", "0x10", "1e5", "+-3", "\xd9\xa3", ","};
const std::vector<std::string> outOfRange = {"2147483648", "-2147483649", "4294967296", "9223372036854775808",
                                             "-9223372036854775809", "99999999999999999999999"};
// Holds the limits of signed 32-bit and 64-bit integers themselves, where outOfRange starts one
// step beyond them.
const std::vector<std::string> extremes = {"2147483647", "-2147483648", "0", "-1", "1073741824",
                                           "9223372036854775807", "-9223372036854775808"};

} // namespace

std::string toCrlf(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

std::string printable(const std::string& text)
{
    std::string shown;
    for (unsigned char c : text.substr(0, 300)) {
        if (c == '\n') shown += "\\n";
        else if (c >= 0x20 && c < 0x7f && c != '\\') shown += char(c);
        else {
            // A backslash lands here too, as \x5c, so it can't pass for the start of an escape. c
            // is unsigned, so byte 0xd9 gives \xd9 without sign extension.
            char esc[8];
            snprintf(esc, sizeof esc, "\\x%02x", c);
            shown += esc;
        }
    }
    if (text.size() > 300) shown += "...(" + std::to_string(text.size()) + " bytes)";
    return shown;
}

std::string damageInput(const std::string& input, uint64_t seed)
{
    Rng rng(seed);
    switch (rng.between(0, 6)) {
    case 0: // cut short at a random byte
        return input.substr(0, rng.between(0, input.empty() ? 0 : input.size() - 1));
    case 1:
        return replaceRandomToken(input, rng, garbage);
    case 2:
        return replaceRandomToken(input, rng, outOfRange);
    case 3:
        return replaceRandomToken(input, rng, extremes);
    case 4: { // a few random bytes written over, or put in
        std::string text = input;
        int count = int(rng.between(1, 6));
        size_t at = rng.between(0, text.size());
        std::string bytes;
        for (int i = 0; i < count; i++) bytes += char(rng.between(0, 255));
        // at may equal the size, where the bytes are appended. Overwriting near the end can
        // lengthen the text: three bytes written at offset 4 of 5 give 7.
        if (rng.chance(1, 2) && at < text.size()) text.replace(at, bytes.size(), bytes);
        else text.insert(at, bytes);
        return text;
    }
    case 5: // a token dropped
    {
        auto spans = tokens(input);
        if (spans.empty()) return input;
        auto [b, e] = spans[rng.between(0, spans.size() - 1)];
        // The blanks on both sides stay, so dropping 2 from "1 2 3" leaves two in a row.
        return input.substr(0, b) + input.substr(e);
    }
    default: { // CRLF line ends, sometimes cut as well
        std::string text = toCrlf(input);
        if (rng.chance(1, 2) && !text.empty()) text.resize(rng.between(0, text.size() - 1));
        return text;
    }
    }
}

void robustnessSweep(const SweepOptions& options)
{
    // A failed ASSERT returns from the function, so the modulo by valid.size() below never divides
    // by zero.
    ASSERT_FALSE(options.valid.empty());
    // The unchanged inputs answer, and CRLF line ends answer the same.
    for (const std::string& input : options.valid) {
        RunResult plain = runSolver(options.exe, options.task, input);
        ASSERT_EQ(plain.exitCode, 0) << plain.describe() << "\ninput: " << printable(input);
        ASSERT_EQ(whyNotClean(options.task, plain), "") << plain.describe() << "\nanswer: " << printable(plain.out);
        RunResult crlf = runSolver(options.exe, options.task, toCrlf(input));
        EXPECT_EQ(crlf.exitCode, 0) << crlf.describe();
        EXPECT_EQ(crlf.out, plain.out) << "CRLF line ends changed the answer; input: " << printable(input);
    }

    int failures = 0;
    for (int run = 0; run < options.runs && failures < 5; run++) {
        // Runs get consecutive seeds: options.seed 1 and run 4 give 1000007. With three valid
        // inputs that run damages index 1, which the printed seed alone does not tell.
        uint64_t seed = options.seed * 1000003 + run;
        const std::string& base = options.valid[run % options.valid.size()];
        std::string input = damageInput(base, seed);
        RunOptions limit;
        limit.timeLimitSeconds = 20;
        RunResult r = runSolver(options.exe, options.task, input, limit);
        std::string why = whyNotClean(options.task, r);
        if (why.empty()) continue;
        failures++;
        ADD_FAILURE() << options.task << ": damaged input (sweep seed " << seed << ") ended badly: " << why << "\n"
                      << r.describe() << "\noutput: " << printable(r.out) << "\ninput: " << printable(input);
    }
}
