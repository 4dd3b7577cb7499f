// pelmora_gen <seed> [<shape> <n>]: prints one pelmora input.
// With only a seed: the small case the differential test uses for that seed.
// Shapes (large inputs for benchmarks): random, random9, ties, nondecreasing,
// decreasing (gen.h, largePelmoraCase).
#include "gen.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        fprintf(stderr, "usage: pelmora_gen <seed> [random|random9|ties|nondecreasing|decreasing|chains-root|chains-step <n>]\n");
        return 2;
    }
    Rng rng(strtoull(argv[1], nullptr, 10));
    if (argc == 2) {
        PelmoraCase c = smallPelmoraCase(rng);
        fputs(pelmoraInput(c, rng).c_str(), stdout);
        return 0;
    }
    PelmoraCase c;
    long long n = atoll(argv[3]);
    if (n < 0 || n >= (1LL << 30) || !largePelmoraCase(rng, argv[2], int(n), c)) {
        fprintf(stderr, "pelmora_gen: unknown shape or bad size\n");
        return 2;
    }
    static char buf[1 << 16];
    setvbuf(stdout, buf, _IOFBF, sizeof buf);
    printf("%d %d\n", int(n), c.K);
    for (size_t i = 0; i < c.a.size(); i++) printf("%d%c", c.a[i], (i + 1) % 10 == 0 || i + 1 == c.a.size() ? '\n' : ' ');
    return 0;
}
