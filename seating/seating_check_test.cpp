// Tests of seating_check: every seating of small circles judged as a brute
// force judges it, replies longer than the reading buffer, seating's own
// answers accepted, and the verdicts and reports of whole runs.
#include "brute.h"
#include "gen.h"
#include "testsupport/run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>

// The checker's own functions (judge, and the reading and the verification
// behind it), called without a run for each judged reply; its main is renamed
// so that gtest's main runs.
#define main checkerMain
#include "seating_check.cpp"
#undef main

namespace fs = std::filesystem;

namespace {

// judge on replies held in memory, named OUT and ANS in its reports.
Verdict judgeTexts(const SeatingCase& t, std::string output, std::string answer)
{
    FILE* out = fmemopen(output.data(), output.size(), "r");
    FILE* ans = fmemopen(answer.data(), answer.size(), "r");
    if (!out || !ans) throw std::runtime_error("fmemopen failed");
    Verdict v = judge(t.counts.data(), t.n, t.k, out, "OUT", ans, "ANS");
    fclose(out);
    fclose(ans);
    return v;
}

// "YES" and the seats, as seating prints them; with rng, the tokens are
// separated by white space of every kind instead.
std::string yesText(const std::vector<int>& seats, Rng* rng = nullptr)
{
    static const char* const gaps[] = {" ", "\n", "\t", "\r\n", "  \n "};
    std::string text = "YES";
    for (int s : seats) text += (rng ? gaps[rng->between(0, 4)] : " ") + std::to_string(s);
    return rng ? text : "YES\n" + text.substr(4) + "\n";
}

// The seating whose seat i is bit i of mask.
std::vector<int> seatingOf(uint64_t mask, int n)
{
    std::vector<int> seats(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) seats[size_t(i)] = int(mask >> i & 1);
    return seats;
}

std::string describe(const SeatingCase& t)
{
    std::ostringstream text;
    text << "n = " << t.n << ", k = " << t.k << ", counts";
    for (int c : t.counts) text << " " << c;
    return text.str();
}

// Every seating of every circle of up to 10 seats, judged against counts that
// some seating has (those of every seating, up to 7 seats) and counts that
// one change may have left without a seating: accepted exactly when it
// reproduces every count, otherwise a wrong answer that names a window which
// does not hold its count, with the ones it does hold. "NO" is accepted
// exactly when no seating fits. A reference that holds a seating that does not
// fit, or says NO where the judged seating fits, is the judge's fault.
TEST(SeatingCheck, EverySeatingJudgedAsTheBruteForce)
{
    Rng rng(17);
    long long accepts = 0, rejects = 0;
    for (int n = 1; n <= 10; n++) {
        for (int k = 0; 2 * k + 1 <= n; k++) {
            uint64_t seatings = uint64_t(1) << n;
            std::set<std::vector<int>> countSets;
            for (uint64_t mask = 0; mask < seatings; mask++)
                if (n <= 7 || rng.chance(8, int(seatings))) countSets.insert(windowCounts(seatingOf(mask, n), k));
            for (int changed = 0; changed < 4; changed++) {
                std::vector<int> counts = windowCounts(seatingOf(rng.next() % seatings, n), k);
                counts[size_t(rng.between(0, n - 1))] += rng.chance(1, 2) ? 1 : -1;
                countSets.insert(counts);
            }
            for (const std::vector<int>& counts : countSets) {
                SeatingCase t{n, k, counts};
                std::optional<std::vector<int>> reference = bruteSeating(n, k, counts);
                std::string answer = reference ? yesText(*reference) : "NO\n";
                Verdict no = judgeTexts(t, "NO\n", answer);
                ASSERT_EQ(no.code, reference ? wrongAnswer : accepted) << describe(t) << ": " << no.why;
                std::optional<std::vector<int>> wrongSeating;
                for (uint64_t mask = 0; mask < seatings; mask++) {
                    std::vector<int> seats = seatingOf(mask, n), holds = windowCounts(seats, k);
                    std::string output = yesText(seats, &rng);
                    Verdict v = judgeTexts(t, output, answer);
                    if (holds == counts) {
                        ASSERT_EQ(v.code, accepted) << describe(t) << "\noutput: " << output << "\n" << v.why;
                        accepts++;
                        continue;
                    }
                    rejects++;
                    wrongSeating = seats;
                    ASSERT_EQ(v.code, wrongAnswer) << describe(t) << "\noutput: " << output << "\n" << v.why;
                    long long seat = -1;
                    ASSERT_EQ(sscanf(v.why.c_str(), "OUT: window of seat %lld", &seat), 1) << v.why;
                    ASSERT_TRUE(seat >= 0 && seat < n) << v.why;
                    int ones = holds[size_t(seat)], expected = counts[size_t(seat)];
                    ASSERT_NE(ones, expected) << describe(t) << "\noutput: " << output << "\n" << v.why;
                    ASSERT_EQ(v.why, "OUT: window of seat " + std::to_string(seat) + " holds " + std::to_string(ones) +
                                         (ones == 1 ? " one" : " ones") + ", expected " + std::to_string(expected))
                        << describe(t) << "\noutput: " << output;
                }
                if (reference) {
                    Verdict v = judgeTexts(t, yesText(*reference), "NO\n");
                    ASSERT_EQ(v.code, judgeFault) << describe(t) << ": " << v.why;
                    EXPECT_EQ(v.why, "ANS: answer NO, but the seating of OUT reproduces every window count");
                }
                if (wrongSeating) {
                    Verdict v = judgeTexts(t, "NO\n", yesText(*wrongSeating));
                    ASSERT_EQ(v.code, judgeFault) << describe(t) << ": " << v.why;
                    ASSERT_EQ(v.why.rfind("ANS: the reference seating is wrong: window of seat ", 0), 0) << v.why;
                }
            }
        }
    }
    EXPECT_GT(accepts, 1000);
    EXPECT_GT(rejects, 10000);
}

// The checker's code in this test program reads its three files through the
// buffer of its build (CHECK_BUFFER_BYTES: the small one in the /smallbuffer
// suite); otherwise that suite would test the usual buffer a second time.
TEST(SeatingCheck, BuffersOfThisBuild) { EXPECT_EQ(inCapacity, size_t(CHECK_BUFFER_BYTES)); }

// Replies longer than the reading buffer (inCapacity bytes), so that
// tokens, runs of blanks and line ends meet its end: read as short ones are,
// and a fault far in reported at its line and column.
TEST(SeatingCheck, RepliesAcrossTheBuffer)
{
    const int n = int(inCapacity) / 2 + 7; // "YES" and n seats: one buffer and a bit
    Rng rng(23);
    std::vector<int> seats(static_cast<size_t>(n));
    for (int& s : seats) s = int(rng.next() & 1);
    SeatingCase t{n, 1, slidingCounts(seats, 1)};
    const std::string answer = yesText(seats);
    std::string blanks(inCapacity + 3, ' ');
    // The plain form with the token at seat `at` (column 2at+1 of line 2) replaced.
    auto replaced = [&](int at, const std::string& token) {
        std::string text = answer;
        return text.replace(4 + 2 * size_t(at), 1, token);
    };
    // The seat at the buffer's last byte, cut by its end.
    const int cut = (int(inCapacity) - 4) / 2 - 1;
    std::string onePerLine = "YES\n";
    for (int s : seats) onePerLine += std::to_string(s) + "\n";
    std::string bad = answer.substr(0, 4 + 2 * size_t(n) - 2) + "2\n";

    struct Case {
        std::string what, output;
        int code;
        std::string why;
    };
    const std::string ok = "OUT: the seating reproduces every window count";
    const std::string longToken(inCapacity + 10, '1');
    const Case cases[] = {
        {"plain", answer, accepted, ok},
        {"shifted by a byte", " " + answer, accepted, ok},
        {"white space of every kind", yesText(seats, &rng), accepted, ok},
        {"one seat a line", onePerLine, accepted, ok},
        {"blanks longer than the buffer", blanks + "YES" + blanks + answer.substr(3) + blanks, accepted, ok},
        {"a seat cut by the buffer's end", replaced(cut, "0x1"), presentationError,
         "OUT:2:" + std::to_string(2 * cut + 1) + ": seat " + std::to_string(cut) + ": expected 0 or 1, found \"0x1\""},
        {"a token longer than the buffer", replaced(cut, longToken), presentationError,
         "OUT:2:" + std::to_string(2 * cut + 1) + ": seat " + std::to_string(cut) + ": expected 0 or 1, found \"" +
             longToken.substr(0, 40) + "...\""},
        {"the last seat wrong, one seat a line", onePerLine.substr(0, onePerLine.size() - 2) + "7\n",
         presentationError,
         "OUT:" + std::to_string(n + 1) + ":1: seat " + std::to_string(n - 1) + ": expected 0 or 1, found \"7\""},
        {"a seat missing", answer.substr(0, answer.size() - 2), presentationError,
         "OUT:2:" + std::to_string(2 * n - 1) + ": expected " + std::to_string(n) + " seat values, found " +
             std::to_string(n - 1)},
        {"a seat too many", answer + blanks + "1", presentationError,
         "OUT:3:" + std::to_string(blanks.size() + 1) + ": expected the end of the file after " + std::to_string(n) +
             " seat values, found \"1\""},
        {"the last seat 2", bad, presentationError,
         "OUT:2:" + std::to_string(2 * n - 1) + ": seat " + std::to_string(n - 1) + ": expected 0 or 1, found \"2\""},
    };
    for (const Case& c : cases) {
        Verdict v = judgeTexts(t, c.output, answer);
        EXPECT_EQ(v.code, c.code) << c.what << ": " << v.why;
        EXPECT_EQ(v.why, c.why) << c.what;
    }
    // A wrong window far in.
    std::vector<int> wrong = seats;
    wrong[size_t(n - 2)] ^= 1;
    std::vector<int> holds = slidingCounts(wrong, 1);
    int first = 0;
    while (holds[size_t(first)] == t.counts[size_t(first)]) first++;
    Verdict v = judgeTexts(t, yesText(wrong, &rng), answer);
    EXPECT_EQ(v.code, wrongAnswer) << v.why;
    EXPECT_EQ(v.why, "OUT: window of seat " + std::to_string(first) + " holds " +
                         std::to_string(holds[size_t(first)]) + (holds[size_t(first)] == 1 ? " one" : " ones") +
                         ", expected " + std::to_string(t.counts[size_t(first)]));
}

// seating's answer to every random input of its differential test (the same
// seeds and inputs), judged against itself, is accepted: its seating, as it
// prints it, reproduces every count, and its "NO" agrees with itself. The
// answers come from runs of the built seating, as a judge gets them; a case
// that comes again (about half of them: the same counts in other white space)
// has the same answer, and is not run again. Under the sanitizers these runs
// skip the leak check at exit (most of a sanitized run's time): they are
// here for their answers, and seating's own tests check its leaks.
TEST(SeatingCheck, AcceptsSeatingsAnswers)
{
    int yesAnswers = 0;
    std::set<std::tuple<int, int, std::vector<int>>> seen;
    for (uint64_t seed = 1; seed <= 3000; seed++) {
        Rng rng(seed);
        SeatingCase t = smallSeatingCase(rng);
        std::string input = seatingInput(t, rng);
        if (!seen.insert({t.n, t.k, t.counts}).second) continue;
        RunOptions noLeakCheck;
        noLeakCheck.leakCheck = false;
        RunResult s = runSolver(SOLVER, "seating", input, noLeakCheck);
        ASSERT_EQ(s.exitCode, 0) << "replay: seating_gen " << seed << "\n" << s.describe();
        yesAnswers += s.out != "NO\n";
        Verdict v = judgeTexts(t, s.out, s.out);
        ASSERT_EQ(v.code, accepted) << "replay: seating_gen " << seed << "\nanswer: " << s.out << v.why;
    }
    EXPECT_GT(yesAnswers, int(seen.size()) / 2) << "of " << seen.size() << " cases";
}

// A folder of this test's own for the files of whole runs, removed at the end.
struct Scratch {
    fs::path dir;
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "seating-check-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
    }
    ~Scratch() { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};

// Runs checker with args (where "DIR" stands for the scratch folder) on the
// file seating.in, as INPUT, in a folder of its own, with its standard input
// from the file stdinFrom (DIR stands for the folder there too; none when
// empty); DIR stands for the scratch folder in its stderr.
RunResult runChecker(const Scratch& scratch, const std::vector<std::string>& args,
                     const std::string& checker = CHECKER, std::string stdinFrom = "")
{
    auto placed = [&](std::string arg) {
        if (arg.rfind("DIR", 0) == 0) arg.replace(0, 3, scratch.dir.string());
        return arg;
    };
    std::vector<std::string> shown;
    for (const std::string& arg : args) shown.push_back(placed(arg));
    RunOptions options = onFileOptions();
    if (!stdinFrom.empty()) options.stdinFrom = placed(stdinFrom);
    RunResult r = runSolverOnFile(checker, "seating", (scratch.dir / "seating.in").string(), shown, options);
    for (size_t at; (at = r.err.find(scratch.dir.string())) != std::string::npos;)
        r.err.replace(at, scratch.dir.string().size(), "DIR");
    return r;
}

// seating's answers to the large inputs of its tests, judged against
// themselves in whole runs (in both conventions): its "YES" answers, read
// across many buffers, and its "NO" answers.
TEST(SeatingCheck, AcceptsSeatingsAnswersToLargeInputs)
{
    struct Case {
        std::string shape;
        int n;
        bool no;
    };
    const Case cases[] = {{"k0", 300007, false}, {"k1", 300007, false}, {"tenth", 300000, false},
                          {"whole", 200001, false}, {"k1", 300007, true}, {"tenth", 300000, true}};
    Scratch scratch;
    for (const Case& c : cases) {
        Rng rng(7);
        SeatingCase t = largeSeatingCase(rng, c.shape, c.n, c.no);
        std::string input = std::to_string(t.n) + " " + std::to_string(t.k) + "\n";
        for (int x : t.counts) input += std::to_string(x) + " ";
        RunResult s = runSolver(SOLVER, "seating", input);
        ASSERT_EQ(s.exitCode, 0) << c.shape << " " << c.n << ": " << s.describe();
        scratch.write("seating.in", input);
        scratch.write("answer", s.out);
        RunResult r = runChecker(scratch, {"seating.in", "DIR/answer", "DIR/answer"});
        EXPECT_EQ(r.exitCode, accepted) << c.shape << " " << c.n << ": " << r.describe();
        EXPECT_EQ(r.err, c.no ? "seating_check: DIR/answer: answer NO, as DIR/answer says\n"
                              : "seating_check: DIR/answer: the seating reproduces every window count\n")
            << c.shape << " " << c.n;
        fs::create_directories(scratch.dir / "feedback");
        RunResult v = runChecker(scratch, {"seating.in", "DIR/answer", "DIR/feedback"}, VALIDATOR, "DIR/answer");
        EXPECT_EQ(v.exitCode, 42) << "validator, " << c.shape << " " << c.n << ": " << v.describe();
    }
}

// What the checker wrote into DIR/feedback/judgemessage.txt ("" when there is
// no such file), with DIR standing for the scratch folder.
std::string judgeMessage(const Scratch& scratch)
{
    std::ifstream in(scratch.dir / "feedback" / "judgemessage.txt", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    for (size_t at; (at = text.find(scratch.dir.string())) != std::string::npos;)
        text.replace(at, scratch.dir.string().size(), "DIR");
    return text;
}

// The two conventions of a whole run. testlib's: "seating_check INPUT OUTPUT
// ANSWER", the verdict's code as the exit status. The output validator's:
// "seating_check_validator INPUT ANSWER FEEDBACK_DIR < OUTPUT", status 42
// accepted, 43 a wrong answer or a malformed OUTPUT, 3 the judge's files at
// fault, the reports naming OUTPUT "stdin", and the line on stderr also in
// FEEDBACK_DIR/judgemessage.txt.
int validatorStatus(int code) { return code == accepted ? 42 : code == judgeFault ? 3 : 43; }

// text with every name of a file replaced by "stdin", where name is not the
// start of a longer path.
std::string namingStdin(std::string text, const std::string& name)
{
    for (size_t at = 0; (at = text.find(name, at)) != std::string::npos;) {
        if (at + name.size() < text.size() && text[at + name.size()] == '/') {
            at += name.size();
            continue;
        }
        text.replace(at, name.size(), "stdin");
        at += 5;
    }
    return text;
}

// Whole runs: the exit status of every verdict, and its line on stderr, in
// both conventions (one table: each case gives the verdict once).
TEST(SeatingCheck, VerdictsAndReports)
{
    const std::string in7 = "7 1\n1 2 2 1 1 1 1\n", yes7 = "YES\n0 1 1 0 0 1 0\n"; // its only seating
    const std::string in6 = "6 1\n1 1 1 1 1 1\n", yes6 = "YES\n1 0 0 1 0 0\n";    // one of three
    const std::string in4 = "4 1\n1 1 1 1\n";                                      // no seating
    const std::vector<std::string> usual = {"seating.in", "DIR/out", "DIR/ans"};
    struct Case {
        std::string input;
        std::optional<std::string> output, answer; // nullopt: no such file
        int code;
        std::string err;
        std::vector<std::string> args = {};        // empty: usual
    };
    const Case cases[] = {
        // accepted
        {in6, "YES\n0 1 0 0 1 0\n", yes6, 0, "DIR/out: the seating reproduces every window count"},
        {in6, "  YES\r\n0\t0 1\r\n\r\n0  0\n1", yes6, 0, "DIR/out: the seating reproduces every window count"},
        {in7, yes7, yes7, 0, "DIR/out: the seating reproduces every window count"},
        {in4, "NO", "NO\n", 0, "DIR/out: answer NO, as DIR/ans says"},
        // wrong answers
        {in7, "YES\n0 1 1 0 1 1 0\n", yes7, 1, "DIR/out: window of seat 3 holds 2 ones, expected 1"},
        {in7, "YES 1 1 1 1 1 1 1", yes7, 1, "DIR/out: window of seat 0 holds 3 ones, expected 1"},
        {in4, "YES\n1 0 0 0\n", "NO\n", 1, "DIR/out: window of seat 2 holds 0 ones, expected 1"},
        {"3 0\n1 0 1\n", "YES\n1 1 1\n", "YES\n1 0 1\n", 1, "DIR/out: window of seat 1 holds 1 one, expected 0"},
        {in7, "NO\n", yes7, 1, "DIR/out: answer NO, but a seating exists"},
        // presentation errors
        {in7, "", yes7, 2, "DIR/out:1:1: expected YES or NO, found end of file"},
        {in7, "\n\n  ", yes7, 2, "DIR/out:3:3: expected YES or NO, found end of file"},
        {in7, "yes\n0 1 1 0 0 1 0\n", yes7, 2, "DIR/out:1:1: expected YES or NO, found \"yes\""},
        {in7, "No", yes7, 2, "DIR/out:1:1: expected YES or NO, found \"No\""},
        {in7, "YES0 1 1 0 0 1 0", yes7, 2, "DIR/out:1:1: expected YES or NO, found \"YES0\""},
        {in7, std::string("\x7f" "ELF\x02\x01\x01\x00\x00", 9), yes7, 2,
         "DIR/out:1:1: expected YES or NO, found \"\\x7fELF\\x02\\x01\\x01\\x00\\x00\""},
        {in7, "YES\n", yes7, 2, "DIR/out:2:1: expected 7 seat values, found 0"},
        {in7, "YES\n0 1 1 0 0 1\n", yes7, 2, "DIR/out:3:1: expected 7 seat values, found 6"},
        {in7, "YES\n0 1 1 0 0 1 0 1\n", yes7, 2,
         "DIR/out:2:15: expected the end of the file after 7 seat values, found \"1\""},
        {in7, "NO\nYES\n", yes7, 2, "DIR/out:2:1: expected the end of the file after NO, found \"YES\""},
        {in7, "YES\n0 1 2 0 0 1 0\n", yes7, 2, "DIR/out:2:5: seat 2: expected 0 or 1, found \"2\""},
        {in7, "YES\n0 +1 1 0 0 1 0\n", yes7, 2, "DIR/out:2:3: seat 1: expected 0 or 1, found \"+1\""},
        {in7, "YES\n0 1 1 -0 0 1 0\n", yes7, 2, "DIR/out:2:7: seat 3: expected 0 or 1, found \"-0\""},
        {in7, "YES\n0 01 1 0 0 1 0\n", yes7, 2, "DIR/out:2:3: seat 1: expected 0 or 1, found \"01\""},
        {in7, "YES\n0 1 1 0 0 1 " + std::string(60, '1'), yes7, 2,
         "DIR/out:2:13: seat 6: expected 0 or 1, found \"" + std::string(40, '1') + "...\""},
        {in7, "-1\n", yes7, 2, "DIR/out:1:1: expected YES or NO, found \"-1\""},
        {in7, "NaN\n", yes7, 2, "DIR/out:1:1: expected YES or NO, found \"NaN\""},
        {in7, std::string(3, '\0'), yes7, 2, "DIR/out:1:1: expected YES or NO, found \"\\x00\\x00\\x00\""},
        {in7, std::string("YES\n0 1 1\0 0 0 1 0\n", 19), yes7, 2,
         "DIR/out:2:5: seat 2: expected 0 or 1, found \"1\\x00\""},
        {in7, "YES\n0 1 1 0 0 1 -1\n", yes7, 2, "DIR/out:2:13: seat 6: expected 0 or 1, found \"-1\""},
        {in7, "YES\n0 1 1 0 0 1 NaN\n", yes7, 2, "DIR/out:2:13: seat 6: expected 0 or 1, found \"NaN\""},
        {in7, "YES\n0 1 1 0 0 1 2147483648\n", yes7, 2,
         "DIR/out:2:13: seat 6: expected 0 or 1, found \"2147483648\""},
        {in7, "2147483648\n", yes7, 2, "DIR/out:1:1: expected YES or NO, found \"2147483648\""},
        // the judge's files, or the checker's arguments
        {"7 1\n1 2 x 1 1 1 1\n", yes7, yes7, 3, "seating.in:2:5: counts[2]: expected an integer, found \"x\""},
        {"7 1\n1 2 2: 1 1 1 1\n", yes7, yes7, 3, "seating.in:2:5: counts[2]: expected an integer, found \"2:\""},
        {"7 1\n1 2 /2 1 1 1 1\n", yes7, yes7, 3, "seating.in:2:5: counts[2]: expected an integer, found \"/2\""},
        {"5 3 1 1 1 1 1", "NO\n", "NO\n", 3, "seating.in:1:3: k: 2k+1 = 7 exceeds n = 5"},
        {"", "NO\n", "NO\n", 3, "seating.in:1:1: n: expected an integer, found end of file"},
        {in7, yes7, yes7, 3, "cannot open none.in: No such file or directory", {"none.in", "DIR/out", "DIR/ans"}},
        {in7, yes7, "YES\n0 1 1\n", 3, "DIR/ans:3:1: expected 7 seat values, found 3"},
        {in7, "", "maybe", 3, "DIR/ans:1:1: expected YES or NO, found \"maybe\""},
        {in7, "NO\n", "YES\n1 1 1 0 0 1 0\n", 3,
         "DIR/ans: the reference seating is wrong: window of seat 0 holds 2 ones, expected 1"},
        {in7, yes7, "NO\n", 3, "DIR/ans: answer NO, but the seating of DIR/out reproduces every window count"},
        {in7, yes7, std::nullopt, 3, "cannot open DIR/ans: No such file or directory"},
        {in7, std::nullopt, yes7, 3, "cannot open DIR/out: No such file or directory"},
        {in7, yes7, yes7, 3, "cannot read DIR: Is a directory", {"seating.in", "DIR", "DIR/ans"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& args = c.args.empty() ? usual : c.args; // INPUT OUTPUT ANSWER
        std::string what = "input \"" + c.input + "\", output \"" + c.output.value_or("(none)") + "\", answer \"" +
                           c.answer.value_or("(none)") + "\"";
        {
            Scratch scratch;
            scratch.write("seating.in", c.input);
            if (c.output) scratch.write("out", *c.output);
            if (c.answer) scratch.write("ans", *c.answer);
            RunResult r = runChecker(scratch, args);
            EXPECT_EQ(r.exitCode, c.code) << what << ": " << r.describe();
            EXPECT_EQ(r.err, "seating_check: " + c.err + "\n") << what;
            EXPECT_FALSE(r.outExists) << what << ": the checker writes no seating.out";
        }
        // The validator reads OUTPUT on its standard input, which a missing
        // file cannot be.
        if (!c.output) continue;
        Scratch scratch;
        scratch.write("seating.in", c.input);
        scratch.write("out", *c.output);
        if (c.answer) scratch.write("ans", *c.answer);
        fs::create_directory(scratch.dir / "feedback");
        RunResult r = runChecker(scratch, {args[0], args[2], "DIR/feedback"}, VALIDATOR, args[1]);
        std::string err = "seating_check: " + namingStdin(c.err, args[1]) + "\n";
        EXPECT_EQ(r.exitCode, validatorStatus(c.code)) << "validator, " << what << ": " << r.describe();
        EXPECT_EQ(r.err, err) << "validator, " << what;
        EXPECT_EQ(judgeMessage(scratch), err) << "validator, " << what;
        EXPECT_FALSE(r.outExists) << "validator, " << what << ": the checker writes no seating.out";
    }
}

// The calls of each convention: too few arguments; and for the output
// validator a feedback folder that cannot be written (the judge's fault,
// reported on stderr alone) and the flags a judge adds after FEEDBACK_DIR,
// which it ignores.
TEST(SeatingCheck, Calls)
{
    const std::string in7 = "7 1\n1 2 2 1 1 1 1\n", yes7 = "YES\n0 1 1 0 0 1 0\n";
    struct Case {
        const char* checker;
        std::vector<std::string> args;
        int status;
        std::string err;
        bool feedback; // the line is in DIR/feedback/judgemessage.txt too
    };
    const std::string yes = "seating_check: stdin: the seating reproduces every window count\n";
    const Case cases[] = {
        {CHECKER, {"seating.in", "DIR/out"}, 3, "seating_check: usage: seating_check INPUT OUTPUT ANSWER\n", false},
        {CHECKER, {"seating.in", "DIR/out", "DIR/out", "DIR/out"}, 3,
         "seating_check: usage: seating_check INPUT OUTPUT ANSWER\n", false},
        {VALIDATOR, {"seating.in", "DIR/out"}, 3,
         "seating_check: usage: seating_check INPUT ANSWER FEEDBACK_DIR < OUTPUT\n", false},
        {VALIDATOR, {"seating.in", "DIR/out", "DIR/none"}, 3,
         "seating_check: cannot open DIR/none/judgemessage.txt: No such file or directory\n", false},
        {VALIDATOR, {"seating.in", "DIR/out", "DIR/feedback"}, 42, yes, true},
        {VALIDATOR, {"seating.in", "DIR/out", "DIR/feedback/", "-x", "--flag", "DIR/none"}, 42, yes, true},
    };
    for (const Case& c : cases) {
        Scratch scratch;
        scratch.write("seating.in", in7);
        scratch.write("out", yes7);
        fs::create_directory(scratch.dir / "feedback");
        RunResult r = runChecker(scratch, c.args, c.checker, "DIR/out");
        std::string what = std::string(c.checker);
        for (const std::string& arg : c.args) what += " " + arg;
        EXPECT_EQ(r.exitCode, c.status) << what << ": " << r.describe();
        EXPECT_EQ(r.err, c.err) << what;
        EXPECT_EQ(judgeMessage(scratch), c.feedback ? c.err : "") << what;
    }
}

} // namespace
