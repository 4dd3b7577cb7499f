// seating_check INPUT OUTPUT ANSWER: judges OUTPUT, an answer to the seating
// input INPUT, against ANSWER, the answer of seating on that input. An input
// often has many right answers (every cycle of step 2k+1 that the counts
// leave open may hold ones or zeros), so OUTPUT is not compared with ANSWER:
// its "YES" is right when its seating reproduces every window count, its "NO"
// when ANSWER says "NO" too.
//
// The exit status is the verdict, as judging systems expect of a checker,
// and one line on stderr says why, naming the place:
//   0  accepted;
//   1  wrong answer: a window of OUTPUT's seating holds a wrong number of
//      ones, or OUTPUT says NO where ANSWER holds a seating that fits;
//   2  presentation error: OUTPUT is not "YES" and n values 0 or 1, nor "NO"
//      (tokens separated by any white space), or something follows;
//   3  the checker or the judge's own files are at fault: a file cannot be
//      opened or read, INPUT or ANSWER is malformed, ANSWER's seating does
//      not fit, or ANSWER says NO where OUTPUT's seating fits.
// Built with OUTPUT_VALIDATOR defined, it is an output validator instead:
// "seating_check INPUT ANSWER FEEDBACK_DIR < OUTPUT" (more arguments are
// ignored), the reports name OUTPUT "stdin", the line goes into
// FEEDBACK_DIR/judgemessage.txt as well, and the status is 42 accepted, 43
// wrong answer (a malformed OUTPUT included: this convention has no
// presentation error) or 3, the judge's files or the checker at fault.
// INPUT is read as seating reads it, with the same reports; ANSWER and OUTPUT
// are read once, front to back, and ANSWER before OUTPUT, so that a fault of
// the judge's files is found whatever OUTPUT holds.
// Time O(n); memory: the counts and one seating, 4 + 1 bytes per seat.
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
#include <string>
#include <vector>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

static const char* const taskName = "seating_check";
// The input block's task files; the checker opens none of them (openTaskFiles
// and closeOutput are not called): it reads the files it is given through
// the block (readFrom), which names each as it is given.
static const char* const inName = "seating.in";
static const char* const outName = "seating.out";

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

// ---- Verdicts ----

enum : int { accepted = 0, wrongAnswer = 1, presentationError = 2, judgeFault = 3 };

struct Verdict {
    int code;
    std::string why; // one line, without the program's name
};

// The exit status of a verdict: its code, or in the output validator's
// convention 42 accepted, 43 wrong answer (a malformed reply too) and 3 for a
// fault of the judge's files.
static int exitStatus(int code)
{
#if defined(OUTPUT_VALIDATOR)
    return code == accepted ? 42 : code == judgeFault ? 3 : 43;
#else
    return code;
#endif
}

static bool verdictGiven = false;

// Any exit that gives no verdict, such as a report of the input block on
// INPUT (which exits with status 1), is a fault of the judge's files or of
// the checker: status 3. Registered with atexit; _Exit ends the run at once,
// so the reports are flushed first.
static void exitWithoutVerdict()
{
    if (verdictGiven) return;
    fflush(nullptr);
    _Exit(exitStatus(judgeFault));
}

// Reports the verdict on stderr (and in the feedback file, inReportCopy, of
// an output validator) and exits with its status.
[[noreturn]] static void give(const Verdict& v)
{
    fprintf(stderr, "%s: %s\n", taskName, v.why.c_str());
    bool copied = !inReportCopy ||
                  (fprintf(inReportCopy, "%s: %s\n", taskName, v.why.c_str()) >= 0 && fclose(inReportCopy) == 0);
    if (!copied) {
        fprintf(stderr, "%s: cannot write the feedback file: %s\n", taskName, strerror(errno));
        _Exit(exitStatus(judgeFault));
    }
    verdictGiven = true;
    exit(exitStatus(v.code));
}

// ---- INPUT: the counts, read as seating reads them ----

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

// The counts, in room from newRoom.
using Counts = std::vector<int, RoomAllocator<int>>;

// Reads the n counts; the array grows as they arrive.
static Counts readCounts(int n)
{
    Counts counts;
    counts.reserve(initialCount(n, 2));
    int piece[4096]; // counts parsed in place, not yet appended
    while (counts.size() < size_t(n)) {
        int* out = piece;
        size_t parsed = parseCounts(std::min(sizeof piece / sizeof *piece, size_t(n) - counts.size()),
                                    [&](int value) { *out++ = value; });
        counts.insert(counts.end(), piece, piece + parsed);
        if (parsed == 0) counts.push_back(int(readInt(INT_MIN, INT_MAX, "counts[%lld]", (long long)counts.size())));
    }
    return counts;
}

// ---- OUTPUT and ANSWER: a reply ----

// A reply is read once, front to back, through the input block (readFrom),
// as INPUT is: its buffer, refill, places and token text; but its tokens are
// words, not integers, so the reading of them is the checker's own.

// Reads one reply from file, named name in its reports; a malformed reply is
// thrown as the verdict malformed, naming the file, the line and the column.
// One reader at a time: each takes over the input block.
struct ReplyReader {
    const std::string& name;
    int malformed;

