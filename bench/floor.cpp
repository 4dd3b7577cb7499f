// io_floor <task> [wide]: the least any solver must do with its input. Opens
// <task>.in, reads it through one reused 1 MiB buffer and parses every token as
// a decimal integer (for laugh: the number, then the word's bytes), with the
// loops of floor.h; with "wide", eight digits at a time (floor.h's tokenWide),
// which is faster on wide values and slower on short ones. Prints a checksum of what it parsed on stdout:
// tokens, sum, word length, xor of the word's bytes.
#include "floor.h"

#include <cinttypes>
#include <cstdio>
#include <string>

static iofloor::Floor<1 << 20> input; // static: the buffer is zero-filled memory

int main(int argc, char** argv)
{
    bool wide = argc == 3 && std::string(argv[2]) == "wide";
    if (argc != 2 && !wide) {
        fprintf(stderr, "usage: io_floor <task> [wide]\n");
        return 2;
    }
    std::string task = argv[1];
    FILE* in = fopen((task + ".in").c_str(), "rb");
    if (!in) {
        perror("io_floor");
        return 1;
    }
    setvbuf(in, nullptr, _IONBF, 0); // each fread goes straight into the buffer
    input.open(in);
    iofloor::Checksum c = task == "laugh" ? input.laugh() : wide ? input.integers<true>() : input.integers();
    printf("%" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n", c.tokens, c.sum, c.wordLength, c.wordXor);
    return 0;
}
