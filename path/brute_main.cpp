// path_brute: the reference of brute.h as a program, for checking a test set:
// reads path.in (a valid input: four signed 64-bit integers) and writes the
// answer, computed in 128-bit arithmetic, to path.out. An input whose values
// or answer leave the signed 64-bit range gets a line on stderr and status 1.
// Time and memory O(1).
#include "brute.h"

#include <cstdio>

int main()
{
    FILE* in = fopen("path.in", "r");
    if (!in) {
        fprintf(stderr, "path_brute: cannot open path.in\n");
        return 1;
    }
    long long x[4];
    if (fscanf(in, "%lld %lld %lld %lld", &x[0], &x[1], &x[2], &x[3]) != 4) {
        fprintf(stderr, "path_brute: path.in: expected four integers\n");
        return 1;
    }
    fclose(in);
    PathExpected e = brutePath(x[0], x[1], x[2], x[3]);
    if (e.unfit >= 0 || !e.answer) {
        fprintf(stderr, "path_brute: path.in: a value or the answer leaves the signed 64-bit range\n");
        return 1;
    }
    FILE* out = fopen("path.out", "w");
    if (!out || fprintf(out, "%lld\n", *e.answer) < 0 || fclose(out) != 0) {
        fprintf(stderr, "path_brute: cannot write path.out\n");
        return 1;
    }
    return 0;
}
