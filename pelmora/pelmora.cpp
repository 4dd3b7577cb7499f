// pelmora: the number of contiguous stretches of the sequence whose last value
// is a maximum of the stretch (ties allowed), less the largest gain that one
// position earns by climbing its chain of nextNotSmaller links while
// a[w] - a[i] + 1 <= K (nothing is subtracted when no gain is positive).
// Input pelmora.in: n, K, then a[0] .. a[n-1]. Output pelmora.out: one number.
// Time O(n log n), O(n) but for the searches: one pass from the left with a
// monotonic stack for each position's nearest earlier greater value, the
// count, and how many positions have each one as theirs; then one from the
// right whose stack holds, at each position, its whole path to its root in
// the forest of nextNotSmaller links (its size follows from those counts).
// The climb's stop node is found on that stack: on a short stack by selects,
// on a long one near the previous position's stop, else by a gallop from it
// and a bisection (O(log) of how far the stop moved).
// Memory: 16 bytes per position: the values (4 bytes each), the links to the
// left (8, for their sums) and the counts (4); the stack of the second pass
// reuses the first two. 160 MB at n = 10^7, plus the 1 MiB read buffer.
// The file: the shared blocks input and helpers (the same in every file that
// carries them) come first; pelmora's own code begins at "// ---- Memory ----".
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

static const char* const taskName = "pelmora";
static const char* const inName = "pelmora.in";
static const char* const outName = "pelmora.out";

// n < 2^30: every position and stack depth is an int, and a sum of
// prevGreater over a root path (below n^2 < 2^60) and every gain fit in 64
// bits.
static const long long maxN = (1LL << 30) - 1;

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
// The climbs' searches read up to nearStops - 1 entries past a stack's root,
// which is the last value: the values are followed by nearStops cells of
// INT_MAX (readValues).
static const size_t nearStops = 8;

// Every array comes from newRoom, its size through bytesFor: a size that
// wrapped around a 32-bit size_t (n long longs do from 2^29 values on) would
// allocate a short array, which the program would then write past. Such a
// size fails as any other allocation does.

static int* newInts(size_t count) { return static_cast<int*>(newRoom(bytesFor(count, sizeof(int)))); }
static long long* newLongLongs(size_t count)
{
    return static_cast<long long*>(newRoom(bytesFor(count, sizeof(long long))));
}

