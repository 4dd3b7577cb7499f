// path: reads four signed 64-bit integers x1..x4, writes the four derived values
// d1 = 4(x1 - x3), d2 = 4x4 - 3, d3 = 4x3 - 2, d4 = 4(x2 - x4) + 3 as one line
// to stderr, and prints (m / 2 + 1) * ((m + 1) / 2 + 1) for m, the least of
// them (divisions truncate toward zero). Values that would leave the signed
// 64-bit range are reported, never wrapped. Time and memory O(1).
#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const char* const inName = "path.in";
static const char* const outName = "path.out";

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "path: %s\n", message.c_str());
    exit(1);
}

// ---- Input: whitespace-separated tokens through one reused buffer ----

static char inBuf[1 << 16];
static size_t inPos = 0, inLen = 0;
static long long inStart = 0; // file offset of inBuf[0]

// The next byte without taking it, or -1 at the end of the input.
static inline int peekByte()
{
    if (inPos == inLen) {
        inStart += (long long)inLen;
        inPos = 0;
        inLen = fread(inBuf, 1, sizeof inBuf, stdin);
        if (inLen == 0) {
            if (ferror(stdin)) fail(std::string("cannot read ") + inName + ": " + strerror(errno));
            return -1;
        }
    }
    return (unsigned char)inBuf[inPos];
}

static inline bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

static inline void skipSpace()
{
    for (int c = peekByte(); c >= 0 && isSpace(c); c = peekByte()) ++inPos;
}

// Why the last readNumber failed, and where its token starts.
enum ReadError { readEof, readNotNumber, readOutOfRange };
static ReadError readError;
static long long tokenOffset;

// Reads the next token as an integer in [lo, hi]. False when the input has
// ended or the token is not wholly such a number; reportRead then explains.
static bool readNumber(long long& value, long long lo, long long hi)
{
    skipSpace();
    tokenOffset = inStart + (long long)inPos;
    int c = peekByte();
    if (c < 0) { readError = readEof; return false; }
    bool negative = c == '-';
    if (c == '-' || c == '+') { ++inPos; c = peekByte(); }
    unsigned long long magnitude = 0;
    bool digits = false, tooBig = false;
    for (; c >= '0' && c <= '9'; c = peekByte()) {
        digits = true;
        if (magnitude > 1000000000000000000ULL) tooBig = true;
        else magnitude = magnitude * 10 + unsigned(c - '0');
        ++inPos;
    }
    if (!digits || (c >= 0 && !isSpace(c))) { readError = readNotNumber; return false; }
    if (tooBig || magnitude > (negative ? 1ULL << 63 : (1ULL << 63) - 1)) { readError = readOutOfRange; return false; }
    value = negative ? (long long)(0 - magnitude) : (long long)magnitude;
    if (value < lo || value > hi) { readError = readOutOfRange; return false; }
    return true;
}

// The line:column of a file offset and, from there, the token's text (at most
// 40 bytes, unprintable bytes escaped), read again from the input file.
static std::string describeToken(long long offset, std::string& text)
{
    FILE* f = fopen(inName, "rb");
    long long line = 1, column = 1;
    for (long long i = 0; f && i < offset; ++i) {
        int c = fgetc(f);
        if (c == EOF) break;
        if (c == '\n') line++, column = 1;
        else column++;
    }
    for (int c; f && (c = fgetc(f)) != EOF && !isSpace(c);) {
        if (text.size() >= 40) { text += "..."; break; }
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') text += char(c);
        else { char esc[8]; snprintf(esc, sizeof esc, "\\x%02x", c); text += esc; }
    }
    if (f) fclose(f);
    return std::string(inName) + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// Reports the last failed readNumber for the item it was meant to fill.
[[noreturn]] static void reportRead(const std::string& item, long long lo, long long hi)
{
    std::string text;
    std::string place = describeToken(tokenOffset, text);
    if (readError == readEof) fail(place + ": " + item + ": expected an integer, found end of file");
    if (readError == readNotNumber) fail(place + ": " + item + ": expected an integer, found \"" + text + "\"");
    fail(place + ": " + item + ": " + text + " is out of range [" + std::to_string(lo) + ", " +
         std::to_string(hi) + "]");
}

// ---- The formula ----

static bool fitsIn64(__int128 v) { return v >= LLONG_MIN && v <= LLONG_MAX; }

// The four derived values; each is formed exactly and must fit in 64 bits.
static void derive(const long long x[4], long long d[4])
{
    static const char* const formulas[4] = {"d1 = 4 * (x1 - x3)", "d2 = 4 * x4 - 3", "d3 = 4 * x3 - 2",
                                            "d4 = 4 * (x2 - x4) + 3"};
    __int128 exact[4] = {
        4 * ((__int128)x[0] - x[2]),
        4 * (__int128)x[3] - 3,
        4 * (__int128)x[2] - 2,
        4 * ((__int128)x[1] - x[3]) + 3,
    };
    for (int i = 0; i < 4; i++) {
        if (!fitsIn64(exact[i])) fail(std::string(formulas[i]) + " is outside the signed 64-bit range");
        d[i] = (long long)exact[i];
    }
}

// (m / 2 + 1) * ((m + 1) / 2 + 1), formed exactly; false when it does not fit.
static bool pathCount(long long m, long long& answer)
{
    __int128 p = (__int128)m / 2 + 1;
    __int128 q = ((__int128)m + 1) / 2 + 1;
    __int128 product = p * q;
    answer = (long long)product;
    return fitsIn64(product);
}

int main()
{
    FILE* in = freopen(inName, "r", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));

    long long x[4];
    for (int i = 0; i < 4; i++)
        if (!readNumber(x[i], LLONG_MIN, LLONG_MAX)) reportRead("x" + std::to_string(i + 1), LLONG_MIN, LLONG_MAX);

    long long d[4];
    derive(x, d);
    fprintf(stderr, "%lld %lld %lld %lld\n", d[0], d[1], d[2], d[3]);

    long long m = std::min(std::min(std::min(d[1], d[2]), d[0]), d[3]);
    long long answer;
    if (!pathCount(m, answer))
        fail("the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = " + std::to_string(m) +
             " is outside the signed 64-bit range");

    printf("%lld\n", answer);
    if (fflush(stdout) != 0 || ferror(stdout)) fail(std::string("cannot write ") + outName + ": " + strerror(errno));
    return 0;
}
