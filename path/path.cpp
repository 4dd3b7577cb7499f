// path: reads four signed 64-bit integers x1..x4, writes the four derived values
// d1 = 4(x1 - x3), d2 = 4x4 - 3, d3 = 4x3 - 2, d4 = 4(x2 - x4) + 3 as one line
// to stderr, and prints (m / 2 + 1) * ((m + 1) / 2 + 1) for m, the least of
// them (divisions truncate toward zero). Values that would leave the signed
// 64-bit range are reported, never wrapped. Time and memory O(1).
// The file: the shared input block (the same in every solver) comes first;
// path's own code begins at "// ---- The formula ----".
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

static const char* const taskName = "path";
static const char* const inName = "path.in";
static const char* const outName = "path.out";

// ---- input: the same in every solver ----
// The task files, and whitespace-separated tokens read once, front to back,
// through one reused buffer. Edit this block in one solver, then copy it to
// the others with tools/sync-blocks <task>.
//
// A solver reads <task>.in and writes <task>.out in the current folder. Built
// with TASK_STDIO defined, it reads its standard input and writes its
// standard output as they are given instead, and its reports name them
// "stdin" and "stdout"; nothing else changes.
//
// The cursor protocol:
// - inBuf[inPos, inLen) holds the bytes not yet taken; inBuf[inLen] is always
//   0, a stop byte that ends every digit and blank loop without a test of the
//   buffer's end (seven more bytes follow it, for eight-byte loads).
// - inToken is the start of the last token read: a report names it, so
//   refill() keeps it. refill() drops what comes before min(inPos, inToken),
//   moves the rest to the front, reads more behind it and renumbers inPos
//   and inToken; a token cut by the end of one read is then whole again.
//   skipBlanks() lets the last token go, so that any run of blanks can be
//   dropped.
// - A caller that parses in place holds its own pointer p into inBuf (the
//   loops of readIntAt, and pencils' and seating's readers): inPos is stale
//   meanwhile. Anything that may refill moves the bytes, so p goes back into
//   inPos before such a call and is taken from inPos after it (readIntAt does
//   both around readNumber); the caller stores p into inPos when it is done.
// - The place of a token (line:column) is counted from the bytes already
//   read, so an error report never reads the input again: it works on a
//   pipe too. Items are named by a printf format with up to two indices
//   ("a[%lld]").
//
// Every part is used by some program: the fast path (scanInt, readIntAt,
// readInt) by all, the general path and its reports (readNumber, tokenText,
// failAtToken, placeOf) behind it, skipBlanks and refill directly by laugh's
// word scan and by seating_check's reader of replies, readFrom and inReportCopy
// by seating_check, which reads three files through this code, and
// initialCount by the programs that keep their items.

#ifndef INPUT_BUFFER_BYTES
#define INPUT_BUFFER_BYTES (1 << 20)
#endif
static const size_t inCapacity = INPUT_BUFFER_BYTES;
static_assert(inCapacity >= 64, "a token's shown text must fit in the buffer");
// The stop byte, and seven more so that an eight-byte load that starts at or
// before the stop byte stays inside the array.
static char inBuf[inCapacity + 8];
static size_t inPos = 0, inLen = 0;
static size_t inToken = 0;        // start of the last token, kept for a report on it
static bool inEof = false;        // nothing more to read after inBuf[inLen - 1]
static long long inOffset = 0;    // file offset of inBuf[0]
static long long inLine = 1, inColumn = 1; // place of inBuf[0]
static bool inCountLines = true;  // false once no later report names a place
// A token longer than the buffer is read in pieces; its place and shown text
// are kept here, for the token whose rest starts at file offset inSavedFor.
static long long inSavedFor = -1, inSavedLine, inSavedColumn;
static std::string inSavedText;

#if defined(TASK_STDIO)
static const bool inStdio = true;
#else
static const bool inStdio = false;
#endif
static FILE* inFile = nullptr;                               // the stream read (openTaskFiles, readFrom)
static const char* inFileName = inStdio ? "stdin" : inName;  // its name in reports
static const char* const outFileName = inStdio ? "stdout" : outName;
static FILE* inReportCopy = nullptr; // where fail writes its line too, when set

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "%s: %s\n", taskName, message.c_str());
    if (inReportCopy) fprintf(inReportCopy, "%s: %s\n", taskName, message.c_str());
    exit(1);
}

// Starts reading file, named name in reports, at its first byte, as if
// nothing had been read before.
static void readFrom(FILE* file, const char* name)
{
    inFile = file;
    inFileName = name;
    inPos = inLen = inToken = 0;
    inEof = false;
    inOffset = 0;
    inLine = inColumn = 1;
    inCountLines = true;
    inSavedFor = -1;
    inBuf[0] = 0;
}

