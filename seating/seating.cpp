// seating: n seats in a circle each hold 0 or 1; given, for every seat i, the
// number of ones among the 2k+1 seats i-k..i+k (seat numbers modulo n), print
// "YES" and a seating that reproduces every count, or "NO". Input seating.in:
// n, k, then the n counts. Output seating.out: "YES" and the seating, or "NO".
// The difference of two neighbouring counts links seat p to seat p+b, b = 2k+1,
// so the seating is rebuilt along the gcd(n, b) cycles of step b; cycles that no
// difference fixes are filled whole, and the result is verified at the end.
// Only counts[0] and counts[k] are kept, and each change from one count to the
// next as a byte (differenceOf); the seats are bytes that main passes down.
// Time O(n); memory: 2 bytes per seat, the 1 MiB reading buffer and the writing
// buffer. The file: the shared blocks (check, helpers, input, seating) come
// first, with the small pieces they use; the solving begins at "// ---- Verification ----".
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static const char* const taskName = "seating";
static const char* const inName = "seating.in";
static const char* const outName = "seating.out";

// ---- check: the same in every file that carries it ----
// This file's name without its folder, whichever separator the compiler used.
static const char* sourceName()
{
    const char* name = __FILE__;
    for (const char* p = __FILE__; *p; p++)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}
// A failed internal check: its condition, this file's name and the line; exit 1.
[[noreturn]] void checkFailed(const char* condition, int line)
{
    fprintf(stderr, "%s: %s:%d: check failed: %s\n", taskName, sourceName(), line, condition);
    exit(1);
}
// ---- end of check ----

// (p + step) mod n, for a seat 0 <= p < n and a step 0 <= step <= n.
static inline long long stepOn(long long p, long long step, long long n) { return p + step >= n ? p + step - n : p + step; }

int gcd(int a, int b) { return a == 0 ? b : gcd(b % a, a); } // Euclid, by remainders

// The change from one window count to the next, as the walk and checkAnswer
// read it: -1, 0 or +1, or `far` for a change of 2 or more in size, which no
// seating makes: the walk fails on it, the search does not start from it (it
// is even, as 0 is), and checkAnswer never matches it.
constexpr signed char far = 2;
static inline signed char differenceOf(long long from, long long to)
{
    long long d = to - from;
    return d >= -1 && d <= 1 ? static_cast<signed char>(d) : far;
}

// Every free cycle has as many seats below b as any other (b/c of them). The
// check stays on line 72: its report names that line.
static void checkFreeCycle(int globCnt, int cnt)
{
    if (globCnt != cnt) checkFailed("globCnt == cnt", __LINE__);
}

// ---- helpers: the same in every file that carries it ----
// Small helpers that several programs need alike: bit counts and the byte
// order, eight-byte words, the join of eight digits, and room for large
// arrays. Each program uses what it needs of them. Edit this block in one
// file, then copy it to the others with tools/sync-blocks <task>.
//
// The bit counts are in C++20's <bit> but not in C++17: here they are a
// compiler builtin where there is one, and beside it a plain loop, which a
// build with -DPLAIN_BITS takes everywhere (the tests run such a build, so
// that the loops are not code that nothing runs).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#if (defined(__GNUC__) || defined(__clang__)) && !defined(PLAIN_BITS)
// The zero bits below the lowest one bit of x; 64 when x is 0.
[[maybe_unused]] static inline int countTrailingZeros(unsigned long long x) { return x ? __builtin_ctzll(x) : 64; }
// The zero bits above the highest one bit of x; 64 when x is 0.
[[maybe_unused]] static inline int countLeadingZeros(unsigned long long x) { return x ? __builtin_clzll(x) : 64; }
#else
[[maybe_unused]] static inline int countTrailingZeros(unsigned long long x)
{
    int zeros = 0;
    while (zeros < 64 && !(x >> zeros & 1)) zeros++;
    return zeros;
}
[[maybe_unused]] static inline int countLeadingZeros(unsigned long long x)
{
    int zeros = 0;
    while (zeros < 64 && !(x >> (63 - zeros) & 1)) zeros++;
    return zeros;
}
#endif

// The bits that x needs: 0 for 0, floor(log2 x) + 1 otherwise.
[[maybe_unused]] static inline int bitWidth(unsigned long long x) { return 64 - countLeadingZeros(x); }

