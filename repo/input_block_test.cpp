// The shared input block, tested once for every task of the registry
// (tasks.txt) and on every build of each: as built, with the small reading
// buffer and with the plain bit helpers and line count (-DPLAIN_BITS). Each
// task gives its frame: where an integer item stands in a short input of its
// own, an input that declares more items than it holds, and inputs for a
// pipe. The table of cases then makes the inputs:
// - bytes glued to a number (the bytes on either side of the digits, '/'
//   and ':'), after one digit and after more digits than the fast paths take;
// - a token cut by the buffer's end, and one longer than three buffers;
// - declared counts beyond the file's end, from a file and through a pipe,
//   which fail at the first missing item without memory for the count;
// - input through a named pipe: the same answers and reports as from a file;
// - report places after long runs of line feeds (the line count's SSE2 and
//   plain code).
#include "seating/gen.h"
#include "testsupport/checks.h"
#include "testsupport/pipe.h"
#include "testsupport/programs.h"
#include "testsupport/rng.h"
#include "testsupport/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An integer item of a task's input: the input is before + token + after,
// and a report on the token names item; range is the item's bounds as a
// report shows them.
struct Slot {
    std::string before, after, item, range;
    std::string digit; // a one-digit token that the item takes
};

// An input that declares far more items than it holds, and its report.
struct Beyond {
    std::string input, err;
};

struct Frame {
    std::vector<Slot> slots;
    std::vector<Beyond> beyond;
    // Inputs that must give the same through a pipe as from a file; B is the
    // build's reading buffer (a large input spans three of them).
    std::vector<std::string> (*pipeInputs)(size_t B);
};

const std::string int32 = "[-2147483648, 2147483647]";
const std::string int64 = "[-9223372036854775808, 9223372036854775807]";

std::vector<std::string> pelmoraPipe(size_t B)
{
    std::string values;
    Rng rng(12);
    int n = 0;
    for (; values.size() <= 3 * B; n++) values += std::to_string(rng.between(-1000000000, 1000000000)) + (n % 7 ? " " : "\n");
    std::string large = std::to_string(n) + " 7\n" + values;
    return {"6 3\n3 1 4 1 5 9\n", large, "", "3 0\n1 x 3\n", "2 3000000000 1 2\n", "4 0\n1 2\n",
            large.substr(0, large.size() - 9) + " 1.5\n"};
}

std::vector<std::string> pencilsPipe(size_t B)
{
    std::string groups;
    Rng rng(13);
    int n = 0;
    for (; groups.size() <= 3 * B; n++) {
        int m = int(rng.between(0, 4));
        groups += std::to_string(m);
        for (int j = 0; j < m; j++) {
            groups += ' ';
            groups += std::to_string(rng.between(-1000000000, 1000000000));
        }
        groups += "\n";
    }
    std::string large = std::to_string(n) + " " + std::to_string(n / 200 + 1) + "\n" + groups;
    return {"4 2\n3 3 1 2\n2 100 2\n3 60 50 55\n2 55 58\n", large, "", "2 1 1 5 2x 1 2", "1 1 2 7 12abc",
            large.substr(0, large.size() / 2)};
}

std::vector<std::string> seatingPipe(size_t B)
{
    Rng rng(14);
    SeatingCase t = largeSeatingCase(rng, "k1", int(3 * B / 2) + 7, false);
    std::string large = std::to_string(t.n) + " " + std::to_string(t.k) + "\n";
    for (int x : t.counts) large += std::to_string(x) + " ";
    return {"7 1\n1 2 2 1 1 1 1\n", large, "", "0 0\n", "5 3 1 1 1 1 1", "7 1\n1 2 2 x 1 1 1",
            large.substr(0, large.size() / 2)};
}

std::vector<std::string> laughPipe(size_t B)
{
    std::string word(3 * B, 'a');
    for (size_t i = B / 100; i < 2 * B + B / 2; i++) word[i] = i % 2 ? 'h' : 'a';
    return {"6\nahahah\n", std::to_string(word.size()) + " " + word, "", "x ahah", "5 ahah", "3000000000 a",
            "3 " + word};
}

std::vector<std::string> pathPipe(size_t)
{
    return {"6 10 5 5\n", "1 2 3", "1 2\n  three 4", "9223372036854775808 0 0 0", "0 0 0 2305843009213693953", ""};
}

