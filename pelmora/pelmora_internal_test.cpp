// Tests of pelmora's own functions where no input can reach them: this file
// compiles pelmora.cpp into itself (its main renamed), so the solver stays one
// self-contained file with no hooks for tests.
//
// The sizes of its blocks: one that does not fit in a size_t throws
// std::bad_alloc (which the solver reports as "out of memory") before anything
// is allocated, never a block of the wrapped-around size. A 32-bit build
// reaches that from about 4.1e7 values (an input of 84 MB at least), a 64-bit
// one never; the checks are the same at every width of size_t, so they are
// tested here at the ends of this one.
#include <gtest/gtest.h>

#define main pelmoraMain
#include "pelmora.cpp"
#undef main

namespace {

TEST(PelmoraSizes, ProductsThatFit)
{
    struct Case {
        size_t count, unit, product;
    };
    const Case cases[] = {
        {0, SIZE_MAX, 0},
        {SIZE_MAX, 0, 0},
        {SIZE_MAX, 1, SIZE_MAX},
        {1, SIZE_MAX, SIZE_MAX},
        {SIZE_MAX / sizeof(int), sizeof(int), SIZE_MAX - (sizeof(int) - 1)},
        {SIZE_MAX / sizeof(long long), sizeof(long long), SIZE_MAX - (sizeof(long long) - 1)},
        {SIZE_MAX / roomHugePage, roomHugePage, SIZE_MAX - (roomHugePage - 1)},
        {size_t(maxRows), SIZE_MAX / maxRows, SIZE_MAX / maxRows * maxRows},
    };
    for (const Case& c : cases) EXPECT_EQ(bytesFor(c.count, c.unit), c.product) << c.count << " * " << c.unit;
}

TEST(PelmoraSizes, ProductsThatWrapThrow)
{
    struct Case {
        size_t count, unit;
    };
    const Case cases[] = {
        {SIZE_MAX / sizeof(int) + 1, sizeof(int)},
        {SIZE_MAX / sizeof(long long) + 1, sizeof(long long)},
        {SIZE_MAX / roomHugePage + 1, roomHugePage},
        {size_t(maxRows), SIZE_MAX / maxRows + 1},
        {SIZE_MAX / maxRows + 1, size_t(maxRows)},
        {2, SIZE_MAX / 2 + 1},
        {SIZE_MAX, SIZE_MAX},
    };
    for (const Case& c : cases) EXPECT_THROW(bytesFor(c.count, c.unit), std::bad_alloc) << c.count << " * " << c.unit;
}

// Sizes whose plain size_t arithmetic wraps around to a small block: in the
// rounding up to whole huge pages, in the bytes of a count of ints or of long
// longs, in the table's rows * n. Only sizes that fail before an allocation
// is tried are here: under AddressSanitizer a request of nearly SIZE_MAX
// bytes stops the process.
TEST(PelmoraSizes, BlocksTooLargeThrow)
{
    struct Case {
        const char* what;
        void* (*allocate)();
    };
    static const Case cases[] = {
        {"SIZE_MAX bytes", [] { return newRoom(SIZE_MAX); }},
        {"bytes that round up past SIZE_MAX", [] { return newRoom(SIZE_MAX - roomHugePage + 2); }},
        {"ints", [] { return static_cast<void*>(newInts(SIZE_MAX / sizeof(int) + 1)); }},
        {"long longs", [] { return static_cast<void*>(newLongLongs(SIZE_MAX / sizeof(long long) + 1)); }},
        {"table rows * n", [] { return static_cast<void*>(newInts(bytesFor(maxRows, SIZE_MAX / maxRows + 1))); }},
        {"table bytes",
         [] { return static_cast<void*>(newInts(bytesFor(maxRows, SIZE_MAX / sizeof(int) / maxRows + 1))); }},
    };
    for (const Case& c : cases) {
        void* block = nullptr;
        EXPECT_THROW(block = c.allocate(), std::bad_alloc) << c.what;
        free(block);
    }
}

#if defined(PELMORA_AVX2)
// On a processor with AVX2 the AVX2 climbs run: a probe that failed there
// would leave them unused, and the tests that compare this build with the
// portable one would compare the portable climbs with themselves.
TEST(PelmoraAvx2, TakenWhereTheProcessorHasIt)
{
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "this processor has no AVX2";
    EXPECT_TRUE(gathersReadTheirIndex());
    EXPECT_EQ(chooseBestGainOf(), &bestGainOfAvx2);
}
#endif

} // namespace
