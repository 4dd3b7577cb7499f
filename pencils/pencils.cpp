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
// bitmap.
// Time O(input + n): reading is linear in the input; each radix sort is one
// pass over the pairs by a top digit and two or three passes within each
// bucket, which stays in the cache; the sweep moves one rank pointer at most n
// places.
// Memory: for k = 1 none per group; for k >= 2, per group with values, 8 bytes
// for its pair, 8 for the sorts' scratch (freed before the sweep), 4 for the
// greatest value of each rank and a bit, each array from 128 KiB up in whole
// 2 MiB pages.
// Judges build with -O2, at which GCC left this program slower than at -O3
// (bench/README.md, "Measurements behind the code"), so the whole file,
// headers included, asks for -O3. Clang has no such pragma.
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
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

static const char* const taskName = "pencils";
static const char* const inName = "pencils.in";
static const char* const outName = "pencils.out";

// The answer when no choice exists, and the cap on every spread.
static const long long noChoice = 1000000010;

// ---- input: the same in every solver ----
// The task files, and whitespace-separated tokens read once, front to back,
// through one reused buffer. Edit this block in one solver, then copy it to
// the others with tools/sync-input-block <task>.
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
// word scan, and initialRoom by the programs that keep their items.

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

[[noreturn]] static void fail(const std::string& message)
{
    fprintf(stderr, "%s: %s\n", taskName, message.c_str());
    exit(1);
}

// Opens the task files before anything is read, so that <task>.out exists
// (empty) whatever happens next. The input is read as bytes ("rb"), so that
// every platform reads the same tokens; the answer is written as text.
static void openTaskFiles()
{
    FILE* in = freopen(inName, "rb", stdin);
    int inErrno = errno;
    if (!freopen(outName, "w", stdout)) fail(std::string("cannot open ") + outName + ": " + strerror(errno));
    if (!in) fail(std::string("cannot open ") + inName + ": " + strerror(inErrno));
}

// Writes out whatever the answer left buffered; a failed write is an error.
static void closeOutput()
{
    if (fflush(stdout) != 0 || ferror(stdout)) fail(std::string("cannot write ") + outName + ": " + strerror(errno));
}

