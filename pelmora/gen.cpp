// pelmora_gen: prints one pelmora input.
//   pelmora_gen <seed>                the small case the differential test
//                                     uses for that seed (varying white space)
//   pelmora_gen <seed> <shape> <n>    a large case for benchmarks (random,
//                                     random9, ties, nondecreasing,
//                                     decreasing: gen.h, largePelmoraCase),
//                                     0 <= n < 2^30, ten values a line
//   pelmora_gen <seed> <shape> <n> <K>
//                                     a case of the test set (full, wide,
//                                     digits, equal, up, upties, down, walk,
//                                     extremes, mountains, span: gen.h,
//                                     planPelmoraCase), 0 <= n <= 2 * 10^6,
//                                     in the exact layout
//   pelmora_gen <seed> values <K> <a>...
//                                     the case of these values (at most
//                                     1000), in the exact layout
// A bad command line (a seed that is not a plain decimal number, an unknown
// shape, a number out of range, a missing or extra argument, --help) prints
// the usage on stderr and exits with status 2.
#include "gen.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

static void usage(const char* why)
{
    fprintf(stderr,
            "pelmora_gen: %s\n"
            "usage: pelmora_gen <seed>\n"
            "       pelmora_gen <seed> random|random9|ties|nondecreasing|decreasing|chains-root|chains-step <n>\n"
            "       pelmora_gen <seed> full|wide|digits|equal|up|upties|down|walk|extremes|mountains|span <n> <K>\n"
            "       pelmora_gen <seed> values <K> <a>...\n",
            why);
    exit(2);
}

// A decimal number: an optional minus sign (when lo < 0), then digits only,
// within [lo, hi]; otherwise the usage, naming the argument.
static long long number(const char* text, long long lo, long long hi, const char* what)
{
    std::string s = text, why = std::string(what) + " \"" + s + "\" is not a decimal number in [" +
                                std::to_string(lo) + ", " + std::to_string(hi) + "]";
    size_t digits = s.size() > 0 && s[0] == '-' && lo < 0 ? 1 : 0;
    if (s.size() == digits || s.size() - digits > 18) usage(why.c_str());
    for (size_t i = digits; i < s.size(); i++)
        if (s[i] < '0' || s[i] > '9') usage(why.c_str());
    long long value = strtoll(text, nullptr, 10);
    if (value < lo || value > hi) usage(why.c_str());
    return value;
}

// The seed: digits only, up to 2^64 - 1.
static uint64_t seedOf(const char* text)
{
    std::string s = text;
    std::string why = "seed \"" + s + "\" is not a decimal number in [0, 18446744073709551615]";
    if (s.empty() || s.size() > 20) usage(why.c_str());
    uint64_t value = 0;
    for (char d : s) {
        if (d < '0' || d > '9' || value > (UINT64_MAX - uint64_t(d - '0')) / 10) usage(why.c_str());
        value = value * 10 + uint64_t(d - '0');
    }
    return value;
}

static void write(const std::string& text)
{
    if (fwrite(text.data(), 1, text.size(), stdout) != text.size() || fflush(stdout) != 0) {
        fprintf(stderr, "pelmora_gen: cannot write the input\n");
        exit(1);
    }
}

int main(int argc, char** argv)
{
    if (argc < 2) usage("no seed");
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") usage("the forms");
    Rng rng(seedOf(argv[1]));
    if (argc == 2) {
        PelmoraCase c = smallPelmoraCase(rng);
        write(pelmoraInput(c, rng));
        return 0;
    }
    std::string shape = argv[2];
    PelmoraCase c;
    if (shape == "values") {
        if (argc < 4) usage("values: no K");
        if (argc - 4 > 1000) usage("values: more than 1000 values");
        c.K = int(number(argv[3], INT_MIN, INT_MAX, "K"));
        for (int i = 4; i < argc; i++) c.a.push_back(int(number(argv[i], INT_MIN, INT_MAX, "a value")));
        write(pelmoraPlanInput(c));
        return 0;
    }
    if (argc == 3) usage("no n");
    // The shape is known before a case of n values is made.
    PelmoraCase probe;
    Rng probeRng(0);
    bool bench = largePelmoraCase(probeRng, shape, 0, probe), plan = planPelmoraCase(probeRng, shape, 0, 0, probe);
    if (!bench && !plan) usage(("unknown shape " + shape).c_str());
    if (argc == 4) {
        if (!bench) usage(("shape " + shape + " needs <n> <K>").c_str());
        int n = int(number(argv[3], 0, (1LL << 30) - 1, "n"));
        largePelmoraCase(rng, shape, n, c);
        static char buf[1 << 16];
        setvbuf(stdout, buf, _IOFBF, sizeof buf);
        printf("%d %d\n", n, c.K);
        for (size_t i = 0; i < c.a.size(); i++)
            printf("%d%c", c.a[i], (i + 1) % 10 == 0 || i + 1 == c.a.size() ? '\n' : ' ');
        if (fflush(stdout) != 0) {
            fprintf(stderr, "pelmora_gen: cannot write the input\n");
            return 1;
        }
        return 0;
    }
    if (!plan) usage(("shape " + shape + " takes <n> only").c_str());
    if (argc > 5) usage("too many arguments");
    int n = int(number(argv[3], 0, 2000000, "n"));
    int K = int(number(argv[4], INT_MIN, INT_MAX, "K"));
    planPelmoraCase(rng, shape, n, K, c);
    write(pelmoraPlanInput(c));
    return 0;
}
