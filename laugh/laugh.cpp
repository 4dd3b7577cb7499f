// laugh: the greatest length of a stretch of the word in which every character
// is "a" or "h" and no two neighbours are equal; the word must have exactly the
// declared length. Input laugh.in: n, then the word. Output laugh.out: one number.
// Time O(|word|), one pass over the bytes as they are read; memory O(1).
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
[[noreturn]] void checkFailed(const char* condition, int line);
void checkLength(long long wordLength, int n) { if (wordLength != n) checkFailed("(int)s.size() == n", __LINE__); }

static const char* const inName = "laugh.in";
static const char* const outName = "laugh.out";

// A failed internal check: its condition, this file's name and the line; exit 1.
[[noreturn]] void checkFailed(const char* condition, int line)
{
    fprintf(stderr, "laugh: %s:%d: check failed: %s\n", strrchr("/" __FILE__, '/') + 1, line, condition);
    exit(1);
}

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "laugh: %s\n", message.c_str());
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

// ---- The longest alternating run ----

static inline bool isLetter(int c) { return c == 'a' || c == 'h'; }

// Reads the word (the next token; none is the empty word), returns its length
// and sets longest to the greatest length of an alternating a/h stretch in it.
static long long longestRun(long long& longest)
{
    skipSpace();
    long long length = 0, current = 0;
    int previous = -1;
    longest = 0;
    // Eight bytes that go on alternating after an "a", and after an "h": a
    // block that matches extends the stretch by eight at once.
    unsigned long long afterA, afterH, block;
    memcpy(&afterA, "hahahaha", 8);
    memcpy(&afterH, "ahahahah", 8);
    for (;;) {
        if (inPos == inLen && peekByte() < 0) break;
        const char* p = inBuf + inPos;
        const char* end = inBuf + inLen;
        bool wordEnds = false;
        while (p < end) {
            if (isLetter(previous)) {
                unsigned long long expected = previous == 'a' ? afterA : afterH;
                while (end - p >= 8 && (memcpy(&block, p, 8), block == expected)) current += 8, p += 8;
                if (p == end) break;
            }
            int c = (unsigned char)*p;
            if (isSpace(c)) { wordEnds = true; break; }
            // The stretch goes on when c is a letter and the other letter came
            // just before it ('a' ^ 'h' tells them apart).
            bool letter = isLetter(c);
            bool goesOn = letter && (c ^ previous) == ('a' ^ 'h');
            longest = longest < current ? current : longest;
            current = goesOn ? current + 1 : letter;
            previous = c;
            ++p;
        }
        length += p - (inBuf + inPos);
        inPos = size_t(p - inBuf);
        if (wordEnds) break;
    }
    longest = longest < current ? current : longest;
    return length;
}

int main()
{
    FILE* in = freopen(inName, "r", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));

    long long n;
    if (!readNumber(n, INT_MIN, INT_MAX)) reportRead("n", INT_MIN, INT_MAX);
    long long longest;
    long long wordLength = longestRun(longest);
    checkLength(wordLength, int(n));

    printf("%lld\n", longest);
    if (fflush(stdout) != 0 || ferror(stdout)) fail(std::string("cannot write ") + outName + ": " + strerror(errno));
    return 0;
}
