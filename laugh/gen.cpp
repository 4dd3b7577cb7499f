// laugh_gen <seed> [<shape> ...]: prints one laugh input.
// With only a seed: the small case the differential test uses for that seed.
//   large <length>        a long a/h word for the benchmarks (largeLaughWord)
// The shapes of the test set (gen.h), each written in its exact layout:
// "n", then the word on a line of its own (none when n = 0):
//   repeat <count> <piece>              the piece (1 to 100 letters) count times
//   random <length> <letters>           letters drawn from the given ones
//   stretches <length> <longest> <last> alternating stretches of up to longest
//                                       letters, the last `last` letters one stretch
// The word has at most 2 * 10^7 letters. A bad argument (a seed that is not a
// plain decimal number, an unknown shape, a number out of range, an argument
// missing or left over) gets the usage line and status 2.
#include "gen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const char* const usage =
    "usage: laugh_gen <seed> [large <length> | repeat <count> <piece> | random <length> <letters> |\n"
    "                         stretches <length> <longest> <last>]\n";
static const long long maxLength = 20000000;

[[noreturn]] static void badArguments(const char* why)
{
    fprintf(stderr, "laugh_gen: %s\n%s", why, usage);
    exit(2);
}

// A plain decimal number (digits only) from lo to hi.
static unsigned long long number(const char* text, unsigned long long lo, unsigned long long hi, const char* what)
{
    size_t length = strlen(text);
    bool plain = length > 0 && length <= 20 && strspn(text, "0123456789") == length;
    unsigned long long value = 0;
    for (size_t i = 0; plain && i < length; i++) {
        unsigned digit = unsigned(text[i] - '0');
        plain = value <= (~0ULL - digit) / 10;
        value = value * 10 + digit;
    }
    if (!plain || value < lo || value > hi) {
        std::string why = std::string(what) + " \"" + text + "\" is not a number from " + std::to_string(lo) +
                          " to " + std::to_string(hi);
        badArguments(why.c_str());
    }
    return value;
}

// 1 to 100 lowercase letters.
static std::string letters(const char* text, const char* what)
{
    size_t length = strlen(text);
    if (length < 1 || length > 100 || strspn(text, "abcdefghijklmnopqrstuvwxyz") != length)
        badArguments((std::string(what) + " \"" + text + "\" is not 1 to 100 lowercase letters").c_str());
    return text;
}

static void writeInput(const std::string& word)
{
    printf("%zu\n", word.size());
    if (!word.empty()) {
        fwrite(word.data(), 1, word.size(), stdout);
        putchar('\n');
    }
}

int main(int argc, char** argv)
{
    if (argc < 2 || strcmp(argv[1], "--help") == 0) badArguments("expected a seed");
    Rng rng(number(argv[1], 0, ~0ULL, "the seed"));
    if (argc == 2) {
        std::string word = smallLaughWord(rng);
        fputs(laughInput(word, rng).c_str(), stdout);
        return 0;
    }
    struct Shape {
        const char* name;
        int arguments; // after the shape's name
    };
    const Shape shapes[] = {{"large", 1}, {"repeat", 2}, {"random", 2}, {"stretches", 3}};
    std::string shape = argv[2];
    int expected = -1;
    for (const Shape& s : shapes)
        if (shape == s.name) expected = 3 + s.arguments;
    if (expected < 0) badArguments(("unknown shape \"" + shape + "\"").c_str());
    if (argc != expected) badArguments(argc < expected ? "an argument is missing" : "too many arguments");

    if (shape == "large") {
        std::string word = largeLaughWord(rng, (long long)number(argv[3], 0, INT32_MAX, "the length"));
        printf("%zu\n", word.size());
        fwrite(word.data(), 1, word.size(), stdout);
        putchar('\n');
    } else if (shape == "repeat") {
        std::string piece = letters(argv[4], "the piece");
        long long count = (long long)number(argv[3], 0, maxLength / piece.size(), "the count");
        writeInput(repeatedWord(piece, count));
    } else if (shape == "random") {
        long long length = (long long)number(argv[3], 0, maxLength, "the length");
        writeInput(randomWord(rng, length, letters(argv[4], "the letters")));
    } else {
        long long length = (long long)number(argv[3], 0, maxLength, "the length");
        long long longest = (long long)number(argv[4], 1, maxLength, "the longest stretch");
        long long last = (long long)number(argv[5], 0, (unsigned long long)length, "the last stretch");
        writeInput(stretchesWord(rng, length, longest, last));
    }
    return 0;
}
