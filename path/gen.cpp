// path_gen <seed>: prints the small path input the differential test uses for
// that seed.
#include "gen.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: path_gen <seed>\n");
        return 2;
    }
    Rng rng(strtoull(argv[1], nullptr, 10));
    long long x[4];
    smallPathNumbers(rng, x);
    fputs(pathInput(x, rng).c_str(), stdout);
    return 0;
}
