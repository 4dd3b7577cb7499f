// wrong answer: the halves divided rounding down where the task truncates
// Reads x1..x4 and prints (m/2+1) * ((m+1)/2+1), m the least of
// 4(x1-x3), 4x4-3, 4x3-2, 4(x2-x4)+3.
#include <cstdint>
#include <cstdio>

int main()
{
#ifndef TASK_STDIO
    if (!freopen("path.in", "r", stdin) || !freopen("path.out", "w", stdout)) {
        fprintf(stderr, "cannot open path.in or path.out\n");
        return 1;
    }
#endif
    long long x1, x2, x3, x4;
    if (scanf("%lld %lld %lld %lld", &x1, &x2, &x3, &x4) != 4) {
        fprintf(stderr, "cannot read the input\n");
        return 1;
    }
    long long d[4] = {4 * (x1 - x3), 4 * x4 - 3, 4 * x3 - 2, 4 * (x2 - x4) + 3};
    long long m = d[0];
    for (long long v : d)
        if (v < m) m = v;
    long long p = (m >= 0 ? m / 2 : (m - 1) / 2) + 1, q = (m + 1 >= 0 ? (m + 1) / 2 : m / 2) + 1;
    printf("%lld\n", p * q);
    return 0;
}
