// Every program built again with the small reading buffer
// (-DINPUT_BUFFER_BYTES=SMALL_INPUT_BUFFER_BYTES, the size of tasks.txt)
// holds that buffer, not its own: its zero-filled static storage is smaller
// than the program's by at least the difference of the two buffers. A
// small-buffer build whose define did not reach the compiler would be the
// program itself, and every test of it would test the usual buffer again.
#include "testsupport/binary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "small_buffer_builds.h"

namespace {

struct SmallBufferPair {
    const char* program;
    const char* asBuilt; // the program as built
    const char* small;   // built with the small buffer
    long long bufferBytes; // the program's own INPUT_BUFFER_BYTES
};
void PrintTo(const SmallBufferPair& pair, std::ostream* out) { *out << pair.program; }

const SmallBufferPair pairs[] = {SMALL_BUFFER_BUILD_ROWS};

class SmallBufferBuild : public testing::TestWithParam<SmallBufferPair> {};

TEST_P(SmallBufferBuild, HoldsTheSmallBuffer)
{
    const SmallBufferPair& pair = GetParam();
    std::optional<long long> asBuilt = zeroFilledBytes(pair.asBuilt), small = zeroFilledBytes(pair.small);
    if (!asBuilt || !small) GTEST_SKIP() << "objdump cannot read the builds here: they are not checked";
    ASSERT_GT(pair.bufferBytes, SMALL_INPUT_BUFFER_BYTES) << "the small buffer is not smaller";
    EXPECT_GE(*asBuilt - *small, pair.bufferBytes - SMALL_INPUT_BUFFER_BYTES)
        << pair.program << " holds " << *asBuilt << " bytes of zero-filled storage as built and " << *small
        << " with the small buffer (" << pair.small << "); the buffers differ by "
        << pair.bufferBytes - SMALL_INPUT_BUFFER_BYTES << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Program, SmallBufferBuild, testing::ValuesIn(pairs), testing::PrintToStringParamName());

} // namespace
