// pencils: chooses exactly k of n groups of integers so that the spread of the
// choice (the greatest value in the chosen groups minus the least value in
// them) is as small as possible, and prints that least spread, capped at
// 1000000010. A choice made only of empty groups has spread 0; when no choice
// exists (k < 1 or k > n) the answer is 1000000010.
// Input pencils.in: n >= 0, k, then n groups, each a count m >= 0 and its m
// values (all signed 32-bit). Output pencils.out: one number.
// Error messages name items with 0-based indices: "count of group 0",
// "value 0 of group 0".
// Each group is reduced to the pair (least, greatest value) while it is read;
// the values are never stored. Empty groups are only counted: they add no
// values to a choice. For k = 1 every group is a choice alone, and the least
// spread of one group is kept while reading; nothing is stored per group. For
// k >= 2 the pairs are kept, ranked by their greatest values (one radix sort),
// sorted by their least values (a second) and swept once from the last to the
// first, keeping the k - 1 smallest greatest values seen so far as ranks in a
// bitmap; the sweep takes each bucket of the second sort as soon as it is
// sorted.
// Reading: on x86-64 the tokens are found 64 bytes at a time (the blanks and
// digits of a window as bits, SSE2) and parsed 16 digits at a time, and the
// groups are taken one step a group, eight values at a time without a branch;
// elsewhere, and at the ends of the reading buffer, a token at a time. The
// reports for bad input come from the general reader either way.
// Time O(input + n): reading is linear in the input; each radix sort is one
// pass over the pairs by a top digit and two or three passes within each
// bucket, which stays in the cache; the sweep moves one rank pointer at most n
// places.
// Memory: for k = 1 none per group; for k >= 2, 8 bytes per group, empty ones
// too, for the pairs (the array is sized from the count of groups before the
// values arrive; only groups with values keep a pair in it), and per group with
// values 8 for the pairs in the order of their ranks (whose first half then
// holds the greatest value of each rank) and a bit, each array from 128 KiB up
// in whole 2 MiB pages, and a temporary array as large as the largest bucket
// of a sort.
// Judges build with -O2, at which GCC left this program slower than at -O3
// (bench/README.md, "Measurements behind the code"), so the whole file,
// headers included, asks for -O3. Clang has no such pragma.
// The file: the shared blocks input and helpers (the same in every file that
// carries them) come first; pencils' own code begins at "// ---- Memory ----".
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static const char* const taskName = "pencils";
static const char* const inName = "pencils.in";
static const char* const outName = "pencils.out";

// The answer when no choice exists, and the cap on every spread.
static const long long noChoice = 1000000010;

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

// ---- Memory ----

// The large arrays (an item per group): room from newRoom, and items left as
// they are until the passes that write every one (RoomAllocator).
template <class T>
using LargeArray = std::vector<T, RoomAllocator<T>>;

// Asks the processor to bring *p into its cache; only a hint, which changes no
// result. Where the compiler has no such hint (or with -DPENCILS_PORTABLE) it
// does nothing.
static inline void prefetch([[maybe_unused]] const void* p)
{
#if (defined(__GNUC__) || defined(__clang__)) && !defined(PENCILS_PORTABLE)
    __builtin_prefetch(p);
#endif
}

// ---- Group pairs ----

// A value as a 32-bit key: unsigned order of keys is signed order of values.
static inline uint32_t keyOf(int x) { return uint32_t(x) ^ 0x80000000u; }
static inline int valueOf(uint32_t key) { return int(key ^ 0x80000000u); }

// A group's pair (smallest, largest), given as keys, packed in one 64-bit
// word: the key of largest in the high half, the key of smallest in the low
// half.
static inline uint64_t packPair(uint32_t smallest, uint32_t largest) { return uint64_t(largest) << 32 | smallest; }

// The least and the greatest of some keys.
struct KeyRange {
    uint32_t least = UINT32_MAX, greatest = 0;
    void add(uint32_t key)
    {
        least = std::min(least, key);
        greatest = std::max(greatest, key);
    }
};

// ---- Reading the groups ----

#if !defined(PENCILS_PORTABLE)
// '0' in every byte: a text word xor this holds each digit as its value 0..9.
static const uint64_t zeroDigits = 0x3030303030303030ull;

// The bytes of x (text less '0', that is text ^ zeroDigits) that are not
// digits, as their bit 7 set: a byte b in 0..0x7f gets bit 7 in b + 0x76 just
// when b >= 10 (0x76 = 0x80 - 10), and a byte of 0x80 or more has it already.
// A byte of 0x8a or more carries 1 into the next byte up; that byte is then
// flagged when it is 9 (0x7f + 1), never cleared, and the carrying byte is
// flagged itself: so the lowest flag is exact, and no non-digit goes
// unflagged.
static inline uint64_t nonDigits(uint64_t x) { return ((x + 0x7676767676767676ull) | x) & 0x8080808080808080ull; }

