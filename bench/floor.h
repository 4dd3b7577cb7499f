// The I/O floor's reading and parsing: the least any solver must do with its
// input. One reused buffer of Capacity bytes with a stop byte (0) after the
// data, so the blank and digit loops test no end: the stop byte ends them like
// any other byte, and only then is the position compared with the end, once per
// token. A token that the end cuts is moved to the front and the rest of the
// buffer is filled again. The buffer's size is a parameter so that the tests can cut tokens at
// every place with a small one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

// The solvers' own helpers (joinDigits, countTrailingZeros), so that the
// floor parses as they do.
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


namespace iofloor {

// What the floor folds its input into, so that no parse is optimised away.
struct Checksum {
    uint64_t tokens = 0;     // integer tokens read
    uint64_t sum = 0;        // their sum, modulo 2^64
    uint64_t wordLength = 0; // laugh: the word's length in bytes
    uint64_t wordXor = 0;    // laugh: the xor of the word's bytes
};

// Blank: space, tab, LF, VT, FF, CR.
inline bool blank(char c)
{
    constexpr uint64_t blanks = 1ull << ' ' | 1ull << '\t' | 1ull << '\n' | 1ull << '\v' | 1ull << '\f' | 1ull << '\r';
    unsigned char u = c;
    return u <= ' ' && (blanks >> u & 1);
}

// The token at p (not a blank) as an optionally negative decimal integer,
// modulo 2^64; p is left on the byte after its digits. Its first byte (a
// digit or '-') is stepped over whatever it is, so that where the next bytes
// are read does not wait for it. At the stop byte, p goes one past it, onto the
// second 0.
inline uint64_t token(const char*& p)
{
    unsigned first = unsigned((unsigned char)*p) - '0';
    uint64_t negative = *p == '-';
    uint64_t x = first & (0 - uint64_t(first < 10)); // 0 for the sign (a mask: no branch)
    ++p;
    for (unsigned d; (d = unsigned((unsigned char)*p) - '0') < 10; ++p) x = x * 10 + d;
    return (x ^ (0 - negative)) + negative;
}

// token, eight digits at a time: the same value and the same p, for every
// token (at the stop byte p stays on it, which is also at or past the end).
// Wide tokens read faster so; one- and two-digit ones slower, so the
// benchmark's floor is the faster of the two on each input. Little-endian
// machines only (the benchmark runs on one).
//
// The loads: a load of eight bytes at q follows only digits from q on, and
// the stop byte (0) is not one, so it starts at or before the stop byte; the
// buffer's 32 bytes of padding after it cover the rest. Bytes after the first
// non-digit are ignored.
inline uint64_t tokenWide(const char*& p)
{
    constexpr uint64_t zeros = 0x3030303030303030; // '0' in every byte
    // Flags the bytes of x (input less '0') that are not digits: above 9 (x +
    // 0x76 reaches 0x80) or above 0x7f. A flagged byte may carry into the next,
    // but the lowest flag is exact.
    auto nonDigits = [](uint64_t x) { return ((x + 0x7676767676767676) | x) & 0x8080808080808080; };
    static constexpr uint64_t pow10[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    uint64_t negative = *p == '-';
    const char* q = p + negative;
    uint64_t x = 0;
    for (;;) {
        uint64_t w;
        memcpy(&w, q, 8);
        w ^= zeros;
        uint64_t flags = nonDigits(w);
        unsigned n = flags ? unsigned(countTrailingZeros(flags)) / 8 : 8;
        if (n == 0) break;
        x = x * pow10[n] + joinDigits(w << (64 - 8 * n)); // the digits moved up, zeros before them
        q += n;
        if (n < 8) break;
    }
    p = q;
    return (x ^ (0 - negative)) + negative;
}

// Reads the tokens of [p, end) that end before end, and returns where the
// first one that does not (that the end cuts) begins: end if none. Wide:
// parse with tokenWide instead of token.
template <bool Wide = false>
inline const char* scanIntegers(const char* p, const char* end, Checksum& c)
{
    uint64_t tokens = c.tokens, sum = c.sum; // kept in registers through the loop
    for (;;) {
        while (blank(*p)) ++p;
        const char* start = p;
        uint64_t value = Wide ? tokenWide(p) : token(p);
        if (p >= end) {
            c.tokens = tokens, c.sum = sum;
            return start;
        }
        ++p; // the byte after a token is a blank (or a byte a solver rejects)
        tokens++, sum += value;
    }
}

// Use with static storage, or value-initialised, so the bytes past the data
// that the word loop loads (and ignores) are never indeterminate.
template <size_t Capacity>
struct Floor {
    static_assert(Capacity >= 32, "a token must fit in the buffer");
    static constexpr size_t pad = 32; // the word loop loads up to 31 bytes past the stop byte

    FILE* in = nullptr;
    char* end = nullptr; // the stop byte
    alignas(64) char buf[Capacity + pad];

    void open(FILE* file)
    {
        in = file;
        end = buf;
        end[0] = end[1] = 0;
    }

    // Moves [from, end) to the front and fills the rest of the buffer. False
    // when nothing more was read: the input has ended, and the token moved to
    // the front, if any, is its last; a blank is put after it.
    bool refill(const char* from)
    {
        size_t carry = size_t(end - from);
        if (carry == Capacity) carry = 0; // a token as long as the buffer: no solver reads it as a number
        memmove(buf, from, carry);
        size_t got = fread(buf + carry, 1, Capacity - carry, in);
        end = buf + carry + got;
        if (got == 0 && carry > 0) *end++ = ' ';
        end[0] = end[1] = 0; // the second 0 ends a token begun at the stop byte
        return got > 0;
    }

    // Every token as an integer (Wide: through tokenWide).
    template <bool Wide = false>
    Checksum integers()
    {
        Checksum c;
        const char* p = end;
        for (;;) {
            const char* cut = scanIntegers<Wide>(p, end, c);
            bool any = cut != end;
            if (!refill(cut) && !any) return c;
            p = buf;
        }
    }

    // laugh: the number, then the word (one token: it ends at the first
    // blank), xor-folded 32 bytes at a time, and eight at a time in the last
    // 32 bytes before the word's end.
    Checksum laugh()
    {
        Checksum c;
        const char* p = end;
        for (;;) {
            while (blank(*p)) ++p;
            const char* start = p;
            uint64_t value = token(p);
            if (p < end) {
                c.tokens = 1, c.sum = value;
                ++p;
                break;
            }
            bool any = start != end;
            if (!refill(start) && !any) return c;
            p = buf;
        }
        for (;;) {
            while (blank(*p)) ++p;
            if (p != end) break;
            if (!refill(p)) return c;
            p = buf;
        }
        // A byte below '!' (a blank, the stop byte or a control byte) is
        // flagged; the lowest flag is exact.
        constexpr uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
        auto low = [](uint64_t x) { return (x - 0x21 * ones) & ~x & highs; };
        uint64_t acc = 0;
        const char* segment = p;
        for (;;) {
            uint64_t x[4];
            memcpy(x, p, 32);
            if (!(low(x[0]) | low(x[1]) | low(x[2]) | low(x[3]))) {
                acc ^= x[0] ^ x[1] ^ x[2] ^ x[3];
                p += 32;
                continue;
            }
            uint64_t flags;
            while (!(flags = low(x[0]))) {
                acc ^= x[0];
                p += 8;
                memcpy(x, p, 8);
            }
            unsigned k = unsigned(countTrailingZeros(flags)) / 8;
            acc ^= x[0] & ((uint64_t(1) << 8 * k) - 1);
            p += k;
            if (blank(*p)) break;
            if (p != end) { // a control byte or a 0 inside the word
                acc ^= (unsigned char)*p++;
                continue;
            }
            c.wordLength += uint64_t(p - segment);
            if (!refill(p)) {
                segment = p;
                break;
            }
            p = segment = buf;
        }
        c.wordLength += uint64_t(p - segment);
        acc ^= acc >> 32;
        acc ^= acc >> 16;
        acc ^= acc >> 8;
        c.wordXor = acc & 0xff;
        return c;
    }
};

} // namespace iofloor