// True where a number's lowest byte comes first in memory. The plain way
// looks at the bytes of 1; compilers fold it to a constant as well.
[[maybe_unused]] static inline bool littleEndian()
{
#if defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && !defined(PLAIN_BITS)
    return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
#else
    const unsigned one = 1;
    unsigned char first;
    memcpy(&first, &one, 1);
    return first == 1;
#endif
}

// The eight bytes at p as one number, p[0] in the lowest byte, and back: one
// copy where the machine keeps that order, byte by byte elsewhere.
[[maybe_unused]] static inline unsigned long long load8(const void* at)
{
    const unsigned char* p = static_cast<const unsigned char*>(at);
    unsigned long long x = 0;
    if (littleEndian()) memcpy(&x, p, 8);
    else for (int i = 7; i >= 0; i--) x = x << 8 | p[i];
    return x;
}
[[maybe_unused]] static inline void store8(void* at, unsigned long long x)
{
    unsigned char* p = static_cast<unsigned char*>(at);
    if (littleEndian()) memcpy(p, &x, 8);
    else for (int i = 0; i < 8; i++) p[i] = static_cast<unsigned char>(x >> 8 * i);
}

// A word whose bytes 0, 2, 4, 6 hold even and bytes 1, 3, 5, 7 hold odd.
[[maybe_unused]] static constexpr unsigned long long alternating(unsigned char even, unsigned char odd)
{
    return 0x0001000100010001ULL * (even | unsigned(odd) << 8);
}

