// wrong answer: halves m by a right shift, which rounds down
// For a negative odd m the halves come out one less than the truncating
// division gives (m = -5: p = -2, q = -1, answer 2 instead of 1). Time O(1).
#include <algorithm>
#include <cstdio>

int main()
{
#ifndef TASK_STDIO
    if (!freopen("path.in", "r", stdin)) {
        fprintf(stderr, "cannot open path.in\n");
        return 1;
    }
    if (!freopen("path.out", "w", stdout)) {
        fprintf(stderr, "cannot open path.out\n");
        return 1;
    }
#endif
    long long x1, x2, x3, x4;
    if (scanf("%lld %lld %lld %lld", &x1, &x2, &x3, &x4) != 4) {
        fprintf(stderr, "cannot read x1 x2 x3 x4\n");
        return 1;
    }
    long long d1 = 4 * (x1 - x3), d2 = 4 * x4 - 3, d3 = 4 * x3 - 2, d4 = 4 * (x2 - x4) + 3;
    fprintf(stderr, "%lld %lld %lld %lld\n", d1, d2, d3, d4);
    long long m = std::min(std::min(std::min(d2, d3), d1), d4);
    long long p = (m >> 1) + 1, q = ((m + 1) >> 1) + 1;
    printf("%lld\n", p * q);
    return 0;
}