// The usual token at p, parsed eight digits at a time: blanks, an optional
// '-', 1 to 15 digits, then a blank. Sets value and start (the token's first
// byte) and returns the byte after its digits; nullptr for anything else,
// which readIntAt then parses or reports. Little-endian machines only.
//
// The loads: q, the first digit, is at most the stop byte inBuf[inLen], so
// eight bytes from q stay inside inBuf; eight more are loaded only when all
// of the first eight are digits, so q + 8 is at most inLen too. Bytes after
// the first non-digit (the stop byte, or stale bytes behind it) are ignored.
static inline const char* quickInt(const char* p, const char*& start, long long& value)
{
    static const uint64_t pow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

    const char* s = p;
    while (isBlank((unsigned char)*s)) s++;
    uint64_t negative = *s == '-';
    const char* q = s + negative;
    uint64_t x = load8(q) ^ zeroDigits;
    uint64_t flags = nonDigits(x);
    unsigned digits = flags ? unsigned(countTrailingZeros(flags)) / 8 : 8;
    if (digits == 0) return nullptr;
    uint64_t magnitude = joinDigits(x << (64 - 8 * digits)); // the digits moved up, zeros before them
    if (digits == 8) {
        x = load8(q + 8) ^ zeroDigits;
        flags = nonDigits(x);
        if (!flags) return nullptr;
        unsigned more = unsigned(countTrailingZeros(flags)) / 8; // 0 to 7
        magnitude = magnitude * pow10[more] + joinDigits(x << (56 - 8 * more) << 8);
        digits += more;
    }
    if (!isBlank((unsigned char)q[digits])) return nullptr;
    value = (long long)((magnitude ^ (0 - negative)) + negative); // negated without a branch
    start = s;
    return q + digits;
}
#endif

// readIntAt, through quickInt on a little-endian machine (unless built with
// -DPENCILS_PORTABLE). token follows the start of the last token read.
static inline long long readItem(const char*& p, const char*& token, long long lo, long long hi, const char* item,
                                 long long i, long long j = 0)
{
#if !defined(PENCILS_PORTABLE)
    if (littleEndian()) {
        const char* start;
        long long x;
        const char* end = quickInt(p, start, x);
        if (end && x >= lo && x <= hi) {
            token = start;
            p = end;
            return x;
        }
    }
#endif
    long long x = readIntAt(p, lo, hi, item, i, j);
    token = inBuf + inToken;
    return x;
}

// Where the reading of the groups stands: group i is being read, with count
// values, done of them read so far, smallest and largest the keys (keyOf) of
// those values. When its count comes next, countNext is all ones and
// valueNext 0 (the other way round otherwise), and the other fields are not
// read: that count sets them all (takeToken).
struct GroupPlace {
    int i = 0;
    uint32_t count = 0, done = 0;
    uint32_t countNext = ~uint32_t(0), valueNext = 0;
    uint32_t smallest = UINT32_MAX, largest = 0;
};

// x where mask is all ones, y where it is 0: a select without a branch, which
// a ?: may become.
static inline uint32_t pick(uint32_t mask, uint32_t x, uint32_t y) { return ((x ^ y) & mask) ^ y; }

// Takes the next token, x (in range for what it is), into the place: a count
// opens a group (an empty one is closed at once), a value joins the group's
// smallest and largest, and the last value closes it. Then hands keep.take
// whether the token closes a group (1, empty or with values, or 0), the mask
// of a count (all ones for a count, 0 for a value) and the group's keys. No
// branch: counts and values alternate as the group sizes go, which no
// predictor follows.
template <class Keep>
static inline void takeToken(GroupPlace& g, int x, Keep& keep)
{
    uint32_t countMask = g.countNext, valueMask = g.valueNext, key = keyOf(x);
    g.count = pick(countMask, uint32_t(x), g.count);
    g.done = (g.done + 1) & valueMask;
    g.smallest = std::min(g.smallest, key) | countMask; // a count starts from UINT32_MAX
    g.largest = std::max(g.largest, key) & valueMask;   // and 0
    uint32_t closes = g.done == g.count;
    g.i += int(closes);
    g.countNext = 0 - closes;
    g.valueNext = closes - 1;
    keep.take(closes, countMask, g.smallest, g.largest);
}

// Reads the next token, as the count or a value of the group at g, through
// readItem: any token, and every report.
#if defined(PENCILS_COUNT_TOKENS)
// The tokens of the groups taken by the windows below and one at a time, and
// the windows, which a build with -DPENCILS_COUNT_TOKENS shows on stderr at the
// end (for a test that the windows take almost all tokens, each window all
// that end in it).
static long long tokensByWindows = 0, tokensOneByOne = 0, windows = 0;
#endif

template <class Keep>
static inline void readToken(const char*& p, const char*& token, GroupPlace& g, Keep& keep)
{
#if defined(PENCILS_COUNT_TOKENS)
    tokensOneByOne++;
#endif
    long long x = g.countNext ? readItem(p, token, 0, INT_MAX, "count of group %lld", g.i)
                              : readItem(p, token, INT_MIN, INT_MAX, "value %lld of group %lld",
                                         (long long)g.done, g.i);
    takeToken(g, int(x), keep);
}

