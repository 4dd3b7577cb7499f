// pelmora: the number of contiguous stretches of the sequence whose last value
// is a maximum of the stretch (ties allowed), less the largest gain that one
// position earns by climbing its chain of nextNotSmaller links while
// a[w] - a[i] + 1 <= K (nothing is subtracted when no gain is positive).
// Input pelmora.in: n, K, then a[0] .. a[n-1]. Output pelmora.out: one number.
// Time O(n log n): the links in one pass of a monotonic stack (O(n): each
// position is pushed and popped once), a walk of the link forest, and binary
// lifting for the climbs, which gallop, then bisect, over its rows.
// Memory: one table of floor(log2 n) + 1 rows of n ints for the lifting (20
// rows at n = 10^6, 30 at most), of which only row 0 and the rows that some
// climb reaches are filled and touched (13 of the 24 rows for 10^7
// non-decreasing values, 6 of 20 for 10^6 random ones), plus seven ints per
// position for the other arrays and one for the links' stack, freed before
// the table is made: at most about 105 MB at n = 10^6.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

// On x86 with GCC or Clang the climbs also come in AVX2, taken at run time
// when the processor has it (and its gathers work: avx2Works); the portable
// climbs are the reference, and the only ones elsewhere or with
// -DPELMORA_PORTABLE. Not on Windows, where GCC cannot keep the stack aligned
// for the 32-byte vectors it spills (GCC bug 54412).
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__)) && \
    !defined(_WIN32) && !defined(PELMORA_PORTABLE)
#define PELMORA_AVX2 1
#include <immintrin.h>
#endif

static const char* const taskName = "pelmora";
static const char* const inName = "pelmora.in";
static const char* const outName = "pelmora.out";

// Thirty table rows serve every climb shorter than 2^30 positions, which
// bounds n.
static const int maxRows = 30;
static const long long maxN = (1LL << maxRows) - 1;

// ---- input: the same in every solver ----
// The task files, and whitespace-separated tokens read once, front to back,
// through one reused buffer. Edit this block in one solver, then copy it to
// the others with tools/sync-input-block <task>.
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

// ---- helpers: the same in every file that carries it ----
// Small helpers that several programs need alike: bit counts and the byte
// order, eight-byte words, the join of eight digits, and room for large
// arrays. Each program uses what it needs of them. Edit this block in one
// file, then copy it to the others with tools/sync-input-block <task>.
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

// ---- Memory ----
// Every array comes from newRoom, its size through bytesFor: a size that
// wrapped around a 32-bit size_t (the table's rows * n ints do from about
// 4.1e7 values on) would allocate a short array, which the program would then
// write past. Such a size fails as any other allocation does.

static int* newInts(size_t count) { return static_cast<int*>(newRoom(bytesFor(count, sizeof(int)))); }
static long long* newLongLongs(size_t count)
{
    return static_cast<long long*>(newRoom(bytesFor(count, sizeof(long long))));
}

// Reads the n values into a new array, which grows as they arrive (it
// doubles from initialCount, which is at least 1 when n is).
static int* readValues(int n)
{
    size_t capacity = initialCount(n, 2);
    int* a = newInts(capacity);
    for (int i = 0; i < n; ++i) {
        if (size_t(i) == capacity) {
            capacity = std::min<size_t>(2 * capacity, size_t(n));
            int* more = newInts(capacity);
            memcpy(more, a, size_t(i) * sizeof(int));
            free(a);
            a = more;
        }
        a[i] = int(readInt(INT_MIN, INT_MAX, "a[%lld]", i));
    }
    return a;
}

// ---- The links ----

