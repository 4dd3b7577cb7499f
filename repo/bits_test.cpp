// The helpers that several programs carry (the "helpers" block, copied into
// bits_block.h when CMake configures): the bit counts' builtin way and plain
// way (-DPLAIN_BITS) agree with each other and with their definitions,
// written here another way, on every single bit, every run of low bits, 0,
// and random words of every width; the byte words, the digit join and the
// size of an array likewise.
#include "testsupport/rng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/mman.h>
#include <utility>

// The block's own includes come first, so that none of them lands in a
// namespace below.

namespace builtin {
#include "bits_block.h"
}
#define PLAIN_BITS
// The plain way calls no builtin: were the block's switch to miss PLAIN_BITS,
// both namespaces would hold the builtins, and every comparison below would
// compare them with themselves. The build stops here instead.
#pragma GCC poison __builtin_ctzll __builtin_clzll
namespace plain {
#include "bits_block.h"
}
#undef PLAIN_BITS

namespace {

// The definitions: the lowest and the highest one bit found by halving and
// doubling.
int trailingZerosByDefinition(uint64_t x)
{
    if (x == 0) return 64;
    int zeros = 0;
    for (; x % 2 == 0; x /= 2) zeros++;
    return zeros;
}
int widthByDefinition(uint64_t x)
{
    int width = 0;
    for (; x != 0; x /= 2) width++;
    return width;
}

std::vector<uint64_t> words()
{
    std::vector<uint64_t> all = {0, ~uint64_t(0)};
    for (int i = 0; i < 64; i++) {
        all.push_back(uint64_t(1) << i);
        all.push_back((uint64_t(1) << i) - 1);
        all.push_back(~uint64_t(0) << i);
    }
    Rng rng(1);
    for (int i = 0; i < 4000; i++) all.push_back(rng.next() >> rng.between(0, 63) << rng.between(0, 63));
    return all;
}

TEST(Bits, BuiltinAndPlainAgreeWithTheDefinitions)
{
    for (uint64_t x : words()) {
        int trailing = trailingZerosByDefinition(x), width = widthByDefinition(x);
        EXPECT_EQ(builtin::countTrailingZeros(x), trailing) << x;
        EXPECT_EQ(plain::countTrailingZeros(x), trailing) << x;
        EXPECT_EQ(builtin::countLeadingZeros(x), 64 - width) << x;
        EXPECT_EQ(plain::countLeadingZeros(x), 64 - width) << x;
        EXPECT_EQ(builtin::bitWidth(x), width) << x;
        EXPECT_EQ(plain::bitWidth(x), width) << x;
    }
}

TEST(Bits, ByteOrder)
{
    const uint32_t word = 0x01020304;
    unsigned char first;
    memcpy(&first, &word, 1);
    EXPECT_EQ(builtin::littleEndian(), first == 0x04);
    EXPECT_EQ(plain::littleEndian(), first == 0x04);
}

TEST(Bits, ByteWordsAndDigits)
{
    const unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto load8 : {builtin::load8, plain::load8}) EXPECT_EQ(load8(bytes), 0x0807060504030201ULL);
    for (auto store8 : {builtin::store8, plain::store8}) {
        unsigned char out[8] = {};
        store8(out, 0x0807060504030201ULL);
        EXPECT_EQ(memcmp(out, bytes, 8), 0);
    }
    EXPECT_EQ(builtin::alternating(0x20, 0x30), 0x3020302030203020ULL);
    // Every digit in every place: "d0000000", "0d000000", ..., and runs.
    const char* texts[] = {"00000000", "99999999", "12345678", "87654321", "10000000", "00000001", "90909090"};
    for (const char* text : texts) {
        unsigned long long digits = builtin::load8(text) ^ 0x3030303030303030ULL;
        EXPECT_EQ(builtin::joinDigits(digits), std::stoull(text)) << text;
    }
    Rng rng(2);
    for (int i = 0; i < 1000; i++) {
        std::string text = std::to_string(rng.between(0, 99999999));
        text = std::string(8 - text.size(), '0') + text;
        EXPECT_EQ(builtin::joinDigits(builtin::load8(text.data()) ^ 0x3030303030303030ULL), std::stoull(text));
    }
}

// An array's size in bytes either fits or is reported as out of memory,
// never wrapped: at the edge of size_t and beyond it.
TEST(Bits, ArraySizesDoNotWrap)
{
    const size_t most = SIZE_MAX;
    EXPECT_EQ(builtin::bytesFor(most / 4, 4), most / 4 * 4);
    EXPECT_EQ(builtin::bytesFor(most, 1), most);
    EXPECT_EQ(builtin::bytesFor(0, 8), 0u);
    EXPECT_EQ(builtin::bytesFor(most, 0), 0u);
    EXPECT_THROW(builtin::bytesFor(most / 4 + 1, 4), std::bad_alloc);
    EXPECT_THROW(builtin::bytesFor(most / 8 + 1, 8), std::bad_alloc);
    EXPECT_THROW(builtin::bytesFor(most, 2), std::bad_alloc);
    EXPECT_THROW(builtin::newRoom(most), std::bad_alloc);
    EXPECT_THROW(builtin::newRoom(most - 100), std::bad_alloc);
    void* room = builtin::newRoom(builtin::roomHugeFrom);
    ASSERT_NE(room, nullptr);
    memset(room, 1, builtin::roomHugeFrom);
    free(room);
}

// Large rooms, on huge pages: whole and writable, and on Linux aligned to a
// huge page, at the smallest size that takes them, one page, and a few pages
// and a bit.
TEST(Bits, LargeRooms)
{
    const size_t sizes[] = {builtin::roomHugeFrom, builtin::roomHugePage, 3 * builtin::roomHugePage + 5};
    for (size_t bytes : sizes) {
        char* room = static_cast<char*>(builtin::newRoom(bytes));
        ASSERT_NE(room, nullptr);
#if defined(__linux__)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(room) % builtin::roomHugePage, 0u) << bytes << " bytes";
#endif
        memset(room, 7, bytes);
        EXPECT_EQ(room[0] + room[bytes - 1], 14) << bytes << " bytes";
        free(room);
    }
}

} // namespace