#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64)) && !defined(PENCILS_PORTABLE)
#define PENCILS_WINDOWS 1
// The tokens are also read a window of 64 bytes at a time: the window's
// blanks, digits and minus signs, found 16 bytes at a time, give every
// token's start and end as bits of two words, so where the next token lies
// never waits for the bytes of the last one (as it does when a reader steps
// through them), and no branch guesses where a token ends (as a
// digit-at-a-time loop's does).

// A byte c is in [from, from + n) just when c + (0x80 - from), wrapping, is
// below 0x80 + n - 256 as a signed byte (the range moved to the bottom of
// the signed bytes): one addition and one compare.
static inline __m128i inRange(__m128i text, char from, char n)
{
    __m128i moved = _mm_add_epi8(text, _mm_set1_epi8(char(0x80 - from)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(char(0x80 + n)));
}

// The bytes of the window of 64 at p that are blanks (' ' and '\t'..'\r', as
// isBlank) and digits, as bit j for p[j].
static inline void windowBits(const char* p, uint64_t& blanks, uint64_t& digits)
{
    blanks = digits = 0;
    for (int quarter = 0; quarter < 4; quarter++) {
        __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * quarter));
        __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(text, _mm_set1_epi8(' ')), inRange(text, '\t', 5));
        blanks |= uint64_t(uint32_t(_mm_movemask_epi8(blank))) << 16 * quarter;
        digits |= uint64_t(uint32_t(_mm_movemask_epi8(inRange(text, '0', 10)))) << 16 * quarter;
    }
}

// The bytes '-' of the window of 64 at p, the same way.
static inline uint64_t minusBits(const char* p)
{
    uint64_t minus = 0;
    for (int quarter = 0; quarter < 4; quarter++) {
        __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * quarter));
        minus |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(text, _mm_set1_epi8('-'))))) << 16 * quarter;
    }
    return minus;
}

// The bits of x at which a run of at least 17 ones begins: a run of 2 from
// x & x >> 1, of 4 from that, of 8, of 16, then 16 + 1.
static inline uint64_t runsOfSeventeen(uint64_t x)
{
    uint64_t two = x & x >> 1, four = two & two >> 2, eight = four & four >> 4, sixteen = eight & eight >> 8;
    return sixteen & x >> 16;
}

// 16 bytes of 0, then 16 of 0xff: the 16 bytes from lastBytes + d keep the
// last d bytes of a 16-byte load.
alignas(32) static const unsigned char lastBytes[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

// The number of the d = 0..16 digits that end at end, with the 16 bytes
// before end readable. The bytes less '0', all but the last d masked to 0
// (leading zeros), are digits b0..b15 (b0 the most significant), widened to
// 16-bit lanes. Multiplying neighbouring lanes by 10 and 1 and adding them
// (_mm_madd_epi16) gives the two-digit numbers in 32-bit lanes, which pack
// into 16-bit lanes (at most 99); the same with 100 and 1 gives four-digit
// ones (at most 9999), and with 10^4 and 1 the first and the last eight
// digits in 32-bit lanes 0 and 1 (at most 10^8 - 1 < 2^31); lane 0 times
// 10^8 (_mm_mul_epu32, into 64 bits) plus lane 1 is the number.
static inline uint64_t sixteenDigits(const char* end, unsigned d)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lastBytes + d));
    __m128i x = _mm_and_si128(_mm_sub_epi8(text, _mm_set1_epi8('0')), keep);
    __m128i tenOne = _mm_set1_epi32(10 | 1 << 16);
    __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(x, zero), tenOne),
                                    _mm_madd_epi16(_mm_unpackhi_epi8(x, zero), tenOne));
    __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(100 | 1 << 16));
    __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(10000 | 1 << 16));
    __m128i number = _mm_add_epi64(_mm_mul_epu32(eights, _mm_set_epi32(0, 0, 0, 100000000)),
                                   _mm_srli_epi64(eights, 32));
    return uint64_t(_mm_cvtsi128_si64(number));
}

// The numbers of the tokens of the window at q that end at ends (their
// starts at starts, the bits of minus signs in minus), into values as 32-bit
// numbers; returns how many. Their range is or-ed into outOfRange: a number
// outside [INT_MIN, INT_MAX] sets a bit from 31 up. Signed: the window has a
// '-' (without, the sign is left out).
template <bool Signed>
static inline unsigned windowNumbers(const char* q, uint64_t starts, uint64_t ends, uint64_t minus,
                                     int32_t* values, uint64_t& outOfRange)
{
    unsigned count = 0;
    do {
        // A start comes before each end, so below bit 63: the or changes
        // nothing, but tells the compiler that the word is not 0.
        unsigned s = unsigned(countTrailingZeros(starts | uint64_t(1) << 63));
        unsigned e = unsigned(countTrailingZeros(ends));
        starts &= starts - 1;
        ends &= ends - 1;
        uint64_t negative = Signed ? minus >> s & 1 : 0;
        uint64_t magnitude = sixteenDigits(q + e, e - s - unsigned(negative));
        long long x = (long long)((magnitude ^ (0 - negative)) + negative);
        outOfRange |= Signed ? (uint64_t(x) + (uint64_t(1) << 31)) >> 1 : magnitude;
        values[count++] = int32_t(uint32_t(x)); // the low 32 bits: the number, when it is in range
    } while (ends);
    return count;
}