// Opens the task files before anything is read, so that <task>.out exists
// (empty) whatever happens next. The input is read as bytes ("rb"), so that
// every platform reads the same tokens; the answer is written as text. With
// TASK_STDIO, the standard streams are taken as they are. (The checker carries
// this block but opens its files by the names it is given: it calls neither
// openTaskFiles nor closeOutput.)
[[maybe_unused]] static void openTaskFiles()
{
    if (inStdio) {
        readFrom(stdin, inFileName);
        return;
    }
    FILE* in = freopen(inName, "rb", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));
    readFrom(in, inFileName);
}

// Writes out whatever the answer left buffered; a failed write is an error.
[[maybe_unused]] static void closeOutput()
{
    if (fflush(stdout) != 0 || ferror(stdout))
        fail(std::string("cannot write ") + outFileName + ": " + strerror(errno));
}

static inline bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The line feeds among [p, end). With SSE2 (unless built with -DPLAIN_BITS,
// as the portable builds are), sixteen byte-wide counters take 64 bytes a
// step: a compare gives 0xff (-1) in each byte that is '\n', four of them add
// up to -4..0 a byte, and the subtraction adds that to the counters. After at
// most 63 steps no counter has passed 4 * 63 = 252, and _mm_sad_epu8 against
// zero sums each half's eight counters into a 64-bit lane, whose sum (at
// most 8 * 252) its low 32 bits hold. Elsewhere the same sixteen counters in
// plain code over chunks of 128 bytes (at most 8 each), which compilers
// vectorise less well.
#if defined(__SSE2__) && !defined(PLAIN_BITS)
#include <emmintrin.h>
#endif
static long long countLineEnds(const char* p, const char* end)
{
    long long lines = 0;
#if defined(__SSE2__) && !defined(PLAIN_BITS)
    const __m128i lineFeed = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
    auto lineFeeds = [&](const char* at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lineFeed);
    };
    while (end - p >= 64) {
        size_t steps = size_t(end - p) / 64;
        if (steps > 63) steps = 63;
        __m128i counts = zero;
        for (size_t step = 0; step < steps; step++, p += 64) {
            __m128i four = _mm_add_epi8(_mm_add_epi8(lineFeeds(p), lineFeeds(p + 16)),
                                        _mm_add_epi8(lineFeeds(p + 32), lineFeeds(p + 48)));
            counts = _mm_sub_epi8(counts, four);
        }
        __m128i sums = _mm_sad_epu8(counts, zero);
        lines += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
    }
#else
    for (; end - p >= 128; p += 128) {
        unsigned char lane[16] = {};
        for (int j = 0; j < 128; j += 16)
            for (int l = 0; l < 16; l++) lane[l] += p[j + l] == '\n';
        for (int l = 0; l < 16; l++) lines += lane[l];
    }
#endif
    for (; p < end; p++) lines += *p == '\n';
    return lines;
}

// Line and column of inBuf[at]. The line's start is looked for only when a
// line feed comes before at (then one stops the search): on an input of one
// long line, a refill would otherwise scan the whole buffer back again.
static void placeOf(size_t at, long long& line, long long& column)
{
    long long lines = countLineEnds(inBuf, inBuf + at);
    line = inLine + lines;
    if (lines == 0) {
        column = inColumn + (long long)at;
        return;
    }
    size_t lineStart = at;
    while (inBuf[lineStart - 1] != '\n') lineStart--;
    column = (long long)(at - lineStart) + 1;
}

// Drops the bytes before the last token (or before inPos, if that comes
// first), moves the rest to the front and reads more behind it.
static void refill()
{
    size_t keep = inPos < inToken ? inPos : inToken;
    if (inCountLines) placeOf(keep, inLine, inColumn);
    memmove(inBuf, inBuf + keep, inLen - keep);
    inOffset += (long long)keep;
    inLen -= keep;
    inPos -= keep;
    inToken -= keep;
    if (!inEof && inLen < inCapacity) {
        size_t want = inCapacity - inLen;
        size_t got = fread(inBuf + inLen, 1, want, inFile);
        if (got < want) {
            if (ferror(inFile)) fail(std::string("cannot read ") + inFileName + ": " + strerror(errno));
            inEof = true;
        }
        inLen += got;
    }
    inBuf[inLen] = 0;
}