// For every position i: nextNotSmaller[i], the nearest later position with a
// value not smaller than a[i] (-1 if none), and prevGreater[i], the nearest
// earlier position with a greater value (-1 if none). Returns baseCount, the
// sum of i - prevGreater[i].
//
// One pass from left to right over a monotonic stack. Before position i the
// stack holds, from the bottom up, the earlier positions whose link to the
// right is still unknown, that is whose value is greater than every value
// after them so far; their values strictly decrease. i pops those whose value
// is at most a[i] (i is their nearest later position not smaller); the one
// left on top, if any, is greater than a[i] and every position between it and
// i was popped by a value at most a[i], so it is i's nearest earlier greater
// value. Then i goes on the stack. Each position is pushed and popped once, and
// those still on the stack at the end have no link to the right. The stack
// has room for n positions: a strictly decreasing input keeps every one.
static long long findLinks(const int* a, size_t n, int* stack, int* nextNotSmaller, int* prevGreater)
{
    long long baseCount = 0;
    size_t depth = 0;
    for (size_t i = 0; i < n; i++) {
        int x = a[i];
        while (depth > 0 && a[stack[depth - 1]] <= x) nextNotSmaller[stack[--depth]] = int(i);
        int before = depth > 0 ? stack[depth - 1] : -1;
        prevGreater[i] = before;
        baseCount += (long long)i - before;
        stack[depth++] = int(i);
    }
    while (depth > 0) nextNotSmaller[stack[--depth]] = -1;
    return baseCount;
}

// ---- The table: rows of n ints for the lifting (jump) ----

// floor(log2 k) for k >= 1.
static inline int floorLog(size_t k) { return int(bitWidth(k)) - 1; }

// The table has rows 0 .. floorLog(n): no tree is taller than n nodes, so no
// climb needs a higher row. Row 0 is filled at once, and a higher row from the
// one below it when a climb first reaches it (rowOf): a row that none reaches
// is neither computed nor touched.

// ---- The forest of nextNotSmaller links ----

// length[v]: depth of v in the forest (a root has depth 1); sumPath[v]: the sum
// of prevGreater over the path from v's root down to v, both ends included;
// root[v]: v's root.
static int* length = nullptr;
static long long* sumPath = nullptr;
static int* root = nullptr;

// Walks the forest whose parents jump row 0 holds (a root points to itself).
// A parent always lies to the right of its child, so going from n - 1 down to
// 0 meets every parent before its children: each node takes its values from
// its parent, with no recursion and no child lists (the forest needs no graph
// of its own, and a chain of n nodes needs no deep stack).
static void walkForest(const int* jump, const int* prevGreater, size_t n)
{
    length = newInts(n);
    sumPath = newLongLongs(n);
    root = newInts(n);
    for (size_t v = n; v-- > 0;) {
        int parent = jump[v];
        if (size_t(parent) == v) {
            length[v] = 1;
            sumPath[v] = prevGreater[v];
            root[v] = parent;
        } else {
            length[v] = length[parent] + 1;
            sumPath[v] = sumPath[parent] + prevGreater[v];
            root[v] = root[parent];
        }
    }
}

// jump row j (at jump + j * n) holds at v the node 2^j steps above v, or v's
// root when the tree is not that tall; a root points to itself. A tree is
// less than 2^(floorLog(n)+1) nodes tall, so the table's rows reach every
// ancestor. Row 0 holds the links; the others are filled as climbs reach them.
static void buildJump(int* jump, const int* nextNotSmaller, size_t n)
{
    for (size_t v = 0; v < n; ++v) jump[v] = nextNotSmaller[v] < 0 ? int(v) : nextNotSmaller[v];
}

static void fillJumpRow(int* jump, int j, size_t n)
{
    const int* below = jump + size_t(j - 1) * n;
    int* row = jump + size_t(j) * n;
    for (size_t v = 0; v < n; ++v) row[v] = below[below[v]];
}

// Row j of jump, whose rows 0 .. filled are filled, after filling the rows up
// to j.
static inline const int* rowOf(int* jump, int j, int& filled, size_t n)
{
    while (filled < j) fillJumpRow(jump, ++filled, n);
    return jump + size_t(j) * n;
}

// Positions whose climbs run together, in lockstep: one step of each per
// round. The climbs of a group are independent, so their table reads overlap
// instead of each waiting on the one before.
static const int lanes = 16;

