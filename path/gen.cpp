// path_gen <seed> [<shape> ...]: prints one path input.
// With only a seed: the small case the differential test uses for that seed.
// The shapes of the test set, written in its exact layout, one line
// "x1 x2 x3 x4":
//   values <x1> <x2> <x3> <x4>            these four numbers (signed 64-bit)
//   least <which> <mlo> <mhi> <spread>    d<which> (1 to 4) the least value, near
//                                         an m drawn from mlo to mhi, the others
//                                         up to spread + 11 above it (gen.h)
// "least" draws again until every value and the answer fit in signed 64
// bits. A bad argument (a seed that is not a plain decimal number, an unknown
// shape, a number out of range, an argument missing or left over) gets the
// usage line and status 2.
#include "brute.h"
#include "gen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const char* const usage =
    "usage: path_gen <seed> [values <x1> <x2> <x3> <x4> | least <which> <mlo> <mhi> <spread>]\n";
// The least and greatest m whose answer fits in signed 64 bits.
static const long long leastM = -6074001002, greatestM = 6074000997;

[[noreturn]] static void badArguments(const std::string& why)
{
    fprintf(stderr, "path_gen: %s\n%s", why.c_str(), usage);
    exit(2);
}

// A decimal number (digits, after a minus sign when negative is allowed) from
// lo to hi; the seed is the one number that may exceed the signed 64 bits.
static unsigned long long magnitudeOf(const char* text, bool& negative, bool& plain)
{
    negative = text[0] == '-';
    const char* digits = text + negative;
    size_t length = strlen(digits);
    plain = length > 0 && length <= 20 && strspn(digits, "0123456789") == length;
    unsigned long long value = 0;
    for (size_t i = 0; plain && i < length; i++) {
        unsigned digit = unsigned(digits[i] - '0');
        plain = value <= (~0ULL - digit) / 10;
        value = value * 10 + digit;
    }
    return value;
}

static unsigned long long seedOf(const char* text)
{
    bool negative, plain;
    unsigned long long value = magnitudeOf(text, negative, plain);
    if (negative || !plain) badArguments(std::string("the seed \"") + text + "\" is not a plain decimal number");
    return value;
}

static long long number(const char* text, long long lo, long long hi, const char* what)
{
    bool negative, plain;
    unsigned long long magnitude = magnitudeOf(text, negative, plain);
    plain = plain && magnitude <= (negative ? 1ULL << 63 : (1ULL << 63) - 1);
    long long value = !plain ? 0 : negative ? -(long long)(magnitude - 1) - 1 : (long long)magnitude;
    if (!plain || value < lo || value > hi)
        badArguments(std::string(what) + " \"" + text + "\" is not a number from " + std::to_string(lo) + " to " +
                     std::to_string(hi));
    return value;
}

int main(int argc, char** argv)
{
    if (argc < 2 || strcmp(argv[1], "--help") == 0) badArguments("expected a seed");
    Rng rng(seedOf(argv[1]));
    long long x[4];
    if (argc == 2) {
        smallPathNumbers(rng, x);
        fputs(pathInput(x, rng).c_str(), stdout);
        return 0;
    }
    std::string shape = argv[2];
    if (shape != "values" && shape != "least") badArguments("unknown shape \"" + shape + "\"");
    if (argc != 7) badArguments(argc < 7 ? "an argument is missing" : "too many arguments");

    if (shape == "values") {
        static const char* const names[4] = {"x1", "x2", "x3", "x4"};
        for (int i = 0; i < 4; i++) x[i] = number(argv[3 + i], INT64_MIN, INT64_MAX, names[i]);
    } else {
        int which = int(number(argv[3], 1, 4, "which"));
        long long mlo = number(argv[4], leastM, greatestM, "mlo");
        long long mhi = number(argv[5], mlo, greatestM, "mhi");
        long long spread = number(argv[6], 0, 1LL << 62, "spread");
        for (int tries = 0;; tries++) {
            if (tries == 1000) badArguments("found no four numbers whose values and answer fit");
            if (!leastPathNumbers(rng, which, rng.between(mlo, mhi), spread, x)) continue;
            PathExpected e = brutePath(x[0], x[1], x[2], x[3]);
            if (e.unfit < 0 && e.answer) break;
        }
    }
    printf("%lld %lld %lld %lld\n", x[0], x[1], x[2], x[3]);
    return 0;
}
