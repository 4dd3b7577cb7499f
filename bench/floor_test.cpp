// The I/O floor's checksums against a plain reference, on inputs with every
// kind of blank, long runs of blanks, and tokens and words cut by the buffer's
// end at every place (small buffers) and at the real 1 MiB boundary.
#include "floor.h"
#include "testsupport/rng.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using iofloor::Checksum;

namespace {

// Checks Floor by working out every checksum a second way: the whole text is split into tokens in
// memory and folded plainly, while Floor reads the same bytes back from a temporary file. The two
// results are compared as strings. The buffer capacity travels as a template argument through a
// check functor, so one text can be run through buffers from 32 bytes to 1 MiB. Both sides share
// iofloor::blank, so they agree by construction on what separates tokens.
std::vector<std::string> tokensOf(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text) {
        if (iofloor::blank(c)) {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

// Tokens of the form -?[0-9]+, value modulo 2^64.
uint64_t valueOf(const std::string& token)
{
    // The token must not be empty. A lone "-" leaves no digits to read and gives 0, as the floor's
    // parsers do.
    bool negative = token[0] == '-';
    uint64_t x = 0;
    for (size_t i = negative; i < token.size(); i++) x = x * 10 + uint64_t(token[i] - '0');
    // Unsigned wrap-around: "-34" becomes 2^64 - 34, and adding 12 to it gives 2^64 - 22.
    return negative ? 0 - x : x;
}

Checksum referenceIntegers(const std::string& text)
{
    Checksum c;
    for (const std::string& token : tokensOf(text)) c.tokens++, c.sum += valueOf(token);
    return c;
}

// Tokens after the second are ignored, because the floor stops at the first blank after the word.
// A number with no word leaves the length and the xor at 0.
Checksum referenceLaugh(const std::string& text)
{
    Checksum c;
    std::vector<std::string> tokens = tokensOf(text);
    if (tokens.empty()) return c;
    c.tokens = 1, c.sum = valueOf(tokens[0]);
    if (tokens.size() < 2) return c;
    c.wordLength = tokens[1].size();
    for (char ch : tokens[1]) c.wordXor ^= (unsigned char)ch;
    return c;
}

enum class Parse { bytes, wide, laugh };

template <size_t Capacity>
Checksum runFloor(const std::string& text, Parse parse)
{
    FILE* file = tmpfile();
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value, which this function cannot
    // do.
    EXPECT_NE(file, nullptr);
    if (!file) return {};
    fwrite(text.data(), 1, text.size(), file);
    // A stream must be repositioned between writing and reading; this also brings Floor to the
    // first byte.
    rewind(file);
    auto floor = std::make_unique<iofloor::Floor<Capacity>>(); // value-initialised: zero-filled
    floor->open(file);
    Checksum c = parse == Parse::laugh  ? floor->laugh()
                 : parse == Parse::wide ? floor->template integers<true>()
                                        : floor->integers();
    fclose(file);
    return c;
}

// Checksum has no operator==; as text, a mismatch also prints all four numbers.
std::string show(const Checksum& c)
{
    return std::to_string(c.tokens) + " " + std::to_string(c.sum) + " " + std::to_string(c.wordLength) + " " +
           std::to_string(c.wordXor);
}

template <size_t Capacity>
void expectIntegers(const std::string& text, const std::string& what)
{
    std::string expected = show(referenceIntegers(text));
    EXPECT_EQ(show(runFloor<Capacity>(text, Parse::bytes)), expected)
        << what << ", buffer " << Capacity << ", " << text.size() << " bytes";
    EXPECT_EQ(show(runFloor<Capacity>(text, Parse::wide)), expected)
        << what << ", eight digits at a time, buffer " << Capacity << ", " << text.size() << " bytes";
}

template <size_t Capacity>
void expectLaugh(const std::string& text, const std::string& what)
{
    EXPECT_EQ(show(runFloor<Capacity>(text, Parse::laugh)), show(referenceLaugh(text)))
        << what << ", buffer " << Capacity << ", " << text.size() << " bytes";
}

// The capacities start at 32, the least that Floor accepts; 33 and 47 are not multiples of the
// eight-byte load, and 1 << 20 is the size io_floor uses. The check is an object with a templated
// operator() because a function template cannot be passed without first fixing its Capacity.
template <class Check>
void onEveryBuffer(const std::string& text, const std::string& what, Check check)
{
    check.template operator()<32>(text, what);
    check.template operator()<33>(text, what);
    check.template operator()<47>(text, what);
    check.template operator()<64>(text, what);
    check.template operator()<1000>(text, what);
    check.template operator()<(1 << 20)>(text, what);
}

struct IntegersCheck {
    template <size_t Capacity>
    void operator()(const std::string& text, const std::string& what) const { expectIntegers<Capacity>(text, what); }
};

struct LaughCheck {
    template <size_t Capacity>
    void operator()(const std::string& text, const std::string& what) const { expectLaugh<Capacity>(text, what); }
};

// Never empty, so a number or word placed after it cannot merge with the one before.
std::string blanks(Rng& rng)
{
    static const char* const kinds[] = {" ", "\n", "\r\n", "\t", " \t", "\v", "\f", "\r"};
    std::string s;
    int pieces = rng.chance(1, 4) ? int(rng.between(2, 6)) : 1;
    for (int i = 0; i < pieces; i++) s += kinds[rng.between(0, 7)];
    // A run this long can fill the smaller buffers with blanks alone, so that a refill carries
    // nothing over.
    if (rng.chance(1, 50)) s += std::string(size_t(rng.between(100, 5000)), rng.chance(1, 2) ? ' ' : '\n');
    return s;
}

std::string number(Rng& rng)
{
    std::string s = rng.chance(1, 3) ? "-" : "";
    // At most 24 digits and a sign, 25 bytes, which fits the smallest buffer. Floor drops a cut
    // token that fills its whole buffer, so numbers of 32 bytes or more would no longer match the
    // reference. 24 digits also exceed 64 bits, which exercises the wrap modulo 2^64.
    int digits = int(rng.between(1, rng.chance(1, 10) ? 24 : 10));
    for (int i = 0; i < digits; i++) s += char('0' + rng.between(0, 9));
    return s;
}

std::string word(Rng& rng, size_t length)
{
    std::string s;
    for (size_t i = 0; i < length; i++) {
        // Control bytes 1 to 8 and 14 to 31: the gap, 9 to 13, holds blanks, which would end the
        // word early. These bytes trip the floor's "below '!'" flag and must still be folded in as
        // part of the word. Bytes from 128 up must not trip it.
        if (rng.chance(1, 200)) s += char(rng.between(0, 1) ? 1 + rng.between(0, 7) : 14 + rng.between(0, 17));
        else if (rng.chance(1, 500)) s += char(rng.between(128, 255));
        else s += "ahxz"[rng.between(0, 3)];
    }
    return s;
}

} // namespace

TEST(IoFloor, EdgeInputs)
{
    // 18446744073709551615 is 2^64 - 1, so with the 1 after it the sum wraps to 0 over two tokens.
    for (std::string text : {"", " ", "\r\n\r\n", "7", "-", "-0", "12 -34", "12 -34\r\n", "\t\t5\t\t",
                             "18446744073709551615 1", "99999999999999999999999 -99999999999999999999999"}) {
        onEveryBuffer(text, "integers \"" + text + "\"", IntegersCheck{});
        onEveryBuffer(text, "laugh \"" + text + "\"", LaughCheck{});
    }
    // For laugh only, since valueOf cannot read words as integers. The literal is split after \x1f
    // because a hex escape would swallow the following "a". The explicit length 7 keeps the 0
    // byte, making a word of four bytes.
    std::vector<std::string> laughTexts = {"3 aha", "3 aha\n", "3\r\n\taha\r\nxyz 77", "0 ", "0\n\n",
                                           "5 a\x01h\x1f" "a b", std::string("4 ah\0a\n", 7)};
    for (const std::string& text : laughTexts) {
        onEveryBuffer(text, "laugh \"" + text + "\"", LaughCheck{});
    }
}

TEST(IoFloor, RandomIntegers)
{
    Rng rng(11);
    for (int round = 0; round < 20; round++) {
        std::string text = rng.chance(1, 2) ? blanks(rng) : "";
        // The last five rounds reach at least 1 MiB, so that even the largest buffer has to be
        // refilled.
        size_t size = round < 15 ? size_t(rng.between(0, 3000)) : size_t(rng.between(1, 3) << 20);
        while (text.size() < size) text += number(rng) + blanks(rng);
        if (rng.chance(1, 2)) text += number(rng); // no blank at the very end
        onEveryBuffer(text, "round " + std::to_string(round), IntegersCheck{});
    }
}

TEST(IoFloor, TokensCutAtTheMegabyte)
{
    const size_t megabyte = 1 << 20;
    for (size_t before = 0; before <= 26; before++) {
        // The token "-1234...", CR LF-ended, starts `before` bytes before the end of the first buffer.
        std::string text;
        while (text.size() + 10 < megabyte - before) text += "123456789 ";
        // The loop leaves 1 to 10 bytes to pad, so the next token starts exactly at megabyte -
        // before.
        text += std::string(megabyte - before - text.size(), before % 2 ? ' ' : '\t');
        // The long token is 23 bytes. From 1 to 22 bytes before the boundary it is cut inside, at
        // 23 it ends right there, at 24 the cut falls between CR and LF, and at 26 it splits the
        // 77.
        text += "-1234567890123456789012\r\n77\r\n";
        expectIntegers<1 << 20>(text, "token cut " + std::to_string(before) + " bytes in");
        // A run of blanks across the boundary, and a number token after it.
        std::string spaced(megabyte - before, ' ');
        spaced[0] = '5';
        // The blanks run on to before + 3 bytes past the boundary. For laugh, "-6" is then the
        // word, of length 2.
        spaced += std::string(2 * before + 3, '\n') + "-6";
        expectIntegers<1 << 20>(spaced, "blanks across the boundary, " + std::to_string(before));
        expectLaugh<1 << 20>(spaced, "laugh, blanks across the boundary, " + std::to_string(before));
    }
    // Whole refills of nothing but blanks must not be taken for the end of the input; the 2 after
    // them still has to be counted.
    std::string longBlanks(3 * megabyte + 5, ' ');
    longBlanks[0] = '1';
    longBlanks += "2\r\n";
    expectIntegers<1 << 20>(longBlanks, "three megabytes of blanks");
}

TEST(IoFloor, RandomWords)
{
    Rng rng(12);
    // Up to 80 bytes covers two 32-byte steps and the tails after them. The length is only what
    // was asked for: without blanks in between, the "ah" below joins the word, and the reference
    // follows suit.
    for (size_t length = 0; length <= 80; length++) {
        std::string text = number(rng) + blanks(rng) + word(rng, length);
        if (rng.chance(1, 2)) text += blanks(rng);
        if (rng.chance(1, 3)) text += "ah " + number(rng);
        onEveryBuffer(text, "word of " + std::to_string(length), LaughCheck{});
    }
    for (int round = 0; round < 6; round++) {
        size_t length = size_t(rng.between(1, 3 << 20));
        std::string text = number(rng) + std::string(size_t(rng.between(1, 3000)), ' ') + word(rng, length);
        // In even rounds the word runs to the end of the input, so it ends by a refill that reads
        // nothing instead of by a blank.
        if (round % 2) text += "\r\n12 ahha\n";
        onEveryBuffer(text, "long word " + std::to_string(round), LaughCheck{});
    }
    // The word starting at each place near the megabyte's end.
    for (size_t before = 0; before <= 40; before++) {
        std::string text = "100000 ";
        // Newlines pad so that the word starts `before` bytes ahead of the boundary; up to 31, its
        // very first 32-byte load already reaches the stop byte. The number need not equal the
        // word's length, as neither side compares them.
        text += std::string((1 << 20) - before - text.size(), '\n') + word(rng, 100000) + "\n";
        expectLaugh<1 << 20>(text, "word from " + std::to_string(before) + " bytes before the boundary");
    }
}