// The last token as a message shows it: at most 40 bytes, unprintable bytes
// escaped, "..." when it goes on.
static std::string tokenText()
{
    if (inSavedFor == inOffset + (long long)inToken) return inSavedText;
    while (!inEof && inLen - inToken <= 40) {
        inPos = inToken;
        refill();
    }
    std::string text;
    for (size_t i = inToken; i < inLen && !isBlank((unsigned char)inBuf[i]); i++) {
        if (text.size() >= 40) return text + "...";
        unsigned char c = (unsigned char)inBuf[i];
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') text += char(c);
        else {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\x%02x", c);
            text += escaped;
        }
    }
    return text;
}

// Reports a problem with the last token: "<in>:line:column: item: why".
[[noreturn]] static void failAtToken(const char* item, long long i, long long j, const std::string& why)
{
    long long line = inSavedLine, column = inSavedColumn;
    if (inSavedFor != inOffset + (long long)inToken) placeOf(inToken, line, column);
    char name[128];
    snprintf(name, sizeof name, item, i, j);
    fail(std::string(inFileName) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + name + ": " + why);
}

// Skips blanks, reading more as it goes: the next token, or the end of the
// input, is then at inPos. The last token is no longer kept from here on, so
// that refill can drop every blank before the next one, however many.
static void skipBlanks()
{
    for (;;) {
        while (isBlank((unsigned char)inBuf[inPos])) inPos++;
        inToken = inPos;
        if (inPos < inLen || inEof) return;
        refill();
    }
}