// The highest row that the climbs of the group at first need: a node d steps
// below its root reaches it in rows ceil(log2 d) and up, so from the largest
// of these up every row leads each climb of the group to its root; the last
// row when that lies beyond it. 0 when no climb goes beyond a parent.
static inline int climbTopRow(size_t first, size_t count, int rows)
{
    int top = 0;
    for (size_t t = 0; t < count; t++) {
        int d = length[first + t] - 1;
        if (d > 1) top = std::max(top, std::min(rows - 1, int(bitWidth(unsigned(d - 1)))));
    }
    return top;
}

// The largest gain of the group at first, whose climbs stopped at cur[t] for
// position first + t (at least 0), and in start the row where the next
// group's climbs start: the lowest at which each of these that stopped below
// its root would have failed at once, 2^start nodes being more than any of
// them climbed.
static inline long long groupGain(size_t first, size_t count, const int* cur, int& start)
{
    long long best = 0;
    start = 0;
    for (size_t t = 0; t < count; t++) {
        size_t i = first + t;
        int steps = length[i] - length[cur[t]];
        best = std::max(best, (long long)steps * (long long)i + sumPath[cur[t]] - sumPath[i]);
        if (cur[t] != root[i]) start = std::max(start, int(bitWidth(unsigned(steps))));
    }
    return best;
}

// Climbs every position i as far as a[w] - a[i] + 1 <= K allows (exact, in 64
// bits; the values along a root path never decrease, so the test holds up to
// the stop node and fails above it) and returns the largest gain, at least 0.
// The gain of i sums i - prevGreater[u] over the nodes u from i up to the stop
// node, the stop node excluded.
//
// A climb whose root passes the test ends there at once. The others run in
// lockstep, a group of lanes at a time, and gallop, then bisect: from i they
// step 2^s, 2^(s+1), ... nodes up while the test holds,
// then bisect below the first step that failed (a climb that has failed once
// takes no step in the rounds above: the ancestors higher up fail too). s is
// the lowest row at which every climb of the group before that stopped below
// its root would have failed at once (2^s nodes are more than any of them
// climbed), and at most top: neighbours tend to climb alike (in a long chain,
// about equally far), and a group that climbs like the one before takes one
// round of gallop before it bisects. Row top leads an open climb to its root,
// which fails, unless its tree is taller than 2^top nodes (top is then the
// last row): a climb that passes row top stands less than 2^top nodes below
// its stop node, having climbed at least 2^top of fewer than 2^(top+1).
static long long bestGainOf(const int* a, size_t n, int K, int* jump, int rows)
{
    if (K <= 0) return 0; // a[w] - a[i] + 1 >= 1 > K for w = i and every ancestor: no step
    long long bestGain = 0;
    int filled = 0, start = 0;
    for (size_t first = 0; first < n; first += lanes) {
        size_t count = std::min<size_t>(lanes, n - first);
        int cur[lanes];
        long long limit[lanes]; // a[w] <= limit
        bool open[lanes];       // still galloping
        bool anyOpen = false;
        for (size_t t = 0; t < count; t++) {
            size_t i = first + t;
            limit[t] = (long long)K + a[i] - 1;
            open[t] = a[root[i]] > limit[t]; // i itself passes when it is a root: K >= 1
            cur[t] = open[t] ? int(i) : root[i];
            anyOpen |= open[t];
        }
        int top = climbTopRow(first, count, rows), failed = -1;
        for (int j = std::min(start, top); anyOpen && j <= top; j++) {
            const int* row = rowOf(jump, j, filled, n);
            bool met = false;
            anyOpen = false;
            for (size_t t = 0; t < count; t++) {
                int from = cur[t], w = row[from];
                bool pass = a[w] <= limit[t];
                met |= open[t] & !pass;
                open[t] = open[t] & pass;
                cur[t] = pass ? w : from; // a closed climb fails again, or stands at its root
                anyOpen |= open[t];
            }
            if (met) failed = j;
        }
        if (anyOpen) failed = top; // it passed row top
        for (int j = failed - 1; j >= 0; j--) {
            const int* row = jump + size_t(j) * n;
            for (size_t t = 0; t < count; t++) {
                int w = row[cur[t]];
                cur[t] = a[w] <= limit[t] ? w : cur[t];
            }
        }
        bestGain = std::max(bestGain, groupGain(first, count, cur, start));
    }
    return bestGain;
}