// The signed least of each lane of a and b (SSE2 has no such instruction).
static inline __m128i leastOf(__m128i a, __m128i b)
{
    __m128i greater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(greater, b), _mm_andnot_si128(greater, a));
}

// The least and the greatest of the m >= 0 values at v joined into the keys
// smallest and largest (keyOf), eight values a step, without a branch for
// where the values end: v[m .. m + 7] are read, and must be readable. In a
// step's two registers the lanes past the m values hold INT_MAX (x); x ^ in
// (in: all ones in the lanes of the values) holds ~value = -1 - value in
// theirs, which orders the values backwards, and INT_MAX in the others. So
// the least lane of x is the least value, and that of x ^ in is ~ the
// greatest; with no values, smallest and largest are left as they are.
static inline void foldValues(const int32_t* v, size_t m, uint32_t& smallest, uint32_t& largest)
{
    const __m128i firstLanes = _mm_setr_epi32(0, 1, 2, 3), nextLanes = _mm_setr_epi32(4, 5, 6, 7);
    const __m128i most = _mm_set1_epi32(INT_MAX);
    __m128i least = most, leastNot = most;
    size_t j = 0;
    do {
        __m128i left = _mm_set1_epi32(int(std::min<size_t>(m - j, 8)));
        __m128i in0 = _mm_cmpgt_epi32(left, firstLanes), in1 = _mm_cmpgt_epi32(left, nextLanes);
        __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + j));
        __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + j + 4));
        __m128i x0 = _mm_or_si128(_mm_and_si128(in0, v0), _mm_andnot_si128(in0, most));
        __m128i x1 = _mm_or_si128(_mm_and_si128(in1, v1), _mm_andnot_si128(in1, most));
        least = leastOf(least, leastOf(x0, x1));
        leastNot = leastOf(leastNot, leastOf(_mm_xor_si128(x0, in0), _mm_xor_si128(x1, in1)));
        j += 8;
    } while (j < m);
    // Lanes 0 and 1 of both, then of lanes 2 and 3, side by side; the least
    // of those, and of it with its lanes swapped in pairs: lane 0 holds the
    // least of least, lane 2 that of leastNot.
    __m128i both = leastOf(_mm_unpacklo_epi64(least, leastNot), _mm_unpackhi_epi64(least, leastNot));
    both = leastOf(both, _mm_shuffle_epi32(both, _MM_SHUFFLE(2, 3, 0, 1)));
    int leastValue = _mm_cvtsi128_si32(both), greatestNot = _mm_cvtsi128_si32(_mm_srli_si128(both, 8));
    smallest = std::min(smallest, keyOf(leastValue));
    largest = std::max(largest, keyOf(~greatestNot));
}

// Reads tokens as readToken does, a window of 64 bytes at a time from p on,
// until group n is reached, as long as whole windows lie before dataEnd, up
// to `batch` tokens. p is a blank or the first byte of a token, and 16 bytes
// into inBuf at least. Returns where reading goes on: the blank after the
// last token taken, or, when none was, the first byte after p that is not a
// blank (or the first within 64 bytes of dataEnd). Sets slow when the token
// there (after blanks) is for readToken instead. The start of the last token
// read (readItem's token) is not kept: it is only asked for by readIntAt's
// reports, which find it again first.
//
// A window takes the tokens that end inside it that are an optional '-' and
// 1 to 16 digits (in bits: every byte of a token is a digit, but a '-' that
// starts one and is followed by a digit; no 17 digits in a row); the first
// one that is not, and every one after it, are left to readToken. The next
// window starts after the last token taken. First the numbers of all the
// windows, then the groups: each loop keeps its few values in registers. The
// numbers are parsed without a test of their range, which is checked once
// before any is taken: when a number is out of range, or a count turns out
// negative, the tokens are left to readToken.
static const unsigned batch = 128;