// The frame of each task; a registered task without one fails its tests.
const std::map<std::string, Frame>& frames()
{
    static const std::map<std::string, Frame> all = {
        {"pelmora",
         {{{"2 ", " 1 2\n", "K", int32, "3"}, {"3 0\n1 ", " 3\n", "a[1]", int32, "2"},
           {"3 0\n1 2 ", "\n", "a[2]", int32, "3"}},
          {{"1073741823 5\n1 2 3\n", "pelmora: pelmora.in:3:1: a[3]: expected an integer, found end of file\n"}},
          pelmoraPipe}},
        {"pencils",
         {{{"2 1 ", " 5", "count of group 0", "[0, 2147483647]", "1"},
           {"2 1\n1 5\n1 ", "\n", "value 0 of group 1", int32, "7"},
           {"1 1 2 7 ", "", "value 1 of group 0", int32, "8"}},
          {{"1000000000 1 1 5", "pencils: pencils.in:1:17: count of group 1: expected an integer, found end of file\n"},
           {"1 1 2000000000 5 6",
            "pencils: pencils.in:1:19: value 2 of group 0: expected an integer, found end of file\n"},
           {"2000000000 1 1 5\n", "pencils: pencils.in:2:1: count of group 1: expected an integer, found end of file\n"},
           {"1 1 2000000000 5 6\n",
            "pencils: pencils.in:2:1: value 2 of group 0: expected an integer, found end of file\n"}},
          pencilsPipe}},
        {"seating",
         {{{"", " 1", "n", int32, "3"}, {"3 1\n1 ", " 1", "counts[1]", int32, "1"},
           {"3 0\n1 ", " 0", "counts[1]", int32, "0"}},
          {{"1000000000 0\n1 0 1\n", "seating: seating.in:3:1: counts[3]: expected an integer, found end of file\n"}},
          seatingPipe}},
        {"laugh", {{{"", " ahah", "n", int32, "4"}, {"", " a", "n", int32, "1"}}, {}, laughPipe}},
        {"path",
         {{{"", " 1 2 3", "x1", int64, "1"}, {"1 ", " 3 4", "x2", int64, "2"}, {"1 2 3 ", "", "x4", int64, "4"}},
          {},
          pathPipe}},
    };
    return all;
}

// One build of one task.
struct Build {
    const char* task;
    const char* name; // default, smallbuffer, plainbits
    const char* exe;
    size_t bufferBytes;
};
void PrintTo(const Build& build, std::ostream* out) { *out << build.task << "_" << build.name; }

std::vector<Build> builds()
{
    std::vector<Build> all;
    for (const TaskPrograms& programs : taskPrograms) {
        all.push_back({programs.task, "default", programs.solver, INPUT_BUFFER_BYTES});
        all.push_back({programs.task, "smallbuffer", programs.smallBuffer, SMALL_INPUT_BUFFER_BYTES});
        all.push_back({programs.task, "plainbits", programs.plainBits, INPUT_BUFFER_BYTES});
    }
    return all;
}

class InputBlock : public testing::TestWithParam<Build> {
protected:
    const Build& build() const { return GetParam(); }
    const Frame& frame() const
    {
        auto found = frames().find(build().task);
        if (found == frames().end())
            throw std::invalid_argument(std::string("repo/input_block_test.cpp has no frame for ") + build().task);
        return found->second;
    }
    // The report on the token that starts at input[at], as item.
    std::string report(const std::string& input, size_t at, const std::string& item, const std::string& why) const
    {
        size_t line = 1 + size_t(std::count(input.begin(), input.begin() + long(at), '\n'));
        size_t lineStart = input.rfind('\n', at == 0 ? 0 : at - 1);
        size_t column = lineStart == std::string::npos || at == 0 ? at + 1 : at - lineStart;
        return std::string(build().task) + ": " + build().task + ".in:" + std::to_string(line) + ":" +
               std::to_string(column) + ": " + item + ": " + why + "\n";
    }
};

// Every glued form of a one-digit token and of 18-digit ones (longer than
// the fast paths take), at every slot: "expected an integer" naming it.
TEST_P(InputBlock, BytesGluedToANumber)
{
    std::vector<Rejection> cases;
    for (const Slot& slot : frame().slots)
        for (const std::string& number : {slot.digit, std::string("123456789012345678"),
                                          std::string("-123456789012345678"), std::string("100000000000000000")})
            for (const std::string& token : {number + ":", ":" + number, number + "/", "/" + number}) {
                std::string input = slot.before + token + slot.after;
                cases.push_back({input, report(input, slot.before.size(), slot.item,
                                               "expected an integer, found \"" + token + "\"")});
            }
    expectRejections(build().exe, build().task, cases);
}