// ---- bestGainOf in AVX2 ----
#if defined(PELMORA_AVX2)
#define TARGET_AVX2 __attribute__((target("avx2")))

// A group's lanes, eight ints to a vector. Every position fits in an int:
// n < 2^30.
static const int vectors = lanes / 8;

// row[index] in the lanes where mask is set, 0 in the others, for which
// nothing is read.
TARGET_AVX2 static inline __m256i gatherWhere(const int* row, __m256i index, __m256i mask)
{
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), row, index, mask, 4);
}

TARGET_AVX2 static inline bool anyLane(__m256i mask) { return !_mm256_testz_si256(mask, mask); }

// Vector v of the group at first: position first + 8v + l in lane l, or n - 1
// in the lanes past the end of the input, which then repeat that position's
// work for nothing.
TARGET_AVX2 static inline __m256i groupPositions(size_t n, size_t first, int v)
{
    __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i pos = _mm256_add_epi32(_mm256_set1_epi32(int(first) + 8 * v), lane);
    return _mm256_min_epi32(pos, _mm256_set1_epi32(int(n - 1)));
}

// The climb's test a[w] - a[i] + 1 <= K in 32 bits, for K >= 1: along a root
// path the values never decrease, so a[w] - a[i] lies in [0, 2^32 - 1] and
// its 32-bit difference, read unsigned, is exact; the test is then
// a[w] - a[i] <= K - 1, with K - 1 in [0, 2^31 - 2]. All ones where it holds.
TARGET_AVX2 static inline __m256i climbTest(__m256i aw, __m256i ai, __m256i kMinusOne)
{
    __m256i diff = _mm256_sub_epi32(aw, ai);
    return _mm256_cmpeq_epi32(_mm256_min_epu32(diff, kMinusOne), diff);
}

// bestGainOf, eight lanes to a vector.
TARGET_AVX2 static long long bestGainOfAvx2(const int* a, size_t n, int K, int* jump, int rows)
{
    if (K <= 0) return 0; // as in bestGainOf
    const __m256i kMinusOne = _mm256_set1_epi32(K - 1), allOnes = _mm256_set1_epi32(-1);
    long long bestGain = 0;
    int filled = 0, start = 0;
    for (size_t first = 0; first < n; first += lanes) {
        size_t count = std::min<size_t>(lanes, n - first);
        __m256i cur[vectors], ai[vectors], open[vectors];
        __m256i anyOpen = _mm256_setzero_si256();
        for (int v = 0; v < vectors; v++) {
            __m256i pos = groupPositions(n, first, v), rootNode = _mm256_i32gather_epi32(root, pos, 4);
            ai[v] = _mm256_i32gather_epi32(a, pos, 4);
            __m256i toRoot = climbTest(_mm256_i32gather_epi32(a, rootNode, 4), ai[v], kMinusOne);
            cur[v] = _mm256_blendv_epi8(pos, rootNode, toRoot);
            open[v] = _mm256_xor_si256(toRoot, allOnes);
            anyOpen = _mm256_or_si256(anyOpen, open[v]);
        }
        int top = climbTopRow(first, count, rows), failed = -1;
        for (int j = std::min(start, top); anyLane(anyOpen) && j <= top; j++) {
            const int* row = rowOf(jump, j, filled, n);
            __m256i met = _mm256_setzero_si256();
            anyOpen = _mm256_setzero_si256();
            for (int v = 0; v < vectors; v++) {
                __m256i w = gatherWhere(row, cur[v], open[v]);
                __m256i step = _mm256_and_si256(open[v], climbTest(gatherWhere(a, w, open[v]), ai[v], kMinusOne));
                met = _mm256_or_si256(met, _mm256_andnot_si256(step, open[v]));
                open[v] = step;
                cur[v] = _mm256_blendv_epi8(cur[v], w, step);
                anyOpen = _mm256_or_si256(anyOpen, open[v]);
            }
            if (anyLane(met)) failed = j;
        }
        if (anyLane(anyOpen)) failed = top; // as in bestGainOf
        for (int j = failed - 1; j >= 0; j--) {
            const int* row = jump + size_t(j) * n;
            for (int v = 0; v < vectors; v++) {
                __m256i w = _mm256_i32gather_epi32(row, cur[v], 4);
                __m256i step = climbTest(_mm256_i32gather_epi32(a, w, 4), ai[v], kMinusOne);
                cur[v] = _mm256_blendv_epi8(cur[v], w, step);
            }
        }
        int curEnd[lanes];
        for (int v = 0; v < vectors; v++) _mm256_storeu_si256(reinterpret_cast<__m256i*>(curEnd + 8 * v), cur[v]);
        bestGain = std::max(bestGain, groupGain(first, count, curEnd, start));
    }
    return bestGain;
}