// The slow, general path of readInt: any token, and every failure.
static long long readNumber(long long lo, long long hi, const char* item, long long i, long long j)
{
    skipBlanks();
    if (inPos == inLen) failAtToken(item, i, j, "expected an integer, found end of file");
    size_t p = inPos;
    bool negative = inBuf[p] == '-', digits = false, tooBig = false;
    p += inBuf[p] == '-' || inBuf[p] == '+';
    unsigned long long magnitude = 0;
    for (;;) {
        for (unsigned d; (d = (unsigned char)inBuf[p] - '0') < 10; p++) {
            digits = true;
            if (magnitude >= 1000000000000000000ULL) tooBig = true;
            else magnitude = magnitude * 10 + d;
        }
        if (p < inLen || inEof) break;
        if (inToken == 0 && inLen == inCapacity) {
            // The token fills the buffer: keep its place and shown text, and
            // let refill drop the bytes read so far.
            if (inSavedFor != inOffset) {
                placeOf(0, inSavedLine, inSavedColumn);
                inSavedText = tokenText();
            }
            inSavedFor = inOffset + (long long)p;
            inToken = p;
        }
        inPos = p;
        refill();
        p = inPos;
    }
    if (!digits || (p < inLen && !isBlank((unsigned char)inBuf[p])))
        failAtToken(item, i, j, "expected an integer, found \"" + tokenText() + "\"");
    long long value = negative ? (long long)(0 - magnitude) : (long long)magnitude;
    if (tooBig || magnitude > (negative ? 1ULL << 63 : (1ULL << 63) - 1) || value < lo || value > hi)
        failAtToken(item, i, j,
                    tokenText() + " is out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    inPos = p;
    return value;
}

// Parses the usual token in place: blanks, an optional '-', 1 to 17 digits,
// then a blank. Moves p to the token's first byte and returns the byte after
// its digits, with value set; returns nullptr for anything else (a '+', a
// long or malformed token, or the stop byte at the end of the data), which
// then goes to readNumber.
static inline const char* scanInt(const char*& p, long long& value)
{
    while (isBlank((unsigned char)*p)) p++;
    const char* q = p + (*p == '-');
    const char* digits = q;
    unsigned long long magnitude = 0;
    for (unsigned d; (d = (unsigned char)*q - '0') < 10; q++) magnitude = magnitude * 10 + d;
    if (q == digits || q - digits > 17 || !isBlank((unsigned char)*q)) return nullptr;
    value = *p == '-' ? -(long long)magnitude : (long long)magnitude;
    return q;
}

// Reads the next token from p on as an integer in [lo, hi] and moves p past
// it, or reports the token as item and exits: at the end of the input, when
// the token is not wholly a decimal integer, or when it is out of range. The
// usual token is parsed in place; readNumber takes the rest, and may refill
// the buffer (p then points into the new data).
static inline long long readIntAt(const char*& p, long long lo, long long hi, const char* item, long long i = 0,
                                  long long j = 0)
{
    const char* start = p;
    long long value;
    const char* end = scanInt(start, value);
    if (end && value >= lo && value <= hi) {
        inToken = size_t(start - inBuf);
        p = end;
        return value;
    }
    inPos = size_t(start - inBuf);
    value = readNumber(lo, hi, item, i, j);
    p = inBuf + inPos;
    return value;
}

// readIntAt at the reading position.
static inline long long readInt(long long lo, long long hi, const char* item, long long i = 0, long long j = 0)
{
    const char* p = inBuf + inPos;
    long long value = readIntAt(p, lo, hi, item, i, j);
    inPos = size_t(p - inBuf);
    return value;
}

// How many declared items to make room for at first: no more
// than the rest of the input can hold when its size is known (an item takes
// at least minBytes bytes with its separator), and a modest amount when it is
// not (a pipe, or a file whose reported size is below what has already been
// read from it, as a file of /proc reports 0). Only a first guess: callers
// grow their containers as the items arrive, whatever it says. Never 0 while
// an item is declared.
[[maybe_unused]] static size_t initialCount(long long declared, long long minBytes)
{
    long long count = 1 << 16;
    struct stat st;
    long long taken = inOffset + (long long)inPos;
    if (fstat(fileno(inFile), &st) == 0 && S_ISREG(st.st_mode) && (long long)st.st_size >= taken)
        count = ((long long)st.st_size - taken) / minBytes + 1;
    if (count > declared) count = declared;
    return size_t(count > 0 ? count : 0);
}
// ---- end of input ----

// ---- The formula ----

// The four values and the answer are formed in 64 bits, each shown to fit
// before it is formed, so that nothing wraps; no wider type is needed (none
// is there on a 32-bit target). Unsigned arithmetic wraps by definition, and
// a result that fits comes back exactly when converted to signed.

// a - b, when it fits.
static bool difference(long long a, long long b, long long& result)
{
    if (b < 0 ? a > LLONG_MAX + b : a < LLONG_MIN + b) return false;
    result = a - b;
    return true;
}

// 4 * v + c for c from -3 to 3, when it fits. LLONG_MAX is 4 * (2^61 - 1) + 3
// and LLONG_MIN is 4 * -2^61, so 4v + c fits exactly for v from -2^61 (one
// more when c < 0) to 2^61 - 1 (one more when c < 0 as well).
static bool fourTimesPlus(long long v, int c, long long& result)
{
    const long long quarter = 1LL << 61;
    if (v < -quarter + (c < 0) || v > quarter - 1 + (c < 0)) return false;
    result = (long long)(4 * (unsigned long long)v + (unsigned long long)c);
    return true;
}

// The four derived values; each must fit in 64 bits.
static void derive(const long long x[4], long long d[4])
{
    static const char* const formulas[4] = {"d1 = 4 * (x1 - x3)", "d2 = 4 * x4 - 3", "d3 = 4 * x3 - 2",
                                            "d4 = 4 * (x2 - x4) + 3"};
    long long x13 = 0, x24 = 0;
    bool fits[4] = {
        difference(x[0], x[2], x13) && fourTimesPlus(x13, 0, d[0]),
        fourTimesPlus(x[3], -3, d[1]),
        fourTimesPlus(x[2], -2, d[2]),
        difference(x[1], x[3], x24) && fourTimesPlus(x24, 3, d[3]),
    };
    for (int i = 0; i < 4; i++)
        if (!fits[i]) fail(std::string(formulas[i]) + " is outside the signed 64-bit range");
}

// (m / 2 + 1) * ((m + 1) / 2 + 1), when it fits. Both factors lie within
// 2^62 + 1 of 0; their product fits when its magnitude is at most 2^63 - 1,
// or 2^63 when it is negative.
static bool pathCount(long long m, long long& answer)
{
    long long p = m / 2 + 1;
    long long q = (m >= 0 ? m / 2 + (m & 1) : (m + 1) / 2) + 1; // (m + 1) / 2 + 1 without forming m + 1
    bool negative = (p < 0) != (q < 0);
    unsigned long long up = p < 0 ? 0 - (unsigned long long)p : (unsigned long long)p;
    unsigned long long uq = q < 0 ? 0 - (unsigned long long)q : (unsigned long long)q;
    unsigned long long limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    if (uq != 0 && up > limit / uq) return false;
    unsigned long long product = up * uq;
    answer = (long long)(negative ? 0 - product : product);
    return true;
}

int main()
{
    openTaskFiles();
    long long x[4];
    for (int i = 0; i < 4; i++) x[i] = readInt(LLONG_MIN, LLONG_MAX, "x%lld", i + 1);

    long long d[4] = {};
    derive(x, d);
    fprintf(stderr, "%lld %lld %lld %lld\n", d[0], d[1], d[2], d[3]);

    long long m = std::min(std::min(std::min(d[1], d[2]), d[0]), d[3]);
    long long answer;
    if (!pathCount(m, answer))
        fail("the answer (m / 2 + 1) * ((m + 1) / 2 + 1) for m = " + std::to_string(m) +
             " is outside the signed 64-bit range");

    printf("%lld\n", answer);
    closeOutput();
    return 0;
}