static inline bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The line feeds among [p, end). Sixteen byte-wide counters take sixteen
// bytes a step, which compilers turn into one vector compare and subtract;
// a chunk of 128 bytes adds at most 8 to each, so none of them overflows.
static long long countLineEnds(const char* p, const char* end)
{
    long long lines = 0;
    for (; end - p >= 128; p += 128) {
        unsigned char lane[16] = {};
        for (int j = 0; j < 128; j += 16)
            for (int l = 0; l < 16; l++) lane[l] += p[j + l] == '\n';
        for (int l = 0; l < 16; l++) lines += lane[l];
    }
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
        size_t got = fread(inBuf + inLen, 1, want, stdin);
        if (got < want) {
            if (ferror(stdin)) fail(std::string("cannot read ") + inName + ": " + strerror(errno));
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
    fail(std::string(inName) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + name + ": " + why);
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

// Room to make at first for declared items that are still to come: no more
// than the rest of the input can hold when its size is known (an item takes
// at least minBytes bytes with its separator), and a modest amount when it is
// not (a pipe, or a file whose reported size is below what has already been
// read from it, as a file of /proc reports 0). Only a first guess: callers
// grow their containers as the items arrive, whatever it says. Never 0 while
// an item is declared.
[[maybe_unused]] static size_t initialRoom(long long declared, long long minBytes)
{
    long long room = 1 << 16;
    struct stat st;
    long long taken = inOffset + (long long)inPos;
    if (fstat(fileno(stdin), &st) == 0 && S_ISREG(st.st_mode) && (long long)st.st_size >= taken)
        room = ((long long)st.st_size - taken) / minBytes + 1;
    if (room > declared) room = declared;
    return size_t(room > 0 ? room : 0);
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

// A group's pair (smallest, largest) packed in one 64-bit word: the key of
// largest in the high half, the key of smallest in the low half.
static inline uint64_t packPair(int smallest, int largest) { return uint64_t(keyOf(largest)) << 32 | keyOf(smallest); }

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
    const uint64_t zeros = 0x3030303030303030ull; // '0' in every byte
    // Flags the bytes of x (the input less '0') that are not digits: those
    // above 9 (x + 0x76 reaches 0x80) or above 0x7f. A byte of 0x8a or more
    // carries into the next one, but it is flagged itself, so the lowest flag
    // is exact.
    auto nonDigits = [](uint64_t x) { return ((x + 0x7676767676767676ull) | x) & 0x8080808080808080ull; };
    static const uint64_t pow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

    const char* s = p;
    while (isBlank((unsigned char)*s)) s++;
    uint64_t negative = *s == '-';
    const char* q = s + negative;
    uint64_t x;
    memcpy(&x, q, 8);
    x ^= zeros;
    uint64_t flags = nonDigits(x);
    unsigned digits = flags ? unsigned(countTrailingZeros(flags)) / 8 : 8;
    if (digits == 0) return nullptr;
    uint64_t magnitude = joinDigits(x << (64 - 8 * digits)); // the digits moved up, zeros before them
    if (digits == 8) {
        memcpy(&x, q + 8, 8);
        x ^= zeros;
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

// Reads the n groups and reduces each to its least and greatest value as its
// values are parsed; the values are never stored. Hands the pair of each group
// that has values to keep(smallest, largest), and returns how many are empty.
template <class Keep>
static int reduceGroups(int n, Keep keep)
{
    int empty = 0;
    const char* p = inBuf + inPos;
    const char* token = inBuf + inToken;
    for (int i = 0; i < n; i++) {
        int m = int(readItem(p, token, 0, INT_MAX, "count of group %lld", i));
        if (m == 0) {
            empty++;
            continue;
        }
        int smallest = INT_MAX, largest = INT_MIN;
        for (int j = 0; j < m; j++) {
            int x = int(readItem(p, token, INT_MIN, INT_MAX, "value %lld of group %lld", j, i));
            smallest = std::min(smallest, x);
            largest = std::max(largest, x);
        }
        keep(smallest, largest);
    }
    inPos = size_t(p - inBuf);
    inToken = size_t(token - inBuf);
    return empty;
}

// ---- Sorts ----

// The words sorted here carry a 32-bit key in their high half. A sort has two
// stages: one pass over all the words moves them into buckets by the top digit
// of their key, and then each bucket is sorted by the bits below it with LSD
// passes (stable counting passes, lowest digit first) through the same places
// of a scratch array. Only the first stage goes through memory: a bucket holds
// a few thousand words, and its passes run in the processor's cache.
//
// The digits are those of key - least, whose bits from bit_width(greatest -
// least) up are all 0. Their widths come from timing sorts of 2.2 million
// random words (bench/README.md, "Measurements behind the code"):
// - A pass through memory that spreads the words over 2^8 to 2^10 places runs
//   2 to 3 times faster than one over 2^11 places or more, so the top digit
//   has at most topDigitBits = 8 bits.
// - Within buckets, two passes of 12 bits beat three of 8, and plain LSD
//   sorts of 8 or 11 bits a pass lose to both, so a bucket pass takes up to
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
    uint32_t least;   // the digits are those of key - least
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
    size_t top(uint64_t word) const { return size_t(uint64_t(uint32_t(word >> 32) - least) >> topShift); }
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
// bits below the top digit, passing through the same places of scratch; the
// sorted buckets end in words.
static void sortBuckets(uint64_t* words, uint64_t* scratch, const std::vector<size_t>& start, const Digits& digits)
{
    const uint64_t least = uint64_t(digits.least) << 32;
    const uint32_t mask = (uint32_t(1) << digits.width) - 1;
    std::vector<uint32_t> place(size_t(mask) + 1);
    for (size_t b = 0; b + 1 < start.size(); ++b) {
        size_t size = start[b + 1] - start[b];
        if (size < 2) continue;
        uint64_t* from = words + start[b];
        uint64_t* to = scratch + start[b];
        for (int pass = 0; pass < digits.passes; ++pass) {
            int shift = 32 + digits.width * pass;
            auto digit = [&](uint64_t word) { return uint32_t((word - least) >> shift) & mask; };
            std::fill(place.begin(), place.end(), 0);
            for (size_t i = 0; i < size; ++i) ++place[digit(from[i])];
            uint32_t sum = 0;
            for (uint32_t& p : place) {
                uint32_t count = p;
                p = sum;
                sum += count;
            }
            for (size_t i = 0; i < size; ++i) to[place[digit(from[i])]++] = from[i];
            std::swap(from, to);
        }
        if (from != words + start[b]) std::copy(from, from + size, words + start[b]);
    }
}

// ---- The sweep ----

// The greatest rank r <= x whose bit is set in met (one must be), a word of
// the bitmap at a time.
static inline size_t lastMetUpTo(const LargeArray<uint64_t>& met, size_t x)
{
    size_t w = x / 64;
    uint64_t bits = met[w] & (~uint64_t(0) >> (63 - x % 64));
    while (!bits) bits = met[--w];
    return w * 64 + 63 - size_t(countLeadingZeros(bits));
}

// The least spread of a choice of k groups, capped at noChoice, from words
// (key of smallest, rank of largest) sorted by smallest and the largest value
// of each rank; 2 <= k <= words.size().
// Word i, swept from the last to the first, forms the candidate made of its
// group and the k - 1 groups after it with the smallest largest values: the
// group at i has the least smallest of that set, and every set of k groups is
// matched or beaten by the candidate at its first member.
// The k - 1 smallest largest values after word i are kept as ranks: the kept
// ones are exactly the ranks already met that are at most top. A new rank
// below top enters and pushes top down to the greatest rank met below it; top
// never rises again once k - 1 are kept, so the whole sweep moves it at most
// n places. This keeps the same values as an ordered multiset that receives
// every largest value and gives up its greatest whenever it holds k.
// The candidate reads the largest value of rank max(top, r), anywhere in
// largestOfRank: it is asked for lookahead = 32 words ahead, which halved the
// sweep's time (bench/README.md, "Measurements behind the code").
static long long sweep(const LargeArray<uint64_t>& words, const int* largestOfRank, int k)
{
    const size_t lookahead = 32;
    size_t n = words.size(), room = size_t(k - 1);
    LargeArray<uint64_t> met(n / 64 + 1, 0); // bit r % 64 of met[r / 64]: rank r met
    size_t i = n, top = 0;
    for (size_t kept = 0; kept < room; ++kept) { // the last k - 1 words form no candidate
        size_t r = uint32_t(words[--i]);
        met[r / 64] |= uint64_t(1) << (r % 64);
        top = std::max(top, r);
    }
    long long best = noChoice;
    while (i-- > 0) {
        if (i >= lookahead) prefetch(largestOfRank + uint32_t(words[i - lookahead]));
        uint64_t word = words[i];
        size_t r = uint32_t(word);
        best = std::min(best, (long long)largestOfRank[std::max(top, r)] - valueOf(uint32_t(word >> 32)));
        met[r / 64] |= uint64_t(1) << (r % 64);
        top = lastMetUpTo(met, top - (r < top)); // top stays when r > top
    }
    return best;
}

// Ranks the pairs by largest (ties by place) and sorts them by smallest, each
// pair becoming the word (key of smallest, rank of largest); returns the
// largest value of each rank. largestKeys and smallestKeys are the ranges of
// the pairs' keys. The first stage of each sort is fused with the loop before
// it: the first sort's top-digit pass counts the top digits of the second,
// and the pass that ranks is the second's top-digit pass (which may take its
// words in any order).
static LargeArray<int> rankAndSort(LargeArray<uint64_t>& pairs, KeyRange largestKeys, KeyRange smallestKeys)
{
    size_t n = pairs.size();
    Digits byLargest(largestKeys, n), bySmallest(smallestKeys, n);
    LargeArray<uint64_t> scratch(n);

    std::vector<size_t> largestStart(byLargest.topValues + 1), smallestStart(bySmallest.topValues + 1);
    for (uint64_t pair : pairs) ++largestStart[byLargest.top(pair)];
    countsToStarts(largestStart);
    std::vector<size_t> next = largestStart;
    for (uint64_t pair : pairs) {
        scratch[next[byLargest.top(pair)]++] = pair;
        ++smallestStart[bySmallest.top(pair << 32)];
    }
    sortBuckets(scratch.data(), pairs.data(), largestStart, byLargest);

    LargeArray<int> largestOfRank(n);
    countsToStarts(smallestStart);
    next = smallestStart;
    for (size_t r = 0; r < n; ++r) {
        uint64_t pair = scratch[r], word = pair << 32 | r;
        largestOfRank[r] = valueOf(uint32_t(pair >> 32));
        pairs[next[bySmallest.top(word)]++] = word;
    }
    sortBuckets(pairs.data(), scratch.data(), smallestStart, bySmallest);
    return largestOfRank;
}

// The least spread of a choice of k of the groups with values, capped at
// noChoice; 2 <= k <= pairs.size().
static long long leastSpread(LargeArray<uint64_t>& pairs, KeyRange largestKeys, KeyRange smallestKeys, int k)
{
    LargeArray<int> largestOfRank = rankAndSort(pairs, largestKeys, smallestKeys);
    return sweep(pairs, largestOfRank.data(), k);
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
        long long leastOwn = noChoice;
        auto own = [&](int smallest, int largest) { leastOwn = std::min(leastOwn, (long long)largest - smallest); };
        LargeArray<uint64_t> pairs;
        KeyRange largestKeys, smallestKeys;
        int empty;
        if (k >= 2 && k <= n) {
            pairs.reserve(initialRoom(n, 2));
            empty = reduceGroups(n, [&](int smallest, int largest) {
                own(smallest, largest);
                pairs.push_back(packPair(smallest, largest));
                largestKeys.add(keyOf(largest));
                smallestKeys.add(keyOf(smallest));
            });
        } else {
            empty = reduceGroups(n, own);
        }

        long long best = noChoice;
        if (k >= 1 && k <= n) {
            if (k <= empty) best = 0;
            else if (k - empty == 1) best = leastOwn;
            else best = leastSpread(pairs, largestKeys, smallestKeys, k - empty);
        }
        printf("%lld\n", best);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    } catch (const std::length_error&) { // more pairs than a vector holds (2^28 - 1 on a 32-bit target)
        fail("out of memory");
    }
    closeOutput();
    return 0;
}