template <class Keep>
static inline const char* readWindows(const char* p, const char* dataEnd, GroupPlace& place, int n, Keep& keep,
                                      bool& slow)
{
    int32_t values[batch + 8]; // 8 more: foldValues reads eight values a step
    unsigned count = 0;
    uint64_t outOfRange = 0;
    const char* q = p;
    const char* lastEnd = p; // the blank after the last token read
    slow = false;
    while (count + 32 <= batch && dataEnd - q >= 64) {
        uint64_t blanks, digits;
        windowBits(q, blanks, digits);
#if defined(PENCILS_COUNT_TOKENS)
        windows++;
#endif
        uint64_t inTokens = ~blanks, others = inTokens & ~digits;
        uint64_t minus = others ? minusBits(q) : 0; // most windows of most inputs have no '-'
        uint64_t starts = inTokens & ~(inTokens << 1), ends = blanks & (inTokens << 1);
        uint64_t bad = (others & ~(minus & starts)) | (minus & ~(digits >> 1)) | runsOfSeventeen(digits);
        ends &= (bad & (0 - bad)) - 1; // the ends before the first bad byte (all when none is)
        if (!ends) {
            if ((inTokens & 1) || bad) { // the token at q is for readToken
                slow = true;
                break;
            }
            q += inTokens ? countTrailingZeros(inTokens) : 64; // blanks
            continue;
        }
        count += minus ? windowNumbers<true>(q, starts, ends, minus, values + count, outOfRange)
                       : windowNumbers<false>(q, starts, ends, 0, values + count, outOfRange);
        q += 63 - countLeadingZeros(ends);
        lastEnd = q;
    }
    if (count == 0) return q;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values + count), _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values + count + 4), _mm_setzero_si128());

    if (outOfRange >> 31) {
        slow = true;
        return p;
    }

    // Then the groups, one step a group: a count tells where the next one
    // is, and the values between go to foldValues, which takes them without
    // a branch. The open group of the place has its values first. Every
    // group closed in the batch goes to keep.take as a count's token would
    // close it (an empty one as its count); a group still open at the end
    // stays in the place. A negative count (which, as a size, reaches past
    // the batch) is found only on the way: then the tokens are left to
    // readToken, which reports that count, so what keep has taken from the
    // groups before it is never used.
    GroupPlace g = place;
    unsigned taken = count;
    size_t at = g.countNext ? 0 : size_t(g.count - g.done); // the next count
    int i = g.i;
    bool open = false, negative = false;
    if (!g.countNext) {
        open = at > count;
        foldValues(values, std::min(at, size_t(count)), g.smallest, g.largest);
        if (open) {
            g.done += count;
        } else {
            keep.take(1, 0, g.smallest, g.largest);
            if (++i == n) taken = unsigned(at); // the tokens after group n are not read
        }
    }
    while (at < taken) {
        size_t c = at;
        uint32_t m = uint32_t(values[c]), smallest = UINT32_MAX, largest = 0;
        negative |= values[c] < 0;
        at = c + 1 + m; // after the group's last value
        if (at > count) { // the group goes on after the batch
            open = true;
            foldValues(values + c + 1, count - 1 - c, smallest, largest);
            g.count = m;
            g.done = uint32_t(count - 1 - c);
            g.smallest = smallest;
            g.largest = largest;
            break;
        }
        foldValues(values + c + 1, m, smallest, largest);
        keep.take(1, 0 - uint32_t(m == 0), smallest, largest);
        if (++i == n) taken = unsigned(at);
    }
    if (negative) {
        slow = true;
        return p;
    }
    g.i = i;
    g.countNext = open ? 0 : ~uint32_t(0);
    g.valueNext = ~g.countNext;
    place = g;
    if (i == n) slow = false; // nothing more is read (the tokens after group n were parsed, not taken)
#if defined(PENCILS_COUNT_TOKENS)
    tokensByWindows += taken;
#endif
    return lastEnd;
}
#endif

// Reads the n groups and reduces each to its least and greatest value as its
// values are parsed; the values are never stored. Hands keep.take the state
// of each token read a token at a time (see takeToken), and that of each
// group closed among the windows, as its closing token would. keep.reserve() is
// called before each token or batch of windows (at most `batch` tokens).
template <class Keep>
static void reduceGroups(int n, Keep& keep)
{
    GroupPlace g;
    const char* p = inBuf + inPos;
    const char* token = inBuf + inToken;
    while (g.i < n) {
        keep.reserve();
#if defined(PENCILS_WINDOWS)
        if (p - inBuf >= 16 && inBuf + inLen - p >= 64) {
            bool slow;
            p = readWindows(p, inBuf + inLen, g, n, keep, slow);
            if (!slow) continue;
        }
#endif
        readToken(p, token, g, keep);
    }
    inPos = size_t(p - inBuf);
    inToken = size_t(token - inBuf);
}

// For k = 1: the least spread of one group, kept as the groups are read; an
// empty group counts as spread 0, the spread of a choice of it alone. The
// keys of a group's values differ as its values do; a token that closes no
// group offers all ones, which never wins.
struct LeastOwn {
    uint32_t least = uint32_t(noChoice);
    void reserve() {}
    void take(uint32_t closes, uint32_t countMask, uint32_t smallest, uint32_t largest)
    {
        least = std::min(least, ((largest - smallest) & ~countMask) | (closes - 1));
    }
};

// For k >= 2: the pairs of the groups with values (packPair) in words.
// Every take writes the pair of its group at the end, and one that closes a
// group with values keeps it, so that nothing branches on where groups end;
// reserve() makes sure that the words hold reserveAhead pairs past the last
// kept, enough for a batch of windows (a take a token at most). The ranges of
// the pairs' keys are taken at each reserve(), over the pairs kept since the
// last, while they are in the cache, and at last by addRanges().
struct PairList {
    static const size_t reserveAhead = 256;
    LargeArray<uint64_t>* words;
    uint64_t* data;
    size_t size = 0, ranged = 0; // the pairs [0, ranged) are in the ranges
    KeyRange largestKeys, smallestKeys;
    explicit PairList(LargeArray<uint64_t>& w) : words(&w), data(w.data()) {}
    void addRanges()
    {
        for (; ranged < size; ranged++) {
            largestKeys.add(uint32_t(data[ranged] >> 32));
            smallestKeys.add(uint32_t(data[ranged]));
        }
    }
    void reserve()
    {
        addRanges();
        if (words->size() - size < reserveAhead) {
            words->resize(std::max(2 * words->size(), size + reserveAhead));
            data = words->data();
        }
    }
    void take(uint32_t closes, uint32_t countMask, uint32_t smallest, uint32_t largest)
    {
        data[size] = packPair(smallest, largest);
        size += closes & ~countMask;
    }
};

