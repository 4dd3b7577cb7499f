// path_brute: the brute force of brute.h on path.in (a valid input), its
// answer in path.out. Time and memory O(1).
#include "brute.h"

#include <cstdio>

int main()
{
    long long x[4];
    FILE* in = fopen("path.in", "r");
    if (!in || fscanf(in, "%lld %lld %lld %lld", &x[0], &x[1], &x[2], &x[3]) != 4) {
        fprintf(stderr, "path_brute: cannot read path.in\n");
        return 1;
    }
    PathExpected e = brutePath(x[0], x[1], x[2], x[3]);
    if (e.unfit >= 0 || !e.answer) return 3;
    FILE* out = fopen("path.out", "w");
    if (!out || fprintf(out, "%lld\n", *e.answer) < 0 || fclose(out) != 0) {
        fprintf(stderr, "path_brute: cannot write path.out\n");
        return 1;
    }
    return 0;
}
