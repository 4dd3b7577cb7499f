// pencils_gen <seed> [half|one <values>]: prints one pencils input.
// With only a seed: the small case the differential test uses for that seed.
// With a shape: groups of 1 to 8 values, <values> in all, k = n / 2 (half) or
// k = 1 (one).
#include "gen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    bool shaped = argc == 4 && (strcmp(argv[2], "half") == 0 || strcmp(argv[2], "one") == 0);
    if (argc != 2 && !shaped) {
        fprintf(stderr, "usage: pencils_gen <seed> [half|one <values>]\n");
        return 2;
    }
    Rng rng(strtoull(argv[1], nullptr, 10));
    if (argc == 2) {
        PencilsCase c = smallPencilsCase(rng);
        fputs(pencilsInput(c, rng).c_str(), stdout);
        return 0;
    }
    writeLargePencils(rng, atoll(argv[3]), strcmp(argv[2], "one") == 0, stdout);
    return 0;
}