    ReplyReader(FILE* file, const std::string& fileName, int malformedVerdict)
        : name(fileName), malformed(malformedVerdict)
    {
        readFrom(file, name.c_str());
    }

    // At least need bytes from inPos on are in the buffer, or all that is left.
    void ensure(size_t need)
    {
        if (inLen - inPos >= need || inEof) return;
        inToken = inPos; // refill keeps the bytes from inPos on
        refill();
    }

    // The token at inPos as a report shows it: at most 40 bytes, unprintable
    // bytes escaped, "..." when it goes on.
    std::string shownToken()
    {
        inToken = inPos;
        return tokenText();
    }

    // The reply is malformed at inPos: "<name>:line:column: why".
    [[noreturn]] void malformedHere(const std::string& why) const
    {
        long long atLine, atColumn;
        placeOf(inPos, atLine, atColumn);
        throw Verdict{malformed, name + ":" + std::to_string(atLine) + ":" + std::to_string(atColumn) + ": " + why};
    }

    // True when the token at inPos is word.
    bool tokenIs(const char* word)
    {
        size_t length = strlen(word);
        ensure(length + 1);
        return inLen - inPos >= length && memcmp(inBuf + inPos, word, length) == 0 &&
               (inPos + length == inLen || isBlank((unsigned char)inBuf[inPos + length]));
    }

    // Reads n seat values, each the token "0" or "1", into seats.
    void readSeats(long long n, unsigned char* seats)
    {
        for (long long i = 0; i < n;) {
            // The usual form first, from the next token on: four seats
            // "a b c d ", each followed by one space, eight bytes at a time.
            // Xor with '0' at the even bytes and ' ' at the odd ones leaves
            // 0 or 1 at the even bytes and 0 at the odd ones exactly when the
            // form holds; the stop byte never fits it, so the bytes after it
            // never count.
            const char* p = inBuf + inPos;
            while (isBlank((unsigned char)*p)) p++;
            unsigned char* seat = seats + i;
            for (long long fours = (n - i) / 4; fours > 0; fours--, p += 8, seat += 4) {
                uint64_t x = load8(p) ^ alternating('0', ' ');
                if (x & alternating(0xfe, 0xff)) break;
                seat[0] = (unsigned char)(x & 1);
                seat[1] = (unsigned char)(x >> 16 & 1);
                seat[2] = (unsigned char)(x >> 32 & 1);
                seat[3] = (unsigned char)(x >> 48 & 1);
            }
            inPos = size_t(p - inBuf);
            i = seat - seats;
            if (i == n) break;
            // Any other form: one token after any blanks.
            skipBlanks();
            if (inPos == inLen)
                malformedHere("expected " + std::to_string(n) + " seat values, found " + std::to_string(i));
            ensure(2);
            char c = inBuf[inPos];
            if ((c != '0' && c != '1') || (inPos + 1 < inLen && !isBlank((unsigned char)inBuf[inPos + 1])))
                malformedHere("seat " + std::to_string(i) + ": expected 0 or 1, found \"" + shownToken() + "\"");
            seats[i++] = (unsigned char)(c - '0');
            inPos++;
        }
    }

    // Reads the whole reply: "YES" and n seat values, or "NO", and nothing
    // after them but blanks. True for "YES", with the seats in seats.
    bool read(long long n, unsigned char* seats)
    {
        skipBlanks();
        if (inPos == inLen) malformedHere("expected YES or NO, found end of file");
        bool yes = tokenIs("YES");
        if (!yes && !tokenIs("NO")) malformedHere("expected YES or NO, found \"" + shownToken() + "\"");
        inPos += yes ? 3 : 2;
        if (yes) readSeats(n, seats);
        skipBlanks();
        if (inPos < inLen)
            malformedHere("expected the end of the file after " +
                          (yes ? std::to_string(n) + " seat values" : std::string("NO")) + ", found \"" +
                          shownToken() + "\"");
        return yes;
    }
};

// ---- Judging ----

// The first window of the seating (n seats, each 0 or 1) that does not hold
// its count, and in ones the number of ones it holds; -1 when every window
// holds its count. The window of seat i is seats i-k..i+k, modulo n; needs
// 0 <= k and 2k+1 <= n.
static long long firstWrongWindow(const unsigned char* seats, long long n, long long k, const int* counts,
                                  long long& ones)
{
    ones = 0;
    for (long long i = n - k; i < n; i++) ones += seats[i];
    for (long long i = 0; i <= k; i++) ones += seats[i];
    if (ones != counts[0]) return 0;
    // From window i-1 to window i, seat i+k enters and seat i-k-1 leaves.
    // Once window i-1 holds its count, counts[i-1] is a number in 0..n, and
    // window i holds its count exactly when counts[i] - counts[i-1], even
    // taken modulo 2^32, equals (enter) - (leave). Batches of these tests run
    // without a branch per seat, in stretches in which neither seat wraps
    // round the circle.
    constexpr int batch = 1024;
    auto differs = [](const unsigned char* in, const unsigned char* out, const int* want, long long j) {
        return unsigned(want[j]) - unsigned(want[j - 1]) - (unsigned(in[j]) - unsigned(out[j]));
    };
    long long wrong = -1;
    eachWrapFreeStretch(n, k, [&](long long i, long long enter, long long leave, long long run) {
        const unsigned char *in = seats + enter, *out = seats + leave;
        const int* want = counts + i;
        for (long long j = 0; j < run; j += batch) {
            unsigned any = 0;
            if (run - j >= batch)
                for (int t = 0; t < batch; t++) any |= differs(in, out, want, j + t);
            else
                for (long long t = j; t < run; t++) any |= differs(in, out, want, t);
            if (!any) continue;
            while (!differs(in, out, want, j)) j++;
            ones = (long long)want[j - 1] + in[j] - out[j];
            wrong = i + j;
            return false;
        }
        return true;
    });
    return wrong;
}