// ---- Sorts ----

// The words sorted here carry in their high half a 32-bit key less the least
// key, whose bits from bit_width(greatest - least) up are all 0. A sort has
// two stages: one pass over all the words moves them into buckets by the top
// digit of their key, and then each bucket is sorted by the bits below it
// with LSD passes (stable counting passes, lowest digit first) through a
// small temporary array. Only the first stage goes through memory: a bucket
// holds a few thousand words, and its passes run in the processor's cache.
//
// The widths of the digits come from timing sorts of 2.2 million random
// words (the figures: bench/README.md, "Measurements behind the code"):
// - A pass through memory that spreads the words over 2^8 to 2^10 places ran
//   faster than one over 2^11 places or more, so the top digit has at most
//   topDigitBits = 8 bits.
// - Within buckets, two passes of 12 bits beat three of 8, and plain LSD
//   sorts of 8 or 11 bits a pass lost to both, so a bucket pass takes up to
//   bucketDigitBits = 12 bits: 8 bits on top leave at most 24 below, two such
//   passes.
// - A bucket pass clears and sums 2^width counters, which pays only when the
//   bucket holds about as many words. There are 2^(bit_width(n) - bucketBits)
//   buckets (bucketBits = 14: 2^13 to 2^14 words in a bucket on average) until
//   the top digit reaches 8 bits, from n = 2^21 on; with fewer bits on top the
//   bits below take three passes, and for n < 2^14 the one bucket is a plain
//   LSD sort.
// A build with -DSORT_BUCKET_BITS=1 makes many small buckets of small inputs
// (for tests).
#ifndef SORT_BUCKET_BITS
#define SORT_BUCKET_BITS 14
#endif
static const int bucketBits = SORT_BUCKET_BITS, topDigitBits = 8, bucketDigitBits = 12;

struct Digits {
    uint32_t least;   // the words' keys are key - least
    int topShift;     // the top digit is (key - least) >> topShift
    int passes;       // bucket passes over the bits below topShift
    int width;        // bits taken by each of them (the last may take fewer)
    size_t topValues; // values of the top digit

    Digits(KeyRange keys, size_t n)
    {
        int bits = int(bitWidth(keys.greatest - keys.least));
        int topBits = std::clamp(int(bitWidth(n)) - bucketBits, 0, std::min(topDigitBits, bits));
        least = keys.least;
        topShift = bits - topBits;
        passes = (topShift + bucketDigitBits - 1) / bucketDigitBits;
        width = passes == 0 ? 0 : (topShift + passes - 1) / passes;
        topValues = size_t(1) << topBits;
    }
    size_t top(uint64_t word) const { return size_t(word >> 32 >> topShift); }
};

// Counts (one per value of a digit, and one more) turned into starts: count[d]
// becomes the place of the first word with digit d, the extra last one the
// number of words.
static void countsToStarts(std::vector<size_t>& count)
{
    size_t sum = 0;
    for (size_t& c : count) {
        size_t start = sum;
        sum += c;
        c = start;
    }
}

// The second stage: sorts each bucket [start[b], start[b + 1]) of words by the
// bits below the top digit, passing through temp, which is as large as the
// largest bucket (and stays in the cache from one bucket to the next), and
// hands each sorted bucket to done(sorted, size, first) at once, while it is
// in the cache: sorted holds it (in words, or in temp), first is its place
// in words. words is not in order afterwards. Backward: the buckets are
// taken from the last to the first. Only the buckets that hold some of the
// places [from, to) are sorted; the others are handed on as they are.
template <bool Backward, class Done>
static void sortBuckets(uint64_t* words, uint64_t* temp, const std::vector<size_t>& start, const Digits& digits,
                        size_t from, size_t to, Done done)
{
    const uint32_t mask = (uint32_t(1) << digits.width) - 1;
    // The counts, then the places, of one pass's digits, and the counts of
    // the next pass's, which each pass but the last takes as it moves the
    // words (so that only the first pass counts in a loop of its own).
    std::vector<uint32_t> place(size_t(mask) + 1), following(size_t(mask) + 1);
    size_t buckets = start.size() - 1;
    for (size_t j = 0; j < buckets; ++j) {
        size_t b = Backward ? buckets - 1 - j : j;
        size_t size = start[b + 1] - start[b];
        uint64_t* source = words + start[b];
        uint64_t* target = temp;
        if (size >= 2 && digits.passes > 0 && start[b + 1] > from && start[b] < to) {
            auto digit = [&](uint64_t word, int pass) { return uint32_t(word >> (32 + digits.width * pass)) & mask; };
            std::fill(place.begin(), place.end(), 0);
            for (size_t i = 0; i < size; ++i) ++place[digit(source[i], 0)];
            for (int pass = 0; pass < digits.passes; ++pass) {
                uint32_t sum = 0;
                for (uint32_t& p : place) {
                    uint32_t count = p;
                    p = sum;
                    sum += count;
                }
                int shift = 32 + digits.width * pass;
                if (pass + 1 < digits.passes) {
                    std::fill(following.begin(), following.end(), 0);
                    for (size_t i = 0; i < size; ++i) {
                        uint64_t word = source[i];
                        target[place[uint32_t(word >> shift) & mask]++] = word;
                        ++following[uint32_t(word >> (shift + digits.width)) & mask];
                    }
                    std::swap(place, following);
                } else {
                    for (size_t i = 0; i < size; ++i) target[place[uint32_t(source[i] >> shift) & mask]++] = source[i];
                }
                std::swap(source, target);
            }
        }
        done(static_cast<const uint64_t*>(source), size, start[b]);
    }
}

