// pencils_brute: the brute force of brute.h as a program, for checking the
// answers of small tests. Reads pencils.in (a valid input), writes the least
// spread to pencils.out. Beyond the brute force's reach (more than 16 groups
// or more than 400 values) it writes nothing and exits 3; a read that fails
// exits 1. Time O(2^n * values), at most about 3 * 10^7 steps.
#include "brute.h"

#include <cstdio>
#include <vector>

static const long long maxGroups = 16, maxValues = 400;

int main()
{
    FILE* in = fopen("pencils.in", "r");
    if (!in) {
        fprintf(stderr, "pencils_brute: cannot open pencils.in\n");
        return 1;
    }
    long long n, k, values = 0;
    if (fscanf(in, "%lld %lld", &n, &k) != 2) {
        fprintf(stderr, "pencils_brute: cannot read n and k\n");
        return 1;
    }
    if (n < 0 || n > maxGroups) return 3;
    std::vector<std::vector<int>> groups((size_t)n);
    for (std::vector<int>& group : groups) {
        long long m;
        if (fscanf(in, "%lld", &m) != 1 || m < 0) {
            fprintf(stderr, "pencils_brute: cannot read a count\n");
            return 1;
        }
        values += m;
        if (values > maxValues) return 3;
        group.resize(size_t(m));
        for (int& x : group)
            if (fscanf(in, "%d", &x) != 1) {
                fprintf(stderr, "pencils_brute: cannot read a value\n");
                return 1;
            }
    }
    fclose(in);
    FILE* out = fopen("pencils.out", "w");
    if (!out || fprintf(out, "%lld\n", brutePencils(groups, k)) < 0 || fclose(out) != 0) {
        fprintf(stderr, "pencils_brute: cannot write pencils.out\n");
        return 1;
    }
    return 0;
}