// "window of seat 17 holds 3 ones, expected 2".
static std::string wrongWindow(long long seat, long long ones, int expected)
{
    return "window of seat " + std::to_string(seat) + " holds " + std::to_string(ones) +
           (ones == 1 ? " one" : " ones") + ", expected " + std::to_string(expected);
}

// The verdict on the reply in output (outputName in reports) to the input n,
// k, counts (1 <= n, 0 <= k, 2k+1 <= n), given the reply of seating in answer
// (answerName). Reads answer, then output, each once and to its end.
static Verdict judge(const int* counts, int n, int k, FILE* output, const std::string& outputName,
                     FILE* answer, const std::string& answerName)
{
    try {
        std::unique_ptr<unsigned char, void (*)(void*)> seats(static_cast<unsigned char*>(newRoom(size_t(n))), free);
        long long ones;
        bool answerYes = ReplyReader(answer, answerName, judgeFault).read(n, seats.get());
        if (answerYes) {
            long long at = firstWrongWindow(seats.get(), n, k, counts, ones);
            if (at >= 0)
                return {judgeFault,
                        answerName + ": the reference seating is wrong: " + wrongWindow(at, ones, counts[at])};
        }
        bool outputYes = ReplyReader(output, outputName, presentationError).read(n, seats.get());
        if (!outputYes) {
            if (answerYes) return {wrongAnswer, outputName + ": answer NO, but a seating exists"};
            return {accepted, outputName + ": answer NO, as " + answerName + " says"};
        }
        long long at = firstWrongWindow(seats.get(), n, k, counts, ones);
        if (at >= 0) return {wrongAnswer, outputName + ": " + wrongWindow(at, ones, counts[at])};
        if (!answerYes)
            return {judgeFault, answerName + ": answer NO, but the seating of " + outputName +
                                    " reproduces every window count"};
        return {accepted, outputName + ": the seating reproduces every window count"};
    } catch (const Verdict& v) {
        return v;
    } catch (const std::bad_alloc&) {
        return {judgeFault, "out of memory"};
    }
}

// Opens a reply file for reading; one that cannot be opened is the judge's fault.
static FILE* openReply(const char* name)
{
    FILE* file = fopen(name, "rb");
    if (!file) give({judgeFault, std::string("cannot open ") + name + ": " + strerror(errno)});
    setvbuf(file, nullptr, _IONBF, 0); // each read goes straight into the reading buffer
    return file;
}

int main(int argc, char** argv)
{
    atexit(exitWithoutVerdict);
#if defined(OUTPUT_VALIDATOR)
    if (argc < 4) give({judgeFault, "usage: seating_check INPUT ANSWER FEEDBACK_DIR < OUTPUT"});
    const char *inputName = argv[1], *answerName = argv[2], *outputName = "stdin";
    std::string feedbackName = std::string(argv[3]) + "/judgemessage.txt";
    FILE* feedback = fopen(feedbackName.c_str(), "w");
    if (!feedback) give({judgeFault, "cannot open " + feedbackName + ": " + strerror(errno)});
    inReportCopy = feedback;
#else
    if (argc != 4) give({judgeFault, "usage: seating_check INPUT OUTPUT ANSWER"});
    const char *inputName = argv[1], *outputName = argv[2], *answerName = argv[3];
#endif
    FILE* input = fopen(inputName, "rb");
    if (!input) give({judgeFault, std::string("cannot open ") + inputName + ": " + strerror(errno)});
    readFrom(input, inputName);
    try {
        long long n, k;
        readSizes(n, k);
        Counts counts = readCounts(int(n));
        FILE* answer = openReply(answerName);
#if defined(OUTPUT_VALIDATOR)
        FILE* output = stdin;
        setvbuf(output, nullptr, _IONBF, 0);
#else
        FILE* output = openReply(outputName);
#endif
        give(judge(counts.data(), int(n), int(k), output, outputName, answer, answerName));
    } catch (const std::bad_alloc&) {
        give({judgeFault, "out of memory"});
    } catch (const std::length_error&) { // more counts than a vector holds (2^29 - 1 ints on a 32-bit target)
        give({judgeFault, "out of memory"});
    }
}