#if !defined(PELMORA_UNPROBED_GATHERS)
// Whether a gather reads the cells its index vector names when that vector is
// in register 4 (xmm4/ymm4), which compilers pick like any other. QEMU's x86
// emulation (7.2, as in qemu-user, which runs x86 builds on other hosts and
// 32-bit builds where the kernel cannot) takes index register 4 for "no index"
// there, as in a plain SIB byte, and reads row[0] in every lane: under it the
// AVX2 climbs would answer wrongly, in 32-bit and 64-bit builds alike. A
// processor reads row[7 - l] in lane l here.
TARGET_AVX2 static bool gathersReadTheirIndex()
{
    alignas(32) static const int row[8] = {10, 11, 12, 13, 14, 15, 16, 17};
    register __m256i index asm("ymm4") = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    __m256i mask = _mm256_set1_epi32(-1), got = _mm256_setzero_si256();
    __asm__("vpgatherdd {%1, (%3,%2,4), %0|%0, [%3+%2*4], %1}" : "+&x"(got), "+&x"(mask) : "x"(index), "r"(row));
    __m256i want = _mm256_setr_epi32(17, 16, 15, 14, 13, 12, 11, 10);
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(got, want)) == -1;
}

#endif

#undef TARGET_AVX2

// The AVX2 climbs run where the processor has AVX2 and its gathers read
// what they should. A build with -DPELMORA_UNPROBED_GATHERS takes them
// without the probe: the 32-bit cross check builds so, with -ffixed-xmm4 (no
// gather then takes its index from ymm4), to run them under qemu-i386.
static bool avx2Works()
{
#if defined(PELMORA_UNPROBED_GATHERS)
    return __builtin_cpu_supports("avx2");
#else
    return __builtin_cpu_supports("avx2") && gathersReadTheirIndex();
#endif
}
#endif

// bestGainOf as this run does it: in AVX2 where the build has that and
// avx2Works, portably otherwise.
using Climber = long long (*)(const int* a, size_t n, int K, int* jump, int rows);

static Climber chooseBestGainOf()
{
#if defined(PELMORA_AVX2)
    if (avx2Works()) return bestGainOfAvx2;
#endif
    return bestGainOf;
}

int main()
{
    const Climber climbOf = chooseBestGainOf();
    openTaskFiles();
    try {
        int n = int(readInt(0, maxN, "n"));
        int K = int(readInt(INT_MIN, INT_MAX, "K"));
        int* a = readValues(n);

        int* nextNotSmaller = newInts(size_t(n));
        int* prevGreater = newInts(size_t(n));
        int* stack = newInts(size_t(n));
        long long baseCount = findLinks(a, size_t(n), stack, nextNotSmaller, prevGreater);
        free(stack);
        int rows = n > 0 ? floorLog(size_t(n)) + 1 : 1;
        int* table = newInts(bytesFor(size_t(rows), size_t(n)));
        buildJump(table, nextNotSmaller, size_t(n));
        free(nextNotSmaller);
        walkForest(table, prevGreater, size_t(n));
        free(prevGreater);
        long long bestGain = climbOf(a, size_t(n), K, table, rows);
        free(table);
        free(a);
        free(length);
        free(sumPath);
        free(root);

        printf("%lld\n", baseCount - bestGain);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    closeOutput();
    return 0;
}