// The most words in one bucket (0 when the buckets are not sorted further).
static size_t largestBucket(const std::vector<size_t>& start, const Digits& digits)
{
    size_t most = 0;
    for (size_t b = 0; digits.passes > 0 && b + 1 < start.size(); ++b) most = std::max(most, start[b + 1] - start[b]);
    return most;
}

// ---- The sweep ----

// The greatest rank r <= x whose bit is set in met (one must be), a word of
// the bitmap at a time.
static inline size_t lastMetUpTo(const uint64_t* met, size_t x)
{
    size_t w = x / 64;
    uint64_t bits = met[w] & (~uint64_t(0) >> (63 - x % 64));
    while (!bits) bits = met[--w];
    return w * 64 + 63 - size_t(countLeadingZeros(bits));
}

// The largest value of each rank, int r at byte 4r of a block of memory (the
// start of one that held 8-byte words, rewritten in place).
struct Largest {
    unsigned char* bytes;
    void set(size_t r, int value) { memcpy(bytes + 4 * r, &value, 4); }
    int operator[](size_t r) const
    {
        int value;
        memcpy(&value, bytes + 4 * r, 4);
        return value;
    }
    const void* at(size_t r) const { return bytes + 4 * r; }
};

// The least spread of a choice of k groups, capped at noChoice, from the
// words (key of smallest, rank of largest) of the n groups, taken by
// smallest from the greatest to the least (ties in any order) and the
// largest value of each rank; 2 <= k <= n.
// Word i, taken in that order, forms the candidate made of its group and the
// k - 1 groups taken before it with the smallest largest values: the group
// at i has the least smallest of that set, and every set of k groups is
// matched or beaten by the candidate at its last member taken.
// The k - 1 smallest largest values taken are kept as ranks: the kept ones
// are exactly the ranks already met that are at most top. A new rank below
// top enters and pushes top down to the greatest rank met below it; top never
// rises again once k - 1 are kept, so the whole sweep moves it at most n
// places. This keeps the same values as an ordered multiset that receives
// every largest value and gives up its greatest whenever it holds k.
struct Sweep {
    Largest largest;
    uint32_t smallestLeast; // the words hold key of smallest less this
    size_t wanted, kept = 0, top = 0; // wanted = k - 1: the words kept before a candidate
    LargeArray<uint64_t> met; // bit r % 64 of met[r / 64]: rank r met
    long long best = noChoice;

    Sweep(Largest l, uint32_t least, size_t n, int k)
        : largest(l), smallestLeast(least), wanted(size_t(k - 1)), met(n / 64 + 1, 0)
    {
    }

    // The words of a bucket, from the last to the first. The candidate reads
    // the largest value of rank max(top, r), anywhere in largest: it is asked
    // for lookahead = 32 words ahead, which made the sweep fastest of the
    // distances timed (bench/README.md, "Measurements behind the code"). The
    // state is kept in locals meanwhile, which stores into met cannot change.
    void takeBucket(const uint64_t* words, size_t size)
    {
        const size_t lookahead = 32;
        size_t i = size, top = this->top;
        long long best = this->best;
        uint64_t* met = this->met.data();
        for (; i > 0 && kept < wanted; ++kept) { // the first k - 1 words form no candidate
            size_t r = uint32_t(words[--i]);
            met[r / 64] |= uint64_t(1) << (r % 64);
            top = std::max(top, r);
        }
        while (i-- > 0) {
            if (i >= lookahead) prefetch(largest.at(uint32_t(words[i - lookahead])));
            uint64_t word = words[i];
            size_t r = uint32_t(word);
            best = std::min(best, (long long)largest[std::max(top, r)] - valueOf(uint32_t(word >> 32) + smallestLeast));
            met[r / 64] |= uint64_t(1) << (r % 64);
            top = lastMetUpTo(met, top - (r < top)); // top stays when r > top
        }
        this->top = top;
        this->best = best;
    }
};

