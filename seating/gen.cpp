// seating_gen: prints one seating input.
//   seating_gen <seed>
//       the small case the differential test uses for that seed (gen.h,
//       smallSeatingCase; varying white space).
//   seating_gen <seed> k0|k1|tenth|whole[-no] <n>
//       the counts of a random seating of n seats, k = 0, k = 1, k = n/10 or
//       2k+1 = n (an even n taken one lower); with "-no" one count is raised
//       by one, so that the answer is "NO" (gen.h, largeSeatingCase).
//   seating_gen <seed> random|cycles|mixed|zeros|ones[-raise|-move] <n> <k>
//       a seating of that kind, its counts damaged or not (gen.h,
//       shapedSeatingCase); every count stays in 0..2k+1.
//   seating_gen <seed> given <n> <k> <count>...
//       exactly these n counts (the seed is not used).
// Every form but the first writes line 1 "n k" and line 2 the counts, one
// blank between tokens. 1 <= n <= 10^8, 0 <= k, 2k+1 <= n. A bad command
// line (a seed that is not a decimal number, an unknown shape, a size out of
// range, an argument missing or left over, --help) gets the usage on stderr
// and status 2.
#include "gen.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

static const char* const usage =
    "usage: seating_gen <seed> [k0|k1|tenth|whole[-no] <n>]\n"
    "       seating_gen <seed> random|cycles|mixed|zeros|ones[-raise|-move] <n> <k>\n"
    "       seating_gen <seed> given <n> <k> <count>...\n";

[[noreturn]] static void badUsage(const std::string& why)
{
    fprintf(stderr, "seating_gen: %s\n%s", why.c_str(), usage);
    exit(2);
}

// A plain decimal number (digits only, an optional '-' where negative is
// allowed) within [lo, hi], or the usage.
static long long number(const char* text, long long lo, long long hi, const char* what)
{
    const char* digits = text + (text[0] == '-' && lo < 0);
    bool plain = *digits != 0;
    for (const char* p = digits; *p; p++) plain = plain && *p >= '0' && *p <= '9';
    errno = 0;
    long long value = plain ? strtoll(text, nullptr, 10) : 0;
    if (!plain || errno == ERANGE || value < lo || value > hi)
        badUsage(std::string(what) + " \"" + text + "\" is not a number in [" + std::to_string(lo) + ", " +
                 std::to_string(hi) + "]");
    return value;
}

static uint64_t seedOf(const char* text)
{
    bool plain = *text != 0;
    for (const char* p = text; *p; p++) plain = plain && *p >= '0' && *p <= '9';
    errno = 0;
    unsigned long long seed = plain ? strtoull(text, nullptr, 10) : 0;
    if (!plain || errno == ERANGE) badUsage(std::string("the seed \"") + text + "\" is not a decimal number");
    return seed;
}

static const long long maxN = 100000000;

// "n k", then the counts on one line.
static void writeCase(const SeatingCase& t)
{
    std::string text = std::to_string(t.n) + " " + std::to_string(t.k) + "\n";
    for (int i = 0; i < t.n; i++) {
        text += std::to_string(t.counts[i]);
        text += i + 1 < t.n ? ' ' : '\n';
        if (text.size() >= (1 << 20)) fwrite(text.data(), 1, text.size(), stdout), text.clear();
    }
    fwrite(text.data(), 1, text.size(), stdout);
}

// shape's part before the last '-', and the part after it ("" when none).
static void splitShape(const std::string& shape, std::string& seating, std::string& damage)
{
    size_t dash = shape.rfind('-');
    seating = dash == std::string::npos ? shape : shape.substr(0, dash);
    damage = dash == std::string::npos ? "" : shape.substr(dash + 1);
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") badUsage("usage asked for");
    if (argc < 2) badUsage("no seed");
    Rng rng(seedOf(argv[1]));
    if (argc == 2) {
        SeatingCase t = smallSeatingCase(rng);
        fputs(seatingInput(t, rng).c_str(), stdout);
        return 0;
    }
    std::string shape = argv[2], seating, damage;
    splitShape(shape, seating, damage);
    if (seating == "k0" || seating == "k1" || seating == "tenth" || seating == "whole") {
        if (damage != "" && damage != "no") badUsage("unknown shape \"" + shape + "\"");
        if (argc != 4) badUsage("shape " + shape + " takes <n> alone");
        int n = int(number(argv[3], 1, maxN, "n"));
        writeCase(largeSeatingCase(rng, seating, n, damage == "no"));
        return 0;
    }
    if (shape == "given") {
        if (argc < 5) badUsage("shape given takes <n> <k> <count>...");
        int n = int(number(argv[3], 1, maxN, "n"));
        int k = int(number(argv[4], 0, (n - 1) / 2, "k"));
        if (argc != 5 + n) badUsage("shape given: " + std::to_string(argc - 5) + " counts for n = " + std::to_string(n));
        SeatingCase t;
        t.n = n;
        t.k = k;
        for (int i = 0; i < n; i++) t.counts.push_back(int(number(argv[5 + i], INT_MIN, INT_MAX, "a count")));
        writeCase(t);
        return 0;
    }
    bool known = seating == "random" || seating == "cycles" || seating == "mixed" || seating == "zeros" ||
                 seating == "ones";
    if (!known || (damage != "" && damage != "raise" && damage != "move")) badUsage("unknown shape \"" + shape + "\"");
    if (argc != 5) badUsage("shape " + shape + " takes <n> <k>");
    int n = int(number(argv[3], 1, maxN, "n"));
    int k = int(number(argv[4], 0, (n - 1) / 2, "k"));
    writeCase(shapedSeatingCase(rng, seating, n, k, damage));
    return 0;
}