// The usual value at p, parsed eight digits at a time: blanks, an optional
// '-', 1 to 15 digits, then a blank. Sets value and start (the token's first
// byte) and returns the byte after its digits; nullptr for anything else,
// which readIntAt then parses or reports. Little-endian machines only.
//
// The loads: q, the first digit, is at most the stop byte inBuf[inLen], so
// eight bytes from q stay inside inBuf; eight more are loaded only when all
// of the first eight are digits, so q + 8 is at most inLen too. Bytes after
// the first non-digit (the stop byte, or stale bytes behind it) are ignored.
//
// The bytes of x = text ^ '0' that are not digits get bit 7 in
// ((x + 0x76) | x) & 0x80, byte by byte: a byte b in 0..0x7f gets it in
// b + 0x76 just when b >= 10, one of 0x80 or more has it already; a byte of
// 0x8a or more carries 1 into the next byte up, which is then flagged when it
// is 9, never cleared, and the carrying byte is flagged itself: the lowest
// flag is exact.
static inline const char* quickInt(const char* p, const char*& start, long long& value)
{
    static const uint64_t pow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    const uint64_t zeroDigits = 0x3030303030303030ull;
    auto nonDigits = [](uint64_t x) { return ((x + 0x7676767676767676ull) | x) & 0x8080808080808080ull; };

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

// a[i] from p on, through quickInt on a little-endian machine, else (and for
// every token quickInt leaves) readIntAt.
static inline int readValue(const char*& p, int i)
{
    if (littleEndian()) {
        const char* start;
        long long x;
        const char* end = quickInt(p, start, x);
        if (end && x >= INT_MIN && x <= INT_MAX) {
            inToken = size_t(start - inBuf);
            p = end;
            return int(x);
        }
    }
    return int(readIntAt(p, INT_MIN, INT_MAX, "a[%lld]", i));
}

// Reads the n values into a new array, which grows as they arrive (it
// doubles from initialCount, which is at least 1 when n is), and puts
// nearStops cells of INT_MAX after them for the climbs' searches.
static int* readValues(int n)
{
    size_t capacity = initialCount(n, 2);
    int* a = newInts(capacity + nearStops);
    const char* p = inBuf + inPos;
    for (int i = 0; i < n; ++i) {
        if (size_t(i) == capacity) {
            capacity = std::min<size_t>(2 * capacity, size_t(n));
            int* more = newInts(capacity + nearStops);
            memcpy(more, a, size_t(i) * sizeof(int));
            free(a);
            a = more;
        }
        a[i] = readValue(p, i);
    }
    inPos = size_t(p - inBuf);
    for (size_t k = 0; k < nearStops; k++) a[size_t(n) + k] = INT_MAX;
    return a;
}

// ---- The links ----

// whenTrue if take, else whenFalse, with no branch: 0 - T(take) is a mask of
// all ones or all zeros, which keeps (whenTrue ^ whenFalse) or nothing of
// it, and whenFalse ^ (whenTrue ^ whenFalse) is whenTrue. For a test that is
// a coin toss on random values, where a compiler would rather branch.
template <class T>
static inline T selectIf(bool take, T whenTrue, T whenFalse)
{
    return whenFalse ^ ((whenTrue ^ whenFalse) & (0 - T(take)));
}

// For every position i, prevGreater[i]: the nearest earlier position with a
// greater value (-1 if none), and pops[i]: how many later positions have i as
// their prevGreater. Returns baseCount, the sum of i - prevGreater[i].
//
// Before position i, the positions whose value is greater than every value
// after them up to i - 1 are the chain i - 1, prevGreater[i - 1],
// prevGreater[prevGreater[i - 1]], ... (their values strictly increase along
// it): i follows it past the values at most a[i], and the first greater one
// is its own prevGreater. A position that i passes lies between i and
// prevGreater[i], so no later walk, which reaches i before it, meets it again:
// the walks take O(n) steps in all. This is the monotonic stack, kept in
// prevGreater.
static long long findLinks(const int* a, size_t n, long long* prevGreater, int* pops)
{
    long long baseCount = 0;
    long long last = -1;           // prevGreater[i - 1]
    int before = n > 0 ? a[0] : 0; // a[i - 1]; a[0] at i = 0, where both ways give -1
    for (size_t i = 0; i < n; i++) {
        int x = a[i];
        pops[i] = 0;
        // The walk's first step, from i - 1 to prevGreater[i - 1], as a
        // select: on random values it is a coin toss.
        long long j = selectIf(before <= x, last, (long long)i - 1);
        while (j >= 0 && a[j] <= x) j = prevGreater[j];
        prevGreater[i] = j;
        if (j >= 0) pops[j]++;
        baseCount += (long long)i - j;
        last = j;
        before = x;
    }
    return baseCount;
}

// ---- The climbs ----

// A stack of at most shortStack entries is bisected whole by lastWithin, and
// one of fewer entries is searched by climbStop without a branch on its
// answer (as a random input's short root paths are: their answers follow no
// pattern that a predictor could learn).
static const size_t shortStack = 64;

// The last index j < count with v[j] <= limit, where v[0] <= limit and v
// does not decrease. A short stack is bisected whole; on a longer one it
// gallops from guess (1, 2, 4, ... entries on while the test holds, or back
// while it fails), then bisects the last step: neighbouring positions tend
// to stop at about the same node, so a good guess costs a few reads.
// (Branches there, not selects: the next search starts from this one's
// answer, and a predicted branch lets it start before that is known.)
static inline size_t lastWithin(const int* v, size_t count, long long limit, size_t guess)
{
    if (count <= shortStack) {
        if (v[count - 1] <= limit) return count - 1; // up to the root, as often with a large K
        // at[0] passes, and the answer lies in at[0 .. len).
        const int* at = v;
        for (size_t len = count; len > 1;) {
            size_t half = len / 2;
            at = at[half] <= limit ? at + half : at;
            len -= half;
        }
        return size_t(at - v);
    }
    if (guess >= count) guess = count - 1;
    // v[good] passes; bad is count or an index whose value fails.
    size_t good = 0, bad = count;
    if (v[guess] <= limit) {
        good = guess;
        for (size_t step = 1; step < count - good; step *= 2) {
            if (v[good + step] > limit) {
                bad = good + step;
                break;
            }
            good += step;
        }
    } else {
        bad = guess;
        for (size_t step = 1; step < bad; step *= 2) {
            if (v[bad - step] <= limit) {
                good = bad - step;
                break;
            }
            bad -= step;
        }
    }
    while (bad - good > 1) {
        size_t mid = good + (bad - good) / 2;
        if (v[mid] <= limit) good = mid;
        else bad = mid;
    }
    return good;
}

// The last of v[0 .. nearStops) that is at most limit, where v[0] is at most
// limit and v does not decrease: a bisection of three fixed steps, each a
// select.
static inline size_t nearStop(const int* v, int limit)
{
    static_assert(nearStops == 8, "three halvings cover eight entries");
    size_t j = size_t(v[4] <= limit) * 4;
    j += size_t(v[j + 2] <= limit) * 2;
    j += size_t(v[j + 1] <= limit);
    return j;
}

// The stop of a climb on the stack v[0 .. count]: the last j with v[j] <=
// limit, where v[0] (the climbing position's value) is at most limit, v does
// not decrease up to the root v[count], and v[count + 1 .. count +
// nearStops] are INT_MAX. The last climb stopped at stack index stop, and
// this stack's v[0] is at index top.
//
// - A short stack (fewer than shortStack entries): the root test and the
//   bisection of the first nearStops entries take no branch, and a select
//   chooses between them; only a stop beyond those entries that is not the
//   root takes a branch.
//   (On random values each test passes about half the time.)
// - A long stack, as a long chain's: a stop at the root, or among the first
//   entries, or within three entries below the last stop (a climb's stop
//   then moves by a few entries from one position to the next), and
//   otherwise lastWithin from the last stop. Each of these is a branch that
//   a predictor learns along a chain, and the next climb need not wait on
//   the reads that confirm the answer.
//
// The guess, stop - top, is computed only where it is used: on random values
// its test would be a coin toss.
static inline size_t climbStop(const int* v, size_t count, long long limit, size_t stop, size_t top)
{
    if (count < shortStack) {
        size_t near = nearStop(v, limit >= INT_MAX ? INT_MAX : int(limit)); // the padding fails below INT_MAX
        bool toRoot = v[count] <= limit;
        // Beyond the first entries, short of the root: one test, not two.
        if ((near ^ (nearStops - 1)) + size_t(toRoot) == 0)
            return lastWithin(v, count + 1, limit, 0); // bisected whole: no guess
        return selectIf(toRoot, count, near);
    }
    if (v[count] <= limit) return count;
    // From here on limit < v[count] <= INT_MAX.
    size_t guess = stop > top ? stop - top : 0;
    if (guess < nearStops) {
        size_t near = nearStop(v, int(limit));
        return near < nearStops - 1 ? near : lastWithin(v, count + 1, limit, guess);
    }
    if (guess < count) {
        size_t j = guess - size_t(v[guess] > limit) - size_t(v[guess - 1] > limit) - size_t(v[guess - 2] > limit);
        if (v[j] <= limit && v[j + 1] > limit) return j;
    }
    return lastWithin(v, count + 1, limit, guess);
}

// Climbs every position i along its chain of nextNotSmaller links as far as
// a[w] - a[i] + 1 <= K allows, exactly, in 64 bits, for K >= 1, and returns
// the largest gain, at least 0. The gain of i sums i - prevGreater[u] over
// the nodes u from i up to its stop node, the stop node excluded. links and
// pops hold prevGreater and pops (findLinks), a the values followed by
// nearStops cells of INT_MAX; a and links are used up.
//
// The positions go from n - 1 down to 0 over a stack that holds, when i is
// on top, i's whole path to its root: the parent right below i, the root at
// the bottom. Each arriving position i pops the entries above its parent:
// they lie between the two with smaller values, and so are exactly the
// positions whose prevGreater is i, pops[i] of them. Then i goes on top. What
// lies below its parent has not changed since the parent itself arrived, so
// by induction the stack is the path, and its size after i is its size
// before, less pops[i], plus one. An entry keeps its node's value and the sum
// of prevGreater over the nodes from the root up to it (sumPath). The stack
// lives in a and links themselves, its bottom at n - 1 and its top at n -
// 1 - count (count entries below i): position i's value and link are read
// before i's entry, at n - 1 - count >= i, is written, and the cells above i
// are read no more.
//
// The values never decrease from a node to its root, so the nodes that pass
// the test are those from the top down to the stop node (i itself passes, K
// being at least 1): j entries below the top (climbStop). The gain is j * i -
// (sumPath of i - sumPath of the stop node).
static long long bestGainOf(int* a, long long* links, const int* pops, size_t n, int K)
{
    long long bestGain = 0;
    long long below = -1; // entries below i: -1 before the first position, which pops none
    size_t stop = n;      // where the last climb stopped
    for (size_t i = n; i-- > 0;) {
        int x = a[i];
        long long prevGreater = links[i];
        below += 1 - pops[i];
        size_t count = size_t(below);
        size_t top = n - 1 - count;
        a[top] = x;
        links[top] = (count > 0 ? links[top + 1] : 0) + prevGreater;
        size_t j = climbStop(a + top, count, (long long)x + K - 1, stop, top);
        stop = top + j;
        bestGain = std::max(bestGain, (long long)j * (long long)i - (links[top] - links[stop]));
    }
    return bestGain;
}

int main()
{
    openTaskFiles();
    try {
        int n = int(readInt(0, maxN, "n"));
        int K = int(readInt(INT_MIN, INT_MAX, "K"));
        int* a = readValues(n);

        long long* prevGreater = newLongLongs(size_t(n));
        int* pops = newInts(size_t(n));
        long long baseCount = findLinks(a, size_t(n), prevGreater, pops);
        // K <= 0: a[w] - a[i] + 1 >= 1 > K for w = i and every ancestor, so
        // no climb takes a step.
        long long bestGain = K > 0 ? bestGainOf(a, prevGreater, pops, size_t(n), K) : 0;
        free(pops);
        free(prevGreater);
        free(a);

        printf("%lld\n", baseCount - bestGain);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    closeOutput();
    return 0;
}