// The least spread of a choice of k of the groups with values, capped at
// noChoice; 2 <= k <= pairs.size(). largestKeys and smallestKeys are the
// ranges of the pairs' keys.
// Ranks the pairs by largest (ties by place) with one sort, and sorts them by
// smallest with another, each pair becoming the word (key of smallest, rank
// of largest); the sweep takes the words of each bucket of the second as
// soon as it is sorted. The first stage of each sort is fused with the loop
// before it: the first sort's top-digit pass counts the top digits of the
// second, and the pass that ranks each sorted bucket of the first is the
// second's top-digit pass (which may take its words in any order). ranked
// holds the pairs by rank in the first sort, and then, in its first half,
// the largest value of each rank.
static long long leastSpread(LargeArray<uint64_t>& pairs, KeyRange largestKeys, KeyRange smallestKeys, int k)
{
    size_t n = pairs.size();
    Digits byLargest(largestKeys, n), bySmallest(smallestKeys, n);
    LargeArray<uint64_t> ranked(n);

    // The pairs' keys of largest less its least one, and the words' keys of
    // smallest less its least one.
    const uint64_t largestLeast = uint64_t(byLargest.least) << 32;
    const uint32_t smallestLeast = bySmallest.least;
    std::vector<size_t> largestStart(byLargest.topValues + 1), smallestStart(bySmallest.topValues + 1);
    for (uint64_t pair : pairs) ++largestStart[byLargest.top(pair - largestLeast)];
    countsToStarts(largestStart);
    std::vector<size_t> next = largestStart;
    for (uint64_t pair : pairs) {
        ranked[next[byLargest.top(pair - largestLeast)]++] = pair - largestLeast;
        ++smallestStart[bySmallest.top(uint64_t(uint32_t(pair) - smallestLeast) << 32)];
    }
    countsToStarts(smallestStart);
    LargeArray<uint64_t> temp(std::max(largestBucket(largestStart, byLargest), largestBucket(smallestStart, bySmallest)));

    // Rank r's largest value goes to bytes 4r.. of ranked, which hold pairs
    // already read: of this bucket's (at 8r.. when sorted in place, or none
    // when sorted in temp) or of earlier ones.
    Largest largest{reinterpret_cast<unsigned char*>(ranked.data())};
    next = smallestStart;
    // The sweep's top is the greatest of k - 1 ranks met, so it is k - 2 or
    // more; once it is k - 2, all of ranks 0 .. k - 2 are met, every rank
    // after is above it, and the value of rank top is not read again. So the
    // pairs of ranks below k - 1 need not be in order among themselves (only
    // below the others): the buckets that hold only those are not sorted.
    sortBuckets<false>(ranked.data(), temp.data(), largestStart, byLargest, size_t(k - 1), n,
                       [&](const uint64_t* sorted, size_t size, size_t first) {
                           for (size_t i = 0; i < size; ++i) {
                               uint64_t pair = sorted[i];
                               size_t r = first + i;
                               largest.set(r, valueOf(uint32_t(pair >> 32) + byLargest.least));
                               uint64_t word = uint64_t(uint32_t(pair) - smallestLeast) << 32 | r;
                               pairs[next[bySmallest.top(word)]++] = word;
                           }
                       });
    // The first k - 1 words the sweep takes form no candidate, and their
    // order does not count: the buckets that hold only those are not sorted.
    Sweep sweep(largest, smallestLeast, n, k);
    sortBuckets<true>(pairs.data(), temp.data(), smallestStart, bySmallest, 0, n - size_t(k - 1),
                      [&](const uint64_t* sorted, size_t size, size_t) { sweep.takeBucket(sorted, size); });
    return sweep.best;
}

int main()
{
    openTaskFiles();
    try {
        int n = int(readInt(0, INT_MAX, "n"));
        int k = int(readInt(INT_MIN, INT_MAX, "k"));
        // An empty group adds no values to a choice: with at least k of them
        // a choice of only empty groups has spread 0, and otherwise the best
        // choice is a best one of k - empty groups with values, with empty
        // groups added. When that is one group, the best is the least spread
        // of one group, kept while reading; for k >= 2 the pairs are kept
        // too, with the ranges of their keys.
        long long best = noChoice;
        if (k == 1 && n >= 1) {
            LeastOwn own;
            reduceGroups(n, own);
            best = (long long)own.least;
        } else if (k >= 2 && k <= n) {
            LargeArray<uint64_t> pairs(initialCount(n, 2) + PairList::reserveAhead); // the reserve past the last group too
            PairList list(pairs);
            reduceGroups(n, list);
            pairs.resize(list.size);
            int empty = n - int(list.size);
            if (k <= empty) {
                best = 0;
            } else if (k - empty == 1) {
                for (uint64_t pair : pairs) // keys differ as values do
                    best = std::min(best, (long long)(uint32_t(pair >> 32) - uint32_t(pair)));
            } else {
                list.addRanges();
                best = leastSpread(pairs, list.largestKeys, list.smallestKeys, k - empty);
            }
        } else {
            LeastOwn none; // no choice: the groups are read (and checked) all the same
            reduceGroups(n, none);
        }
        printf("%lld\n", best);
#if defined(PENCILS_COUNT_TOKENS)
        fprintf(stderr, "tokens: %lld by windows, %lld one by one; %lld windows\n", tokensByWindows, tokensOneByOne,
                windows);
#endif
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    } catch (const std::length_error&) { // more pairs than a vector holds (2^28 - 1 on a 32-bit target)
        fail("out of memory");
    }
    closeOutput();
    return 0;
}