// The number written by eight digits (each byte 0..9, byte 0 the most
// significant digit, as load8 reads "12345678" less '0' in every byte).
// x * 10 + (x >> 8) puts the 2-digit number of bytes 2i and 2i + 1 in byte
// 2i (at most 99, so no byte carries into the next). Bytes 0 and 4 (numbers
// A and C) times 100 + 10^6 * 2^32, plus bytes 2 and 6 (B and D) times
// 1 + 10^4 * 2^32, hold 10^6 A + 10^4 B + 100 C + D in the high half: the
// 8-digit number, below 2^32; the low half, 100 A + B, cannot carry into
// it.
[[maybe_unused]] static inline unsigned long long joinDigits(unsigned long long x)
{
    x = x * 10 + (x >> 8);
    return (((x & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
            (((x >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >> 32;
}

// count items of size bytes each, in bytes; std::bad_alloc (reported as "out
// of memory") when that does not fit in a size_t, as it may not on a 32-bit
// target, so that a size never wraps into a short allocation.
[[maybe_unused]] static inline size_t bytesFor(size_t count, size_t size)
{
    if (size != 0 && count > SIZE_MAX / size) throw std::bad_alloc();
    return count * size;
}

// Room for bytes, not yet touched, released with free(); never null (throws
// std::bad_alloc). On Linux room of roomHugeFrom bytes or more is whole huge
// pages (2 MiB), aligned to one and advised as transparent huge pages before
// it is first touched: its first touches then fault once per 2 MiB instead of
// once per 4 KiB, and those faults were most of the run time of large inputs.
// A huge page costs about as much to touch however little of it is used,
// which pays from 128 KiB on (bench/README.md has the timings). Elsewhere, and
// below that, plain malloc.
[[maybe_unused]] static const size_t roomHugePage = size_t(2) << 20, roomHugeFrom = size_t(128) << 10;
[[maybe_unused]] static void* newRoom(size_t bytes)
{
    void* room = nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= roomHugeFrom) {
        if (bytes > SIZE_MAX - (roomHugePage - 1)) throw std::bad_alloc();
        size_t whole = (bytes + roomHugePage - 1) / roomHugePage * roomHugePage;
        room = aligned_alloc(roomHugePage, whole);
        if (room) madvise(room, whole, MADV_HUGEPAGE);
        if (!room) throw std::bad_alloc();
        return room;
    }
#endif
    room = malloc(bytes ? bytes : 1);
    if (!room) throw std::bad_alloc();
    return room;
}

// The allocator of large std::vectors: room from newRoom, and items
// default-initialised (ints and words left as they are), so that resizing
// does not touch the memory before the passes that write every item.
template <class T>
struct RoomAllocator {
    using value_type = T;
    RoomAllocator() = default;
    template <class U>
    RoomAllocator(const RoomAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(newRoom(bytesFor(n, sizeof(T)))); }
    void deallocate(T* data, size_t) { free(data); }
    template <class U, class... Args>
    void construct(U* item, Args&&... args)
    {
        ::new (static_cast<void*>(item)) U(std::forward<Args>(args)...);
    }
    template <class U>
    void construct(U* item)
    {
        ::new (static_cast<void*>(item)) U;
    }
    bool operator==(const RoomAllocator&) const { return true; }
    bool operator!=(const RoomAllocator&) const { return false; }
};
// ---- end of helpers ----

// ---- Byte words ----

static constexpr uint64_t lowBits = 0x0101010101010101ULL; // bit 0 of every byte

// How many of the count bytes from p on equal value. Batches of a fixed length
// have no branch per byte, and compilers turn them into vector compares.
static long long countOf(const unsigned char* p, long long count, unsigned char value)
{
    constexpr int batch = 1024;
    long long found = 0, i = 0;
    for (; i + batch <= count; i += batch) {
        int part = 0;
        for (int t = 0; t < batch; t++) part += p[i + t] == value;
        found += part;
    }
    for (; i < count; i++) found += p[i] == value;
    return found;
}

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

// ---- Memory ----

// An array of bytes from newRoom, released (free) when its owner ends.
template <class Byte> using Bytes = std::unique_ptr<Byte[], void (*)(void*)>;

template <class Byte> static Bytes<Byte> newBytes(size_t count)
{
    return Bytes<Byte>(static_cast<Byte*>(newRoom(count)), [](void* bytes) { free(bytes); });
}

// ---- Input of the counts ----

// ---- seating: the same in every file that carries it ----
// What seating and its checker do alike: read n, k and the counts, and step
// through the windows of a seating. Edit this block in one file, then copy
// it to the other with tools/sync-blocks seating.

// Reads n and k and checks 1 <= n, 0 <= k and 2k+1 <= n.
static void readSizes(long long& n, long long& k)
{
    n = readInt(INT_MIN, INT_MAX, "n");
    if (n < 1) failAtToken("n", 0, 0, "n = " + std::to_string(n) + " is below 1");
    k = readInt(INT_MIN, INT_MAX, "k");
    if (k < 0) failAtToken("k", 0, 0, "k = " + std::to_string(k) + " is below 0");
    if (2 * k + 1 > n)
        failAtToken("k", 0, 0, "2k+1 = " + std::to_string(2 * k + 1) + " exceeds n = " + std::to_string(n));
}

// The common form of counts: four one-digit counts, each after one blank
// (" 3 0 2 1"), and a blank after the last. Sets counts to them and returns
// true when the bytes at p have that form; false otherwise. Xor with ' ' at
// the even bytes and '0' at the odd ones turns the blanks into 0 and the
// digits into 0..9; a digit byte above 9 gets a high bit when 6 is added, so
// bad is not 0 unless the form holds. With bad 0, p[0..7] are data (the stop
// byte never fits the form), so p[8] is at most the stop byte.
static inline bool fourDigitCounts(const char* p, int counts[4])
{
    unsigned long long x = load8(p) ^ alternating(' ', '0');
    unsigned long long bad = (x | (x + alternating(0, 6))) & alternating(0xff, 0xf0);
    if (bad || !isBlank((unsigned char)p[8])) return false;
    counts[0] = int(x >> 8 & 15);
    counts[1] = int(x >> 24 & 15);
    counts[2] = int(x >> 40 & 15);
    counts[3] = int(x >> 56);
    return true;
}

// Parses the counts that follow in the buffer, in place, and hands each to
// take, in order: at most max of them. Stops before anything else: the stop
// byte at the end of the data, or a token that only readNumber reads (the
// caller reads that one with readInt, which reports it if it must). Returns
// how many it parsed.
template <class Take> static inline size_t parseCounts(size_t max, Take&& take)
{
    const char* p = inBuf + inPos;
    size_t parsed = 0;
    // The fast paths take counts of one length after one blank, as long as
    // they come, from a word each: the position moves on by a fixed amount,
    // so that a load never waits for the bytes of the one before. length is
    // that of the last count read (in bytes); one digit is tried first.
    for (long long length = 1; parsed < max;) {
        // Four one-digit counts (fourDigitCounts).
        int four[4];
        while (length == 1 && max - parsed >= 4 && fourDigitCounts(p, four)) {
            take(four[0]);
            take(four[1]);
            take(four[2]);
            take(four[3]);
            parsed += 4;
            p += 8;
        }
        // A count of 2 to 7 digits (" 1001049"), and a blank after it. Xor
        // with '0' turns the blank before into 0x10 and the digits into 0..9,
        // and digit bytes are checked as above.
        bool someDigits = length >= 2 && length <= 7;
        uint64_t digitBytes = someDigits ? (0xf0f0f0f0f0f0f0f0ULL >> (8 * (7 - length))) & ~0xffULL : 0; // 1..length
        while (someDigits && parsed < max) {
            uint64_t x = load8(p) ^ 0x3030303030303030ULL;
            uint64_t bad = ((x | (x + 0x0606060606060606ULL)) & digitBytes) | ((x & 0xff) ^ 0x10);
            // With bad 0, p[0..length] are data, so p[length + 1] is at most
            // the stop byte.
            if (bad || !isBlank((unsigned char)p[length + 1])) break;
            take(int(joinDigits(x >> 8 << (64 - 8 * length)))); // zeros before the digits
            parsed++;
            p += length + 1;
        }
        if (parsed == max) break;
        long long value;
        const char* start = p;
        const char* end = scanInt(start, value);
        if (!end || value < INT_MIN || value > INT_MAX) break;
        take(int(value));
        parsed++;
        length = end - start;
        p = end;
    }
    inPos = size_t(p - inBuf);
    return parsed;
}

// Steps through the windows 1..n-1 of a circle of n seats (0 <= k < n) in
// stretches in which neither the seat that enters a window (i+k) nor the one
// that leaves it (i-k-1) wraps round the circle: stretch(i, enter, leave,
// run) stands for the windows i..i+run-1, window i+j taking in seat enter+j
// and letting seat leave+j go. Stops at a stretch that returns false, and
// returns whether none did.
template <class Stretch> static inline bool eachWrapFreeStretch(long long n, long long k, Stretch&& stretch)
{
    for (long long i = 1, enter = (k + 1) % n, leave = (n - k) % n; i < n;) {
        long long run = std::min({n - i, n - enter, n - leave});
        if (!stretch(i, enter, leave, run)) return false;
        i += run;
        enter = enter + run == n ? 0 : enter + run; // enter + run <= n
        leave = leave + run == n ? 0 : leave + run;
    }
    return true;
}
// ---- end of seating ----

// Reads the n counts and keeps of them what the rest needs: the change from
// each count to the next, differences[i] = differenceOf(counts[i],
// counts[i+1]) and, last, differenceOf(counts[n-1], counts[0]); and counts[0]
// (first) and counts[k] (middle). The counts are parsed straight into the
// array, which grows as they arrive.
static Bytes<signed char> readCounts(int n, int k, int& first, int& middle)
{
    size_t capacity = initialCount(n, 2), used = 0;
    Bytes<signed char> differences = newBytes<signed char>(capacity);
    auto growForOneMore = [&] {
        if (used < capacity) return;
        capacity = std::min(2 * capacity, size_t(n));
        Bytes<signed char> larger = newBytes<signed char>(capacity);
        memcpy(larger.get(), differences.get(), used);
        differences = std::move(larger);
    };
    long long previous = readInt(INT_MIN, INT_MAX, "counts[%lld]", 0);
    first = middle = int(previous);
    for (long long read = 1; read < n;) {
        growForOneMore();
        size_t most = std::min(capacity - used, size_t(n - read));
        if (read <= k) most = std::min(most, size_t(k + 1 - read)); // so that counts[k] ends a call
        signed char* out = differences.get() + used;
        size_t parsed = parseCounts(most, [&](int value) {
            *out++ = differenceOf(previous, value);
            previous = value;
        });
        if (parsed == 0) {
            long long value = readInt(INT_MIN, INT_MAX, "counts[%lld]", read);
            differences[used] = differenceOf(previous, value);
            previous = value;
            parsed = 1;
        }
        used += parsed;
        read += (long long)parsed;
        if (read == k + 1) middle = int(previous);
    }
    growForOneMore();
    differences[used] = differenceOf(previous, first);
    return differences;
}

// ---- Verification ----

// True when every window of the seating cells[0..n-1] holds exactly its count
// of non-zero cells; the window of seat i is seats i-k..i+k, modulo n. The
// counts are given as counts[0] (first) and, for i = 0..n-2, differences[i] =
// differenceOf(counts[i], counts[i+1]). Stops at the first window that
// differs. Needs 0 <= k < n (false otherwise).
bool checkAnswer(const unsigned char* cells, int n, int k, int first, const signed char* differences)
{
    if (n < 1 || k < 0 || k >= n) return false;
    long long running = (k - countOf(cells + n - k, k, 0)) + (k + 1 - countOf(cells, k + 1, 0));
    if (running != first) return false;
    // From window i-1 to window i, seat i+k enters and seat i-k-1 leaves. Once
    // window i-1 matched, window i matches exactly when (enter) - (leave) is
    // differences[i-1] (which is never far). Batches of these tests run
    // without a branch per seat, in stretches in which neither seat wraps
    // round the circle.
    constexpr int batch = 1024;
    auto differs = [](const unsigned char* in, const unsigned char* out, const signed char* want, long long j) {
        return static_cast<unsigned char>((in[j] != 0) - (out[j] != 0) - want[j]);
    };
    return eachWrapFreeStretch(n, k, [&](long long i, long long enter, long long leave, long long run) {
        const unsigned char *in = cells + enter, *out = cells + leave;
        const signed char* want = differences + i - 1;
        long long j = 0;
        for (unsigned any = 0; j + batch <= run; j += batch) {
            for (int t = 0; t < batch; t++) any |= differs(in, out, want, j + t);
            if (any) return false;
        }
        for (; j < run; j++)
            if (differs(in, out, want, j)) return false;
        return true;
    });
}

// ---- Reconstruction ----

// A seat that has no value yet: the seats of a cycle keep it until the cycle is
// walked or, for a free cycle, until push gives it its value.
constexpr unsigned char undecided = 0xff;

// Sets the seats of a determined cycle from the differences: L steps of b from
// seat p (which holds v) round to p again, each from a seat p to seat p+b
// adding d(p) = differences[(p+k) mod n]. False when a value has left 0..1 at
// one of the checks, after every fourth step and after each step that wraps
// round: the or of the values checked is above 1 as soon as one is not 0 or 1
// (they are unsigned: -1 is all ones). A value that leaves 0..1 between checks
// is left to checkAnswer, which fails then, as no seating makes it; a seat
// gets only the low bit of its value, so it is 0 or 1 (never undecided, and
// its cycle is not walked again) whatever the counts.
static bool walk(unsigned char* seats, const signed char* differences, long long n, long long k, long long b,
                 long long L, long long p, int v)
{
    const signed char* d = differences + k; // d[p] is d(p) while p + k < n
    unsigned value = unsigned(v), seen = value;
    auto step = [&](long long from) { // from seat from to seat from + b, below n
        value += unsigned(d[from]);
        seats[from + b] = static_cast<unsigned char>(value & 1);
    };
    for (long long togo = L * b; togo > 0 && seen <= 1;) { // the distance still to walk, b a step
        // A stretch of steps in which nothing wraps (p + b < n, so p + k < n),
        // four at a time while four fit; then the step that wraps round.
        long long from = p, end = std::min(n - b, p + togo);
        for (; p + 3 * b < end; p += 4 * b) {
            step(p);
            step(p + b);
            step(p + 2 * b);
            step(p + 3 * b);
            seen |= value;
        }
        for (; p < end; p += b) {
            step(p);
            seen |= value;
        }
        togo -= p - from;
        if (togo > 0) { // p + b >= n
            value += unsigned(differences[stepOn(p, k, n)]);
            p += b - n;
            seats[p] = static_cast<unsigned char>(value & 1);
            seen |= value;
            togo -= b;
        }
    }
    return seen <= 1;
}

// A bit per byte of differences[j..j+7] (bit 8t for byte j+t, none past n):
// set for +1 and -1, the two odd values that a difference can hold.
static inline uint64_t oddBytes(const signed char* differences, long long j, long long n)
{
    if (j + 8 <= n) return load8(differences + j) & lowBits;
    uint64_t odd = 0;
    for (long long t = 0; j + t < n; t++) odd |= uint64_t(differences[j + t] & 1) << 8 * t;
    return odd;
}

// Walks every cycle that a difference of +1 or -1 determines: d(p) = +1 makes
// seat p+b a one, -1 makes it a zero, and the walk from there sets the whole
// cycle. The differences are searched in index order, eight at a time, and a
// cycle is walked from the first +1 or -1 met on it; any other would do, since
// in a seating that fits every one of them gives the seat it leads to its
// value, and the walk then the same seats. Returns how many of the c cycles
// stay undecided (free), or -1 when a walk fails.
static long long walkCycles(unsigned char* seats, const signed char* differences, long long n, long long k, long long c)
{
    long long b = 2 * k + 1, L = n / c, open = c;
    for (long long j = 0; j < n && open > 0; j += 8)
        for (uint64_t odd = oddBytes(differences, j, n); odd && open > 0; odd &= odd - 1) {
            long long at = j + countTrailingZeros(odd) / 8; // d(at - k), which leads to seat at + k + 1
            long long start = stepOn(at, k + 1, n);
            if (seats[start] != undecided) continue; // on a cycle walked already
            int v = differences[at] == 1;
            seats[start] = static_cast<unsigned char>(v);
            if (!walk(seats, differences, n, k, b, L, start, v)) return -1;
            open--;
        }
    return open;
}

// The least R such that cycles 0..R-1 hold q free cycles (c when fewer are
// free). Cycle i is free when its first seat, seat i, is still undecided.
static long long endOfFree(const unsigned char* seats, long long c, long long q)
{
    long long R = 0;
    while (R < c && q > 0) {
        if (R + 8 <= c) { // eight cycles at once when the q-th free one lies further on
            // undecided bytes alone have bit 7; the product sums the bytes into the top one
            long long found = (long long)((load8(seats + R) >> 7 & lowBits) * lowBits >> 56);
            if (found < q) {
                q -= found;
                R += 8;
                continue;
            }
        }
        q -= seats[R++] == undecided;
    }
    return R;
}

// The eight seats of word x with each undecided one replaced by the byte of
// values at its place (the seats hold 0, 1 or undecided, which alone has bit 7).
static inline uint64_t settled(uint64_t x, uint64_t values)
{
    uint64_t mask = (x >> 7 & lowBits) * 0xff;
    return (x & ~mask) | (values & mask);
}

// Gives every undecided seat, the seats of the free cycles, its value in one
// pass: seat j lies in cycle j mod c and gets a one when that is below R, a
// zero otherwise (push of the first q free cycles with ones, of the rest with
// zeros). With c >= 64 the pass goes by rows of c seats, each row ones up to R
// and zeros after; a smaller c is repeated to a row of at least 64 seats whose
// values come from a table.
static void push(unsigned char* seats, long long n, long long c, long long R)
{
    auto fill = [&](long long from, long long to, auto valuesAt) {
        long long j = from;
        for (; j + 8 <= to; j += 8) store8(seats + j, settled(load8(seats + j), valuesAt(j)));
        for (; j < to; j++)
            if (seats[j] == undecided) seats[j] = static_cast<unsigned char>(valuesAt(j) & 1);
    };
    if (c >= 64) {
        for (long long row = 0; row < n; row += c) {
            fill(row, row + R, [](long long) { return lowBits; });
            fill(row + R, row + c, [](long long) { return uint64_t(0); });
        }
        return;
    }
    long long P = c * ((64 + c - 1) / c);
    unsigned char table[127 + 8] = {}; // table[t] = value of cycle t mod c; 8 bytes more for the loads
    for (long long t = 0; t < P; t++) table[t] = t % c < R;
    for (long long row = 0; row < n; row += P)
        fill(row, std::min(n, row + P), [&](long long j) { return load8(table + (j - row)); });
}

// Rebuilds the seating in seats (n cells, not yet written) from the differences
// and counts[0] (first) and counts[k] (middle), and verifies it. True when seats
// then holds a seating that reproduces every count.
static bool rebuild(unsigned char* seats, const signed char* differences, int n, int k, int first, int middle)
{
    int b = 2 * k + 1;
    int c = gcd(n, b);
    memset(seats, undecided, size_t(n));
    long long freeCycles = walkCycles(seats, differences, n, k, c);
    if (freeCycles < 0) return false;
    if (freeCycles > 0) {
        // Cycle i holds the seats j with j mod c = i, so any b consecutive
        // seats hold b/c of each cycle (c divides b): cnt, and the count of
        // the first free cycle below b, globCnt.
        int cnt = b / c;
        long long firstFree = endOfFree(seats, c, 1) - 1;
        int globCnt = int((b - 1 - firstFree) / c + 1); // its seats firstFree, firstFree + c, ... below b
        checkFreeCycle(globCnt, cnt);
        // The ones among seats 0..2k so far (the undecided seats of the free
        // cycles do not count); the free cycles make up the rest.
        long long rest = (long long)middle - countOf(seats, b, 1);
        if (rest % globCnt != 0 || rest < 0) return false;
        long long q = rest / globCnt; // the first q free cycles get ones
        push(seats, n, c, endOfFree(seats, c, q));
    }
    return checkAnswer(seats, n, k, first, differences);
}

// ---- Output: through one reused buffer ----

// 256 KiB: few enough writes that their fixed cost is small, and small enough
// to stay in the second-level cache between the text made in it and the copy
// out of it; it was the fastest of the sizes timed (bench/README.md,
// "Measurements behind the code").
static char outBuf[1 << 18];
static size_t outLen = 0;

static void flushOut()
{
    if (outLen > 0 && fwrite(outBuf, 1, outLen, stdout) != outLen)
        fail(std::string("cannot write ") + outFileName + ": " + strerror(errno));
    outLen = 0;
}

static void writeText(const char* text)
{
    size_t length = strlen(text);
    if (outLen + length > sizeof outBuf) flushOut();
    memcpy(outBuf + outLen, text, length);
    outLen += length;
}

// Four seats a b c d (bytes 0 or 1, in bytes 0..3 of x) as the text "a b c d "
// in one word: each seat moves to an even byte, and '0' goes into the even
// bytes and ' ' into the odd ones.
static inline uint64_t spaced(uint64_t x)
{
    x = (x | x << 16) & 0x0000ffff0000ffffULL;
    x = (x | x << 8) & 0x00ff00ff00ff00ffULL;
    return x | alternating('0', ' ');
}

// The text of count seats (bytes 0 or 1) at out: each seat as '0' or '1' and a
// blank, 2 bytes a seat. Where SSE2 is, sixteen seats at a time: or-ed with
// '0', then interleaved with blanks; then eight at a time by spaced.
static void seatText(const unsigned char* from, long long count, char* out)
{
    long long j = 0;
#if defined(__SSE2__)
    const __m128i zeros = _mm_set1_epi8('0'), blanks = _mm_set1_epi8(' ');
    for (; j + 16 <= count; j += 16) {
        __m128i text = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + j)), zeros);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * j), _mm_unpacklo_epi8(text, blanks));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * j + 16), _mm_unpackhi_epi8(text, blanks));
    }
