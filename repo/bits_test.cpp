// The bit helpers that several programs carry (the "bits" block, taken from
// BITS_SOURCE into bits_block.h when CMake configures): the builtin way and
// the plain way (-DPLAIN_BITS) agree with each other and with the helpers'
// definitions, written here another way, on every single bit, every run of
// low bits, 0, and random words of every width.
#include "testsupport/rng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace builtin {
#include "bits_block.h"
}
#define PLAIN_BITS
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

} // namespace