// A token cut by the end of the reading buffer: "D:" with its digit the
// buffer's last byte, and an 18-digit one glued to ':' cut after its ninth
// digit; and a token longer than three buffers, whose report shows its place
// and the first bytes of its start, not of the buffer it ends in.
TEST_P(InputBlock, TokensCutByTheBuffersEnd)
{
    const size_t B = build().bufferBytes;
    std::vector<Rejection> cases;
    for (const Slot& slot : frame().slots) {
        ASSERT_LT(slot.before.size() + 9, B) << slot.item;
        for (const auto& [token, lastByte] :
             {std::pair{slot.digit + ":", size_t(0)}, std::pair{std::string("123456789012345678:"), size_t(8)}}) {
            std::string lead = slot.before + std::string(B - 1 - lastByte - slot.before.size(), ' ');
            std::string input = lead + token + slot.after;
            ASSERT_EQ(input[B - 1], token[lastByte]);
            cases.push_back(
                {input, report(input, lead.size(), slot.item, "expected an integer, found \"" + token + "\"")});
        }
        const std::string longToken = "2" + std::string(3 * B, '1');
        std::string input = slot.before + longToken + slot.after;
        cases.push_back({input, report(input, slot.before.size(), slot.item,
                                       longToken.substr(0, 40) + "... is out of range " + slot.range)});
    }
    expectRejections(build().exe, build().task, cases);
}

// Report places after runs of line feeds of every length around the line
// count's steps (16 and 64 bytes, 63 steps of 64 bytes before its counters
// are summed, 128-byte chunks in the plain count) and longer than the
// buffer: line feeds alone, among blanks, and among carriage returns.
TEST_P(InputBlock, ReportPlacesAfterRunsOfLineFeeds)
{
    const Slot& slot = frame().slots.front();
    const size_t sumSpan = 63 * 64;
    std::vector<Rejection> cases;
    for (size_t length : {size_t(1), size_t(15), size_t(16), size_t(17), size_t(127), size_t(128), size_t(129),
                          sumSpan - 1, sumSpan, sumSpan + 1, 2 * sumSpan + 5, build().bufferBytes + 3})
        for (int pattern = 0; pattern < 3; pattern++) {
            std::string gap(length % 16, ' ');
            for (size_t j = 0; j < length; j++)
                gap += pattern == 0 ? '\n' : pattern == 1 ? (j % 3 == 2 ? '\n' : ' ') : (j % 2 ? '\n' : '\r');
            std::string input = slot.before + gap + " x" + slot.after;
            cases.push_back({input, report(input, input.size() - slot.after.size() - 1, slot.item,
                                           "expected an integer, found \"x\"")});
        }
    expectRejections(build().exe, build().task, cases);
}

// A file or a pipe that declares far more items than it holds fails at the
// first missing one, without taking memory for the declared count.
TEST_P(InputBlock, DeclaredCountsBeyondTheFile)
{
    if (frame().beyond.empty()) GTEST_SKIP() << build().task << " declares no count of items";
    for (const Beyond& c : frame().beyond) {
        RunResult file = runSolver(build().exe, build().task, c.input);
        RunResult pipe = runSolverThroughPipe(build().exe, build().task, c.input);
        for (const RunResult* r : {&file, &pipe}) {
            const char* from = r == &file ? "file" : "pipe";
            EXPECT_EQ(r->exitCode, 1) << from << ", " << c.input << ": " << r->describe();
            EXPECT_EQ(r->out, "") << from << ", " << c.input;
            EXPECT_EQ(r->err, c.err) << from << ", " << c.input;
            EXPECT_LT(r->maxRssKiB, 64 * 1024) << from << ", " << c.input << ": memory was taken for the count";
        }
    }
}

// An input that can be read only once: answers and reports are the same as
// from a file and come at once; so are the reports of the glued and cut
// tokens.
TEST_P(InputBlock, InputThroughAPipe)
{
    std::vector<std::string> inputs = frame().pipeInputs(build().bufferBytes);
    for (const Slot& slot : frame().slots) {
        inputs.push_back(slot.before + slot.digit + ":" + slot.after);
        inputs.push_back(slot.before + std::string(build().bufferBytes - 1 - slot.before.size(), ' ') + slot.digit +
                         ":" + slot.after);
    }
    expectSameThroughPipe(build().exe, build().task, inputs);
}

INSTANTIATE_TEST_SUITE_P(Task, InputBlock, testing::ValuesIn(builds()), testing::PrintToStringParamName());

} // namespace