#endif
    for (; j + 8 <= count; j += 8) {
        uint64_t x = load8(from + j);
        store8(out + 2 * j, spaced(x & 0xffffffff));
        store8(out + 2 * j + 8, spaced(x >> 32));
    }
    for (; j < count; j++) {
        out[2 * j] = char('0' + from[j]);
        out[2 * j + 1] = ' ';
    }
}

// "YES", then the seats 0 or 1 on one line, separated by single spaces.
static void writeSeating(const unsigned char* seats, int n)
{
    writeText("YES\n");
    for (long long i = 0; i < n;) {
        if (outLen + 2 > sizeof outBuf) flushOut();
        long long room = std::min<long long>(n - i, (sizeof outBuf - outLen) / 2); // the seats written now
        seatText(seats + i, room, outBuf + outLen);
        outLen += 2 * size_t(room);
        i += room;
    }
    outBuf[outLen - 1] = '\n';
}

int main()
{
    openTaskFiles();
    try {
        long long n, k;
        readSizes(n, k);

        int first, middle;
        Bytes<signed char> differences = readCounts(int(n), int(k), first, middle);
        Bytes<unsigned char> seats = newBytes<unsigned char>(size_t(n));
        if (rebuild(seats.get(), differences.get(), int(n), int(k), first, middle)) writeSeating(seats.get(), int(n));
        else writeText("NO\n");
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    flushOut();
    closeOutput();
    return 0;
}
